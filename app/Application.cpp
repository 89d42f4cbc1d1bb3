// TApplication: error boxes for escaped exceptions, French standard buttons, the game's translation.
#include "app/Application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

QString TApplication::installTranslation(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::French)
            return QString();   // the source texts are French: nothing to load
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(wanted, QStringLiteral("yams"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            return translator->filePath();
        }
        delete translator;
    }
    return QString();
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
        //: An error with no description of its own stopped what the game was doing.
        ShowException(QCoreApplication::translate("Application", "Erreur inconnue."));
    }
    return false;
}
