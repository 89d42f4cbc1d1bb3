// The environment mended before Qt reads it.
#include "app/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <cmath>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace app {

namespace {
// The XDG variables that name one folder, and those that name a list of them.
constexpr const char *kXdgFolders[] = {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                       "XDG_STATE_HOME"};
constexpr const char *kXdgLists[] = {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

bool isAbsolute(const QString &path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

void dropRelativeXdgFolders()
{
    for (const char *name : kXdgFolders) {
        if (qEnvironmentVariableIsSet(name) && !isAbsolute(qEnvironmentVariable(name)))
            qunsetenv(name);
    }
    for (const char *name : kXdgLists) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        const QStringList folders = qEnvironmentVariable(name).split(u':');
        QStringList kept;
        for (const QString &folder : folders)
            if (isAbsolute(folder))
                kept << folder;
        if (kept.isEmpty())
            qunsetenv(name);   // the XDG defaults then apply
        else if (kept != folders)
            qputenv(name, kept.join(u':').toLocal8Bit());
    }
}

// The home folder of the account running the game, or nothing.
QByteArray accountHome()
{
#ifdef Q_OS_UNIX
    if (const passwd *account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
        return QByteArray(account->pw_dir);
#endif
    return {};
}
} // namespace

bool usableScaleFactor(const QByteArray &text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= kMinScale && factor <= kMaxScale;
}

Mended mendEnvironment()
{
    Mended mended;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!usableScaleFactor(factor)) {
            mended.droppedScaleFactor = factor.isEmpty() ? QByteArray("\"\"") : factor;
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
#ifdef Q_OS_UNIX
    // Qt would take "/" for a home that is not set: the game's folders would be made at the top.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        const QByteArray home = accountHome();
        if (home.isEmpty())
            mended.noHome = true;
        else
            qputenv("HOME", home);
    }
#endif
    dropRelativeXdgFolders();
    return mended;
}

QStringList mendedWords(const Mended &mended)
{
    QStringList words;
    if (!mended.droppedScaleFactor.isEmpty())
        //: Said in the terminal at start; %1 is the value of QT_SCALE_FACTOR (a name: keep it),
        //: %2 and %3 the smallest and largest factors the game takes.
        words << QCoreApplication::translate("Application",
                                             "QT_SCALE_FACTOR=%1 n'est pas un facteur d'agrandissement utilisable "
                                             "(de %2 à %3) : il est ignoré.")
                     .arg(QString::fromLocal8Bit(mended.droppedScaleFactor), QLocale().toString(kMinScale),
                          QLocale().toString(kMaxScale));
    if (mended.noHome)
        //: Said in the terminal when the game stops at start: HOME (a name: keep it) is unset and
        //: the account has no home folder either.
        words << QCoreApplication::translate("Application",
                                             "aucun dossier personnel n'est connu (HOME est vide et le compte n'en "
                                             "a pas) : définissez HOME, puis relancez le jeu.");
    return words;
}

} // namespace app
