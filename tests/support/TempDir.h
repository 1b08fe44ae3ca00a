#pragma once
// A temporary folder for one test, with small helpers to fill it.

#include "platform/PathSeparator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gp::test {

// Expected paths written with '/', turned into the platform's own.
inline QString Native(const QString& path) { return QDir::toNativeSeparators(path); }
inline QStringList Native(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << Native(p);
    return out;
}

// The path with one more separator after its root ("//tmp/a"; on Windows a
// second backslash after "C:\"), as a dialog may hand a file over.
inline QString RootJoinedTwice(const QString& path)
{
    const qsizetype root = path.indexOf(QDir::separator()) + 1;
    return path.left(root) + QDir::separator() + path.mid(root);
}

class TempDir {
public:
    TempDir() { EXPECT_TRUE(dir_.isValid()); }
    // Paths with the platform's separators, as the window's dialogs, drops
    // and command line hand them over ('/' in `relative` is taken for one).
    QString path() const { return QDir::toNativeSeparators(dir_.path()); }
    QString file(const QString& relative) const
    {
        return path() + QDir::separator() + QDir::toNativeSeparators(relative);
    }

    // Creates the file (and its folders) holding `content`; returns its path.
    QString write(const QString& relative, const QByteArray& content = {}) const
    {
        const QString full = file(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << full.toStdString();
        f.write(content);
        return full;
    }

    // What the file holds; empty when it cannot be read.
    QByteArray read(const QString& relative) const
    {
        QFile f(file(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // `program` as this folder's converter (gif2swf, gif2swf.exe): a link,
    // or on Windows a copy (QFile::link makes a shortcut there, which no
    // process start follows).
    bool installConverter(const QString& program) const
    {
        const QString converter = file(QString::fromLatin1(kConverterFileName));
#ifdef _WIN32
        return QFile::copy(program, converter);
#else
        return QFile::link(program, converter);
#endif
    }

    QString mkdir(const QString& relative) const
    {
        const QString full = file(relative);
        EXPECT_TRUE(QDir().mkpath(full));
        return full;
    }

private:
    QTemporaryDir dir_;
};

}  // namespace gp::test
