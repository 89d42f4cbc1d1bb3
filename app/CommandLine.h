// The game's command line: what the player asked for, read before any window or display exists,
// so that a mistake is told the same way with a display and without one.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

#include "game/Language.h"
#include "game/Seats.h"

namespace app {

// The arguments (program name first) split into Qt's own options (-platform offscreen,
// -display :1, -style=fusion, with their values), which QApplication takes, and the game's.
struct Arguments
{
    QStringList game;
    QStringList qt;
    // Arguments that are no text in the system's encoding (a Latin-1 byte on a UTF-8 system): as a
    // folder they would name another one, so the game refuses them.
    QStringList unreadable;
    // One of Qt's options given last, without the value it needs.
    QString missingValue;
};
Arguments splitQtOptions(const QStringList &arguments);
// The arguments as the system gives them, decoded as it decodes file names, then split.
Arguments readArguments(int argc, char **argv);

class CommandLine
{
public:
    enum class Action { Play, Help, Version, Mistake };

    // The texts are those of the translations installed at the time.
    explicit CommandLine(const Arguments &arguments);

    Action action() const { return m_action; }
    // Play: the folder given, or empty for the player's usual one.
    QString dataFolder() const { return m_dataFolder; }
    // The language asked for with --lang, on any command line that reads (help and version too).
    std::optional<game::Language> language() const { return m_language; }
    // Play: the table asked for with --table, for this start alone; none for the one chosen in
    // the game.
    const std::optional<game::Roster> &table() const { return m_table; }
    // Mistake: what is wrong, in a sentence.
    QString mistake() const { return m_mistake; }

    // Answers a command line that does not play, in the terminal; returns the exit code (2 for a
    // mistake).
    int answer() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_dataDir;
    QCommandLineOption m_lang;
    QCommandLineOption m_tableOption;
    Action m_action = Action::Mistake;
    std::optional<game::Roster> m_table;
    QString m_dataFolder;
    std::optional<game::Language> m_language;
    QString m_mistake;
};

} // namespace app
