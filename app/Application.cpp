// TApplication: error boxes for escaped exceptions, French standard buttons.
#include "app/Application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

void TApplication::installFrench()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void TApplication::ShowException(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Yams"), text, QMessageBox::Ok);
    box.exec();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Erreur inconnue."));
    }
    return false;
}
