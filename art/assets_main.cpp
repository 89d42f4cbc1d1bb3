// Writes the die-face files the game reads at run time into the folder given as argument.
#include <QGuiApplication>
#include <QTextStream>

#include "art/Art.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: yams-assets DIR\n";
        return 2;
    }
    return art::writeFaceFiles(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
