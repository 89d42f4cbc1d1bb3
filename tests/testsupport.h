// Shared helpers of the form tests: a temporary working directory with the die faces,
// answering modal boxes from a timer.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "art/Art.h"

// Makes a fresh temporary directory the working directory for the lifetime of the object.
class TempWorkDir
{
public:
    explicit TempWorkDir(bool withFaces = true) : FOld(QDir::currentPath())
    {
        QDir::setCurrent(FDir.path());
        if (withFaces)
            art::writeFaceFiles(FDir.path());
    }
    ~TempWorkDir() { QDir::setCurrent(FOld); }
    QString path() const { return FDir.path(); }
    QString file(const QString &name) const { return QDir(FDir.path()).filePath(name); }
    // Writes a file of the working directory; false when it could not be written whole.
    bool writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir FDir;
    QString FOld;
};

// Answers the next modal message boxes, in order, with the given buttons. Records their texts.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : FAnswers(std::move(answers))
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { poll(); });
        FTimer.start();
    }
    QStringList texts;          // texts of the boxes answered
    QList<QMessageBox::Icon> icons;
    int remaining() const { return FAnswers.size(); }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || FAnswers.isEmpty() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        icons << box->icon();
        const auto answer = FAnswers.takeFirst();
        QAbstractButton *b = box->button(answer);
        if (b)
            b->click();
        else
            box->done(answer);
    }
    QList<QMessageBox::StandardButton> FAnswers;
    QTimer FTimer;
};
