// Opens the game's pages (the help, "À propos") with the desktop's own opener. Where the desktop
// opens files through xdg-open, starting it is not showing the page: xdg-open may find nothing
// that shows it, and says so only by its exit code, a moment later. failed() tells it then, so
// the player hears why no page came, as when nothing could be started at all.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace app {

class PageOpener : public QObject
{
    Q_OBJECT
public:
    explicit PageOpener(QObject *parent = nullptr);

    // False when nothing could be started; a start that then shows nothing emits failed().
    bool open(const QUrl &url);
    // The opener run in place of xdg-open (tests); empty: xdg-open, where the desktop has it.
    void setProgram(const QString &program) { m_program = program; }

signals:
    // The opener started found nothing to show the page.
    void failed(const QUrl &url);
    // The opener started is done, whatever came of it (shown: it said it showed the page).
    void finished(const QUrl &url, bool shown);

private:
    QString m_program;
};

} // namespace app
