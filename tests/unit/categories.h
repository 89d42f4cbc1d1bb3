// The categories (1..14) by the names the sheet prints in its first column, spelled out here so
// that a test does not read them from the code it checks.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

inline int categoryOf(const QString &name)
{
    static const QStringList names = {"1", "2", "3", "4", "5", "6", "PLUS", "MOINS", "-SUITE", "+SUITE",
                                      "BRELAN", "FULL", "CARRE", "YAM"};
    const int n = int(names.indexOf(name)) + 1;
    if (n < 1)
        qFatal("unknown category %s", qPrintable(name));
    return n;
}
