// What the benchmark drivers need around the game's window: a working directory of their own
// with the die faces and a history, and someone to answer the boxes the game asks.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "art/Art.h"

// Scores.txt with no game in it yet.
inline const QByteArray kHeaderOnly = "000000\r\n";

// A fresh temporary directory, the working directory while the object lives: the die faces, and
// Scores.txt holding the bytes given. A bench that cannot set it up stops: its figures would be
// those of another start.
class TempWorkDir
{
public:
    explicit TempWorkDir(const QByteArray &scores)
        : m_old(QDir::currentPath()), m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldCache(qgetenv("XDG_CACHE_HOME"))
    {
        if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
            fail("no temporary working directory");
        // The game's settings and cache stay in here too: the player's own would change the run.
        qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", QDir(m_dir.path()).filePath(QStringLiteral(".cache")).toLocal8Bit());
        if (!art::writeFaceFiles(m_dir.path()))
            fail("could not write the die faces");
        QFile f(QDir(m_dir.path()).filePath(QStringLiteral("Scores.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(scores) != scores.size())
            fail("could not write Scores.txt");
    }
    ~TempWorkDir()
    {
        QDir::setCurrent(m_old);
        restore("XDG_CONFIG_HOME", m_oldConfig);
        restore("XDG_CACHE_HOME", m_oldCache);
    }
    TempWorkDir(const TempWorkDir &) = delete;
    TempWorkDir &operator=(const TempWorkDir &) = delete;

private:
    [[noreturn]] void fail(const char *what) const
    {
        std::fprintf(stderr, "bench: %s in %s\n", what, qPrintable(m_dir.path()));
        std::exit(1);
    }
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

// Answers the next modal message boxes, in order, with the given buttons, from a timer: the game
// asks them from an event loop of its own.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box being closed is still the active one for a moment: it is answered once.
        if (!box || m_answers.isEmpty() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        const QMessageBox::StandardButton answer = m_answers.takeFirst();
        if (QAbstractButton *b = box->button(answer))
            b->click();
        else
            box->done(answer);
    }

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};
