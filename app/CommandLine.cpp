// The command line, read without a display: Qt's own options set apart, the game's checked.
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "game/DataFolder.h"

namespace app {

namespace {

// QGuiApplication's and QApplication's own options: those followed by a value, then the others.
// Qt reads them with one dash or two, and the value after "=" or as the next argument.
const QStringList kQtWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("display"), QStringLiteral("geometry"),
    QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb")};

// The language a line asks for, read word by word: a line Qt's parser refuses (an unknown option
// beside --lang en) is still told in that language.
std::optional<game::Language> languageOnLine(const QStringList &words)
{
    for (qsizetype i = 1; i < words.size(); ++i) {
        QString word = words.at(i);
        if (word == QLatin1String("--"))
            break;
        if (word.startsWith(QLatin1String("--")))
            word.remove(0, 1);
        if (word == QLatin1String("-lang") && i + 1 < words.size())
            return game::languageNamed(words.at(i + 1));
        if (word.startsWith(QLatin1String("-lang=")))
            return game::languageNamed(word.mid(6));
    }
    return std::nullopt;
}

// One of the game's own options, as a word given where a value was expected.
bool isOwnOption(const QString &word)
{
    static const QStringList kOwn = {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"),
                                     QStringLiteral("version"), QStringLiteral("data-dir"), QStringLiteral("lang"),
                                     QStringLiteral("table")};
    QString bare = word;
    if (!bare.startsWith(u'-'))
        return false;
    bare.remove(0, bare.startsWith(QLatin1String("--")) ? 2 : 1);
    return kOwn.contains(bare.section(u'=', 0, 0));
}

} // namespace

Arguments splitQtOptions(const QStringList &arguments)
{
    Arguments split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (i == 0) {
            split.game << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            split.game << arguments.mid(i);   // what follows is no option of anybody's
            break;
        }
        QString name = arg;
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        else if (name.startsWith(u'-'))
            name.remove(0, 1);
        else {
            split.game << arg;
            continue;
        }
        const QString bare = name.section(u'=', 0, 0);
        if (kQtFlags.contains(bare) && !name.contains(u'=')) {
            split.qt << arg;
        } else if (kQtWithValue.contains(bare) && (name.contains(u'=') || i + 1 < arguments.size())) {
            split.qt << arg;
            if (!name.contains(u'='))
                split.qt << arguments.at(++i);
        } else if (kQtWithValue.contains(bare)) {
            split.missingValue = arg;
        } else {
            split.game << arg;
        }
    }
    return split;
}

Arguments readArguments(int argc, char **argv)
{
    QStringList arguments;
    QStringList unreadable;
    for (int i = 0; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) != raw)
            unreadable << decoded;
        arguments << decoded;
    }
    Arguments split = splitQtOptions(arguments);
    split.unreadable = unreadable;
    return split;
}

CommandLine::CommandLine(const Arguments &arguments)
    : m_help({QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("Application", "Affiche cette aide.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("Application", "Affiche la version du jeu.")),
      //: --data-dir in --help: "DOSSIER" is the value's name, as given just after; %1 the usual folder.
      m_dataDir(QStringLiteral("data-dir"),
                QCoreApplication::translate("Application", "Joue dans DOSSIER (dés, aide et Scores.txt) au lieu de %1.")
                    .arg(QDir::toNativeSeparators(game::defaultDataFolder())),
                //: The value of --data-dir in --help: a folder.
                QCoreApplication::translate("Application", "DOSSIER")),
      //: --lang in --help: "LANGUE" is the value's name, as given just after; "fr" and "en" are typed as they are.
      m_lang(QStringLiteral("lang"),
             QCoreApplication::translate("Application", "Joue en LANGUE, fr (français) ou en (anglais), et la retient "
                                                        "pour les parties suivantes ; sans elle, la langue retenue "
                                                        "ou celle du bureau."),
             //: The value of --lang in --help: a language.
             QCoreApplication::translate("Application", "LANGUE")),
      //: --table in --help: "PLACES" is the value's name, as given just after; "MOI", "ordinateur",
      //: "expert", "debutant", "moyen" and "fort" are typed as they are (their English words "me",
      //: "computer", "expert", "beginner", "average" and "strong" too).
      m_tableOption(QStringLiteral("table"),
                    QCoreApplication::translate("Application", "Joue cette fois à une table de 2 à 6 PLACES, dans "
                                                               "l'ordre du jeu, séparées par des virgules : « MOI » "
                                                               "d'abord, puis « ordinateur », « expert », « debutant », "
                                                               "« moyen », « fort » ou le nom "
                                                               "d'une personne (par exemple « MOI,Léa,expert,Paul »)."),
                    //: The value of --table in --help: the seats of a table.
                    QCoreApplication::translate("Application", "PLACES"))
{
    m_parser.setApplicationDescription(QCoreApplication::translate(
        "Application", "Le jeu de Yams : cinq dés, trois lancers par tour, contre l'ordinateur."));
    // "-help" is --help, and "-xyz" one unknown option, not the letters x, y and z.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions({m_help, m_version, m_dataDir, m_lang, m_tableOption});
    bool parsed = false;
    if (!arguments.missingValue.isEmpty()) {
        //: An option given last on the command line without its value; %1 is the option.
        m_mistake = QCoreApplication::translate("Application", "L'option « %1 » attend une valeur.")
                        .arg(arguments.missingValue);
    } else if (!(parsed = m_parser.parse(arguments.game))) {
        m_mistake = m_parser.errorText();
    } else if (m_parser.isSet(m_lang) && !game::languageNamed(m_parser.value(m_lang))) {
        //: --lang given a value other than fr or en; "fr" and "en" are typed as they are.
        m_mistake = QCoreApplication::translate("Application", "L'option --lang attend fr ou en.");
    } else if (m_parser.isSet(m_dataDir) && isOwnOption(m_parser.value(m_dataDir))) {
        // "--data-dir --lang en": the folder was left out, and the next option taken for it.
        m_mistake = QCoreApplication::translate("Application", "L'option --data-dir attend un dossier.");
    } else if (m_parser.isSet(m_tableOption) && !game::readTable(m_parser.value(m_tableOption)).table) {
        //: --table given seats that make no table: %1 says why, in a sentence.
        m_mistake = QCoreApplication::translate("Application", "L'option --table : %1")
                        .arg(isOwnOption(m_parser.value(m_tableOption))
                                 //: --table followed by another option instead of its seats.
                                 ? QCoreApplication::translate("Application", "elle attend les places de la table.")
                                 : game::readTable(m_parser.value(m_tableOption)).mistake);
    } else if (m_parser.isSet(m_help)) {
        m_action = Action::Help;
    } else if (m_parser.isSet(m_version)) {
        m_action = Action::Version;
    } else if (!m_parser.positionalArguments().isEmpty()) {
        //: A word on the command line that is no option; %1 is that word.
        m_mistake = QCoreApplication::translate("Application", "Argument inattendu : « %1 ».")
                        .arg(m_parser.positionalArguments().constFirst());
    } else if (m_parser.isSet(m_dataDir) && m_parser.value(m_dataDir).isEmpty()) {
        m_mistake = QCoreApplication::translate("Application", "L'option --data-dir attend un dossier.");
    } else if (!arguments.unreadable.isEmpty()) {
        //: An argument whose bytes are no text in the system's encoding; %1 shows it as best it can.
        m_mistake = QCoreApplication::translate("Application", "« %1 » n'est pas écrit dans le codage du système : "
                                                               "le jeu ne peut pas s'en servir.")
                        .arg(arguments.unreadable.constFirst());
    } else {
        m_action = Action::Play;
        m_dataFolder = m_parser.value(m_dataDir);
        if (m_parser.isSet(m_tableOption))
            m_table = game::readTable(m_parser.value(m_tableOption)).table;
    }
    // A mistake elsewhere on the line is told in the language asked for.
    if (parsed && m_parser.isSet(m_lang) && !isOwnOption(m_parser.value(m_lang)))
        m_language = game::languageNamed(m_parser.value(m_lang));
    else if (!parsed || !arguments.missingValue.isEmpty())
        m_language = languageOnLine(arguments.game);
}

int CommandLine::answer() const
{
    switch (m_action) {
    case Action::Help:
        QTextStream(stdout) << m_parser.helpText();
        return 0;
    case Action::Version:
        QTextStream(stdout) << "yams " << QCoreApplication::applicationVersion() << "\n";
        return 0;
    case Action::Mistake:
        //: A mistake on the command line, told in the terminal; %1 says what is wrong.
        QTextStream(stderr) << QCoreApplication::translate("Application", "yams : %1").arg(m_mistake) << "\n"
                            //: After a mistake on the command line: where to find the options.
                            << QCoreApplication::translate("Application", "« yams --help » donne les options.")
                            << "\n";
        return 2;
    case Action::Play:
        break;
    }
    return 0;
}

} // namespace app
