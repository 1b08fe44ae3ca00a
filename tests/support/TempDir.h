#pragma once
// A temporary folder for one test, with small helpers to fill it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gp::test {

class TempDir {
public:
    TempDir() { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + u'/' + relative; }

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
