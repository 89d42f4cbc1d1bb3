// Program entry: the application object, the one window Form1, the event loop.
#include <QStyleFactory>
#include <exception>

#include "app/Application.h"
#include "app/Unit1.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Yams"));
    TApplication::installFrench();
    try {
        TForm1 Form1;
        Form1.show();
        Form1.activateWindow();
        return app.exec();
    } catch (const std::exception &e) {
        TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TApplication::ShowException(QStringLiteral("Erreur inconnue."));
    }
    return 1;
}
