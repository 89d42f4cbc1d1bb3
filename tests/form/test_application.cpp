// Errors that escape an event handler: shown in a box with their own text, and the game goes on.
#include <QtTest>
#include <stdexcept>

#include "app/Application.h"
#include "tests/testsupport.h"

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void escapedErrorIsShownAndTheNextEventStillRuns()
    {
        BoxAnswerer answers({QMessageBox::Ok});
        QTimer failing;
        failing.setSingleShot(true);
        connect(&failing, &QTimer::timeout, this, [] { throw std::runtime_error("Fichier illisible: 7.BMP"); });
        int later = 0;
        QTimer next;
        next.setSingleShot(true);
        connect(&next, &QTimer::timeout, this, [&later] { ++later; });
        failing.start(0);
        next.start(20);
        QTRY_COMPARE(later, 1);
        QCOMPARE(answers.texts, QStringList{QStringLiteral("Fichier illisible: 7.BMP")});
        QCOMPARE(answers.icons.value(0), QMessageBox::Critical);
    }

    // The game's texts are French: a translation loads only for a language wanted before French,
    // and only where one ships (English).
    void aTranslationLoadsOnlyForALanguageWantedBeforeFrench_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("French desktop") << QStringList{"fr-FR", "fr"} << QString();
        QTest::newRow("French before English") << QStringList{"fr-CA", "en-US"} << QString();
        QTest::newRow("English desktop") << QStringList{"en-US", "en"} << QStringLiteral(":/i18n/yams_en.qm");
        QTest::newRow("British English") << QStringList{"en-GB"} << QStringLiteral(":/i18n/yams_en.qm");
        QTest::newRow("German, then English") << QStringList{"de-DE", "en"} << QStringLiteral(":/i18n/yams_en.qm");
        QTest::newRow("German alone: none ships") << QStringList{"de-DE"} << QString();
    }
    void aTranslationLoadsOnlyForALanguageWantedBeforeFrench()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, loaded);
        QCOMPARE(TApplication::installTranslation(languages), loaded);
        // The shipped English has no text translated yet: the game reads as it always has.
        QCOMPARE(QCoreApplication::translate("Window", "Lancer les Dés"), QStringLiteral("Lancer les Dés"));
    }

    void standardButtonsReadInFrench()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Yams"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::installFrench();
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
