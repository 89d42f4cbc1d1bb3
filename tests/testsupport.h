// Shared by the form tests: the game's working directory for one test, answering modal boxes
// from a timer, and reading the window back.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/Unit1.h"
#include "art/Art.h"
#include "game/Sheet.h"
#include "match/Match.h"
#include "opponent/TableWindow.h"
#include "widgets/controls.h"

inline const QByteArray kHeaderOnly = "000000\r\n";

// A fresh temporary directory, made the working directory for the lifetime of the object: the
// die faces unless told otherwise, and "Scores.txt" holding the bytes given (none: no file).
class TempWorkDir
{
public:
    enum class Faces { Written, Missing };

    explicit TempWorkDir(std::optional<QByteArray> scores = std::nullopt, Faces faces = Faces::Written)
        : m_old(QDir::currentPath()), m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldCache(qgetenv("XDG_CACHE_HOME"))
    {
        QDir::setCurrent(m_dir.path());
        // The game's settings and cache stay in here too: no test reads the player's own.
        qputenv("XDG_CONFIG_HOME", file(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", file(QStringLiteral(".cache")).toLocal8Bit());
        if (faces == Faces::Written)
            art::writeFaceFiles(m_dir.path());
        if (scores)
            writeFile(QStringLiteral("Scores.txt"), *scores);
    }
    ~TempWorkDir()
    {
        QDir::setCurrent(m_old);
        restore("XDG_CONFIG_HOME", m_oldConfig);
        restore("XDG_CACHE_HOME", m_oldCache);
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString scores() const { return file(QStringLiteral("Scores.txt")); }
    // Writes a file of the directory; false when it could not be written whole.
    bool writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // A file's bytes, or "<missing>" when it cannot be read.
    QByteArray readFile(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir m_dir;
    QString m_old;
    QByteArray m_oldConfig, m_oldCache;
};

// A window of the game on its own working directory, for one test function at a time: the test
// class holds one named f, opens it in init() and resets it in cleanup(). It reads as a pointer to
// the window, so the tests' f->, *f and f.get() stay as they were with a std::unique_ptr.
class FormFixture
{
public:
    FormFixture() = default;
    FormFixture(const FormFixture &) = delete;
    FormFixture &operator=(const FormFixture &) = delete;
    ~FormFixture() { reset(); }

    // A fresh working directory holding `scores` as Scores.txt (none: no file), and a window made
    // in it but not yet activated, so hooks can be set before the game starts.
    void open(std::optional<QByteArray> scores)
    {
        reset();
        m_dir = std::make_unique<TempWorkDir>(std::move(scores));
        m_form = std::make_unique<TForm1>();
    }
    // The window goes first, while the files it was given still exist; the directory then removes
    // itself and puts the previous working directory back.
    void reset()
    {
        m_form.reset();
        m_dir.reset();
    }

    TForm1 *get() const { return m_form.get(); }
    TForm1 *operator->() const { return m_form.get(); }
    TForm1 &operator*() const { return *m_form; }
    const TempWorkDir &dir() const { return *m_dir; }

private:
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<TForm1> m_form;
};

// Answers the next modal message boxes, in order, with the given buttons. Records their texts.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    QStringList texts;          // texts of the boxes answered
    QList<QMessageBox::Icon> icons;
    int remaining() const { return m_answers.size(); }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_answers.isEmpty() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        icons << box->icon();
        const auto answer = m_answers.takeFirst();
        QAbstractButton *b = box->button(answer);
        if (b)
            b->click();
        else
            box->done(answer);
    }
    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

// Answers the table window ("À plusieurs…") each time it opens, in order: a row sets it up and
// plays it; none leaves it with "Annuler", as the round of the opponent switch passes it by.
// Records how many it answered.
class TableWindowAnswerer : public QObject
{
public:
    using SetUp = std::function<void(opponent::TableWindow &)>;
    explicit TableWindowAnswerer(QList<SetUp> answers = {SetUp()}) : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    int answered = 0;
    QStringList mistakes;   // what the window said before it was played, if anything
    int remaining() const { return m_answers.size(); }

private:
    void poll()
    {
        auto *window = qobject_cast<opponent::TableWindow *>(QApplication::activeModalWidget());
        if (!window || m_answers.isEmpty() || window->property("answered").toBool())
            return;
        window->setProperty("answered", true);
        ++answered;
        const SetUp setUp = m_answers.takeFirst();
        if (!setUp) {
            window->reject();
            return;
        }
        setUp(*window);
        if (const QString why = window->mistake(); !why.isEmpty())
            mistakes << why;
        window->playButton()->click();
        if (window->isVisible())
            window->reject();   // a table it refused: left without one
    }
    QList<SetUp> m_answers;
    QTimer m_timer;
};

// Waits, handling events, until what the test waits for is done (a worker's solve, the
// computer's turn on its timers): as long as it takes, since a sanitizer build on two busy cores
// is many times slower than a quiet machine. What never ends is caught by CTest's timeout.
template <typename Done>
void waitUntil(Done done)
{
    while (!done())
        QTest::qWait(5);
}

// Delivers what the game has posted for later, such as a box it shows after a tick: any box it
// opens is answered inside this call.
inline void deliverPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The rows a list shows, read from the model the view draws.
inline QStringList itemsOf(const QAbstractItemView *list)
{
    QStringList out;
    const QAbstractItemModel *rows = list->model();
    for (int i = 0; i < rows->rowCount(); ++i)
        out << rows->index(i, 0).data().toString();
    return out;
}

// One tick of die i's timer (1..5), as the timer delivers it.
inline void tickDie(TForm1 &f, int i)
{
    switch (i) {
    case 1: f.Timer1Timer(); break;
    case 2: f.Timer2Timer(); break;
    case 3: f.Timer3Timer(); break;
    case 4: f.Timer4Timer(); break;
    case 5: f.Timer5Timer(); break;
    default: QFAIL("no such die");
    }
}

// No die of the player's is rolling.
inline bool diceStill(const TForm1 &f)
{
    for (int i = 1; i <= 5; ++i)
        if (f.dieTimer(i)->isActive())
            return false;
    return true;
}

// Ticks the rolling dice until every one has landed.
inline void landDice(TForm1 &f)
{
    for (int guard = 0; guard < 20; ++guard)
        for (int i = 1; i <= 5; ++i)
            if (f.dieTimer(i)->isActive())
                tickDie(f, i);
}

// A click on die i (1..5), as the die delivers it.
inline void clickDie(TForm1 &f, int i)
{
    switch (i) {
    case 1: f.Img1Click(); break;
    case 2: f.Img2Click(); break;
    case 3: f.Img3Click(); break;
    case 4: f.Img4Click(); break;
    case 5: f.Img5Click(); break;
    default: QFAIL("no such die");
    }
}

// A cell of the sheet filled as the match would have it (a category placed, a bonus or a total);
// the sheet then shows it. Only that cell: the scores and totals behind it stay as they were.
inline void fillCell(TForm1 &f, int col, int row, int value)
{
    namespace sheet = game::sheet;
    game::GameState &s = f.state();
    const int side = col == sheet::kCpuColumn ? 1 : 0;
    if (const std::optional<game::Category> c = sheet::categoryAtRow(row)) {
        s.Taken[side][game::number(*c)] = true;
        s.Points[side][game::number(*c)] = value;
    } else if (row == sheet::kRowBonus) {
        s.Bonus[side] = value;
    } else if (row == sheet::kRowTotal) {
        s.Total[side] = value;
    } else if (row == sheet::kRowTotaux) {
        s.GrandTotal[side] = value;
    }
    emit f.match()->sheetChanged();
}

// Every cell of the score sheet, row by row.
inline QStringList sheetCells(const TForm1 &f)
{
    QStringList cells;
    for (int row = 0; row < game::sheet::kRowCount; ++row)
        for (int col = 0; col < game::sheet::kColumnCount; ++col)
            cells << f.SG->Cells(col, row);
    return cells;
}
