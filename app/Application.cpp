// TApplication: error boxes for escaped exceptions, the game's language and Qt's own texts in it.
#include "app/Application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <exception>

namespace {
// What installLanguage installed last: Qt's texts and the game's.
QPointer<QTranslator> g_qtTexts;
QPointer<QTranslator> g_gameTexts;

void uninstall(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The translator of file (without its .qm) in folder, installed; null when it cannot be loaded.
QTranslator *installed(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

void TApplication::installFrench()
{
    installLanguage(game::Language::French);
}

game::Language TApplication::installLanguage(game::Language language, const QString &translations)
{
    uninstall(g_qtTexts);
    uninstall(g_gameTexts);
    if (language == game::Language::English) {
        // Qt's own texts need nothing: English is their source.
        g_gameTexts = installed(QStringLiteral("yams_en"), translations);
        if (!g_gameTexts)
            language = game::Language::French;
    }
    if (language == game::Language::French)
        g_qtTexts = installed(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    game::setCurrentLanguage(language);
    return language;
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
