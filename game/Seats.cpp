// The seats of a table and their columns' rules.
#include "game/Seats.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/Sheet.h"

namespace game {

ColumnRules columnRulesOf(Brain brain)
{
    // The original computer earns its bonus one point before the player, as it always did, and the
    // expert plays the same column; the levels play as people do.
    return brain == Brain::Classic || brain == Brain::Expert ? ColumnRules{sheet::kCpuBonusFrom, sheet::kCpuBonus}
                                                             : ColumnRules{};
}

ColumnTotals columnTotals(const int (&points)[kCategoryCount + 1], const ColumnRules &rules)
{
    ColumnTotals t;
    for (int c = 1; c <= kFaceCategoryCount; ++c)
        t.upper += points[c];
    t.bonus = t.upper >= rules.bonusFrom ? rules.bonus : 0;
    t.total = t.upper + t.bonus;
    t.grandTotal = t.bonus;
    for (int c = 1; c <= kCategoryCount; ++c)
        t.grandTotal += points[c];
    return t;
}

bool bonusCameWith(Category category, const int (&points)[kCategoryCount + 1], const ColumnRules &rules)
{
    const int upper = columnTotals(points, rules).upper;
    return isFace(category) && upper >= rules.bonusFrom && upper - points[number(category)] < rules.bonusFrom;
}

QString Words::translated() const
{
    return source ? QCoreApplication::translate(context, source) : QString();
}

Roster::Roster() : Roster({Brain::Person, Brain::Classic}) {}

Roster::Roster(const QList<Brain> &brains, const QList<Words> &names) : m_brains(brains), m_names(names)
{
    if (m_brains.isEmpty())
        m_brains = {Brain::Person};
    if (m_brains.size() > kMaxSeats)
        m_brains.resize(kMaxSeats);
    m_brains[0] = Brain::Person;   // the player always sits first
    // The sheet's own headers: "MOI" for the player, "CPU" for any other seat not named.
    m_names.resize(m_brains.size());
    for (Seat seat = 0; seat < count(); ++seat)
        if (seat == kPlayerSeat || !m_names[seat].source)
            m_names[seat] = {"Sheet", sheet::kHeaders[size_t(sheet::columnOf(seat == kPlayerSeat ? kPlayerSeat : kSecondSeat))].data()};
}

namespace {

// What names each kind of computer at a table, in a sentence ("l'Expert gagne..."), and heads its column.
Words tableName(Brain brain)
{
    switch (brain) {
    case Brain::Classic:
        //: The original computer at a table of several, as sentences name it ("L'Ordinateur marque...").
        return {"Table", QT_TRANSLATE_NOOP("Table", "l'Ordinateur")};
    case Brain::Expert:
        //: The expert computer at a table of several, as sentences name it ("L'Expert gagne...").
        return {"Table", QT_TRANSLATE_NOOP("Table", "l'Expert")};
    case Brain::Beginner:
        //: The computer's level "Débutant" at a table of several, as sentences name it ("Le Débutant marque...").
        return {"Table", QT_TRANSLATE_NOOP("Table", "le Débutant")};
    case Brain::Average:
        //: The computer's level "Moyen" at a table of several, as sentences name it ("Le Moyen marque...").
        return {"Table", QT_TRANSLATE_NOOP("Table", "le Moyen")};
    case Brain::Strong:
        //: The computer's level "Fort" at a table of several, as sentences name it ("Le Fort marque...").
        return {"Table", QT_TRANSLATE_NOOP("Table", "le Fort")};
    case Brain::Person:
        break;
    }
    return {};
}

Words tableHeader(Brain brain)
{
    switch (brain) {
    case Brain::Classic: return {"Sheet", sheet::kHeaders[size_t(sheet::kCpuColumn)].data()};
    case Brain::Expert:
        //: Heads the expert's column at a table of several (34 pixels wide, a digit may follow).
        return {"Table", QT_TRANSLATE_NOOP("Table", "EXP")};
    case Brain::Beginner:
        //: Heads the column of the level "Débutant" at a table of several (34 pixels wide, a digit may follow).
        return {"Table", QT_TRANSLATE_NOOP("Table", "DÉB")};
    case Brain::Average:
        //: Heads the column of the level "Moyen" at a table of several (34 pixels wide, a digit may follow).
        return {"Table", QT_TRANSLATE_NOOP("Table", "MOY")};
    case Brain::Strong:
        //: Heads the column of the level "Fort" at a table of several (34 pixels wide, a digit may follow).
        return {"Table", QT_TRANSLATE_NOOP("Table", "FOR")};
    case Brain::Person: break;
    }
    return {};
}

// The words that name a seat of each kind on the command line and in the settings, in either
// language, lower case.
struct KnownWord
{
    const char *word;
    std::optional<Brain> computer;   // none: the player
};
constexpr KnownWord kKnownWords[] = {
    {"moi", std::nullopt}, {"me", std::nullopt}, {"you", std::nullopt},
    {"ordinateur", Brain::Classic}, {"computer", Brain::Classic}, {"cpu", Brain::Classic},
    {"expert", Brain::Expert},
    {"debutant", Brain::Beginner}, {"débutant", Brain::Beginner}, {"beginner", Brain::Beginner},
    {"moyen", Brain::Average}, {"average", Brain::Average},
    {"fort", Brain::Strong}, {"strong", Brain::Strong},
};

const KnownWord *knownWord(const QString &word)
{
    const QString lower = word.trimmed().toLower();
    for (const KnownWord &known : kKnownWords)
        if (lower == QString::fromUtf8(known.word))   // "débutant" is no Latin-1 literal
            return &known;
    return nullptr;
}

} // namespace

Roster Roster::table(const QList<Brain> &brains, const QStringList &names)
{
    Roster table(brains);
    table.m_atTable = true;
    table.m_typed.resize(table.count());
    for (Seat seat = 1; seat < table.count(); ++seat) {
        if (table.isComputer(seat)) {
            table.m_names[seat] = tableName(table.brain(seat));
            continue;
        }
        table.m_typed[seat] = names.value(seat).trimmed();
        table.m_names[seat] = {};
    }
    return table;
}

int Roster::numberOfKind(Seat seat) const
{
    if (std::count(m_brains.begin(), m_brains.end(), brain(seat)) < 2)
        return 0;
    return int(std::count(m_brains.begin(), m_brains.begin() + seat + 1, brain(seat)));
}

QString Roster::name(Seat seat) const
{
    if (!m_atTable || seat == kPlayerSeat || !holds(seat))
        return m_names.value(seat).translated();
    if (!isComputer(seat)) {
        if (!m_typed.value(seat).isEmpty())
            return m_typed.value(seat);
        //: A person at a table whose name was not given: %1 the seat's number in playing order.
        return QCoreApplication::translate("Table", "Joueur %1").arg(seat + 1);
    }
    const QString kind = m_names.value(seat).translated();
    const int n = numberOfKind(seat);
    //: A computer at a table that has two or more of its kind: %1 its name ("l'Expert"), %2 its
    //: number among them (1, 2...).
    return n > 0 ? QCoreApplication::translate("Table", "%1 %2").arg(kind).arg(n) : kind;
}

QString Roster::header(Seat seat) const
{
    if (!m_atTable || seat == kPlayerSeat || !holds(seat))
        return name(seat);
    if (isComputer(seat)) {
        const int n = numberOfKind(seat);
        const QString kind = tableHeader(brain(seat)).translated();
        return n > 0 ? kind + QString::number(n) : kind;
    }
    if (m_typed.value(seat).isEmpty())
        //: Heads the column of a person at a table whose name was not given: %1 the seat's number.
        return QCoreApplication::translate("Table", "J%1").arg(seat + 1);
    // Four letters at most fit the column; the whole name is in its tooltip.
    return m_typed.value(seat).toUpper().left(4);
}

Seat Roster::seatOf(Brain brain) const
{
    return Seat(m_brains.indexOf(brain));
}

bool Roster::hasDiceThrower() const
{
    return std::any_of(m_brains.begin(), m_brains.end(), throwsItsOwnDice);
}

bool Roster::sharesTheKeys() const
{
    return std::count(m_brains.begin(), m_brains.end(), Brain::Person) > 1;
}

QString capitalised(const QString &name)
{
    return name.isEmpty() ? name : name.front().toUpper() + name.mid(1);
}

// ---- A table in words

QString nameMistake(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        //: A seat of the table has no name (the table window, or --table "MOI,,Paul").
        return QCoreApplication::translate("Table", "Une place de la table n'a pas de nom.");
    if (trimmed.size() > kMaxNameLength)
        //: A name given at the table is too long: %1 the name, %2 the most characters a name may have.
        return QCoreApplication::translate("Table", "Le nom « %1 » est trop long : %2 caractères au plus.")
            .arg(trimmed)
            .arg(kMaxNameLength);
    for (const QChar c : trimmed)
        if (!c.isPrint() || c == QLatin1Char(','))
            //: A name given at the table holds a comma or a character that does not show: %1 the name.
            return QCoreApplication::translate("Table", "Le nom « %1 » contient une virgule ou un caractère "
                                                        "qui ne s'affiche pas.")
                .arg(trimmed);
    if (const KnownWord *known = knownWord(trimmed))
        //: A person at the table given a word that names a computer or the player: %1 that word.
        return QCoreApplication::translate("Table", "« %1 » désigne %2 : donnez un autre nom.")
            .arg(trimmed,
                 known->computer ? Roster::table({Brain::Person, *known->computer}).name(kSecondSeat)
                                 : QCoreApplication::translate("Sheet", "MOI"));
    return {};
}

TableRead readTable(const QString &text)
{
    TableRead read;
    const QStringList words = text.split(QLatin1Char(','));
    if (words.size() < 2 || words.size() > kMaxSeats) {
        //: --table, or the table remembered, with too few or too many seats: %1 the seats given,
        //: %2 their number, %3 the most a table may have (6).
        read.mistake = QCoreApplication::translate("Table", "Une table compte de 2 à %3 places : « %1 » en a %2.")
                           .arg(text)
                           .arg(words.size())
                           .arg(kMaxSeats);
        return read;
    }
    const KnownWord *first = knownWord(words.constFirst());
    if (!first || first->computer) {
        //: --table whose first seat is not the player's: "MOI" is typed as it is.
        read.mistake = QCoreApplication::translate("Table", "La première place de la table est la vôtre : "
                                                            "commencez par « MOI ».");
        return read;
    }
    QList<Brain> brains{Brain::Person};
    QStringList names{QString()};
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString word = words[i].trimmed();
        if (const KnownWord *known = knownWord(word)) {
            if (!known->computer) {
                //: --table that names the player twice: "MOI" is typed as it is.
                read.mistake = QCoreApplication::translate("Table", "Vous n'avez qu'une place à la table : "
                                                                    "« MOI » ne vient qu'en premier.");
                return read;
            }
            brains << *known->computer;
            names << QString();
            continue;
        }
        if (const QString mistake = nameMistake(word); !mistake.isEmpty()) {
            read.mistake = mistake;
            return read;
        }
        for (const QString &other : std::as_const(names))
            if (other.compare(word, Qt::CaseInsensitive) == 0) {
                //: Two people at the table with the same name: %1 that name.
                read.mistake = QCoreApplication::translate("Table", "Deux places portent le nom « %1 ».").arg(word);
                return read;
            }
        brains << Brain::Person;
        names << word;
    }
    read.table = Roster::table(brains, names);
    return read;
}

QString seatWord(const Roster &table, Seat seat)
{
    if (seat == kPlayerSeat)
        return QStringLiteral("MOI");
    switch (table.brain(seat)) {
    case Brain::Classic: return QStringLiteral("ordinateur");
    case Brain::Expert: return QStringLiteral("expert");
    case Brain::Beginner: return QStringLiteral("debutant");
    case Brain::Average: return QStringLiteral("moyen");
    case Brain::Strong: return QStringLiteral("fort");
    case Brain::Person: break;
    }
    return table.name(seat);
}

QString tableText(const Roster &table)
{
    QStringList words;
    for (Seat seat = 0; seat < table.count(); ++seat)
        words << seatWord(table, seat);
    return words.join(QLatin1Char(','));
}

} // namespace game
