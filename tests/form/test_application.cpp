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
