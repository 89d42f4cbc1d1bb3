// Writes the files the game reads or installs, from our own artwork: the die faces the game
// reads at run time, and the icon in the sizes of an icon theme.
//   yams-assets faces DIR
//   yams-assets icons THEME_DIR NAME
//   yams-assets pictures DIR        the window's pictures at 1x and 2x, which the game compiles in
#include <QGuiApplication>
#include <QTextStream>

#include "art/Art.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("faces"))
        return art::writeFaceFiles(args[2]) ? 0 : 1;
    if (args.size() == 3 && args[1] == QLatin1String("pictures"))
        return art::writePictureFiles(args[2]) ? 0 : 1;
    if (args.size() == 4 && args[1] == QLatin1String("icons"))
        return art::writeIconFiles(args[2], args[3]) ? 0 : 1;
    QTextStream(stderr) << "usage: yams-assets faces DIR | yams-assets icons THEME_DIR NAME | yams-assets pictures DIR\n";
    return 2;
}
