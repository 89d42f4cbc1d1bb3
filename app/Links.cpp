// TForm1: BA00Click (help page), BI0Click (author's page), BB3Click (close).
#include "app/Unit1.h"

#include <QDesktopServices>
#include <QDir>

namespace {
const QString kHelpPage = QStringLiteral("Talvane.html");
const QString kAuthorUrl = QStringLiteral("https://www.example.org/yams/");

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
} // namespace

void TForm1::BA00Click(QObject *)
{
    if (!OpenUrl)
        OpenUrl = openWithDesktop;
    // A URL, not a command line: spaces, quotes or accents in the folder open the right file.
    const QString path = QDir(StartDir).filePath(kHelpPage);
    if (!OpenUrl(QUrl::fromLocalFile(path)))
        MsgDlg(this, QStringLiteral("Impossible de lancer InternetExplorer."), QMessageBox::NoIcon, QMessageBox::Ok);
}

void TForm1::BI0Click(QObject *)
{
    if (!OpenUrl)
        OpenUrl = openWithDesktop;
    OpenUrl(QUrl(kAuthorUrl));
}

void TForm1::BB3Click(QObject *)
{
    // Nothing moving may carry on behind the closed window (a last computer turn would ask
    // its end-of-game questions).
    for (QTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        t->stop();
    close();
}
