#pragma once
// The conversion run's test fixture, shared by the tests of short and long runs.

#include "conversion/ConversionRun.h"
#include "conversion/FakeRunOptions.h"
#include "filelist/FileList.h"
#include "platform/PointerState.h"
#include "support/FakeDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace gp {

using test::ScopedEnv;

// A run over a temporary output folder with the fake converter as gif2swf,
// and recordings of everything it shows.
class ConversionRunTest : public ::testing::Test {
protected:
    ConversionRunTest()
    {
        EXPECT_TRUE(app.installConverter(GP_FAKE_TOOL));
        options.outputFolder = out.file("");
        // One converter at a time keeps the converter's log in queue order;
        // the tests of parallel runs say how many they want.
        run.SetMaxConverters(1);
    }

    void Queue(const QStringList& paths)
    {
        for (const QString& p : paths)
            queue.Append(p);
    }
    // One line per converter run: its arguments joined by TAB.
    QStringList ConverterRuns() const
    {
        QFile f(app.file("log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Every input the converter read, in order, over all its runs.
    QStringList ConverterInputs() const
    {
        QFile f(app.file("inputs"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList names = QString::fromUtf8(f.readAll()).split(QChar(0));
        names.removeLast();  // every name ends in NUL
        return names;
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto& m : dialogs.messages)
            texts << m.text;
        return texts;
    }
    QString Slash(const QString& name) const { return out.file("/") + name; }

    test::TempDir app;
    test::TempDir out;
    ScopedEnv log{"FAKE_TOOL_LOG", app.file("log").toLocal8Bit()};
    ScopedEnv inputs{"FAKE_TOOL_INPUTS", app.file("inputs").toLocal8Bit()};
    FileList queue;
    test::FakeRunOptions options;
    test::FakeDialogs dialogs;
    PointerState pointer;
    std::vector<double> progress;
    QStringList progressTexts;
    QStringList announced;  // "RESULT|DETAILS"
    ConversionRun run{queue, options,
                      RunSurface{pointer, dialogs, [this](double v) { progress.push_back(v); },
                                 [this](const QString& text) { progressTexts << text; },
                                 [this](const QString& result, const QString& details) {
                                     announced << result + u'|' + details;
                                 }},
                      app.path()};
};

}  // namespace gp
