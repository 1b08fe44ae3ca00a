/*
 * Drives a ConversionRun through Start against the fixture's queue, options, dialogs, pointer and
 * progress record, then checks what a user would see: messages and questions, the pointer shape,
 * every progress value, and the argument lists and inputs the converter received. Most tests set
 * environment variables through ScopedEnv for one scope to shape the converter's behaviour
 * (writing output, exit code, stderr and stdout text, failing on a matching path, sleeping) and
 * then call Start, whose results are all checked after it returns. Tests about re-entry use a
 * zero-delay QTimer::singleShot, which fires inside the wait a running conversion makes. Expected
 * paths go through Slash and out.file so they match the output folder.
 */
#include "conversion/RunFixture.h"

#include <QFile>
#include <QTimer>

namespace gp {
namespace {

using test::ScopedEnv;

// The pointer is set to Hand first, so any reset to Default by the run would show; an empty queue
// must stop Start before the pointer or the bar is touched, leaving one plain message with no
// icon.
TEST_F(ConversionRunTest, EmptyQueueSaysSoAndTouchesNothingElse)
{
    options.mode = ConversionMode::ManyToOne;
    pointer.Set(Pointer::Hand);
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"No files added."});
    EXPECT_EQ(dialogs.messages[0].title, "Glimmerpress");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(pointer.Get(), Pointer::Hand);
    EXPECT_TRUE(progress.empty());
}

// Mode keeps the options' default of None: nothing is converted and nothing is said, yet the bar
// still gets its single reset to 0 and the pointer ends at Default.
TEST_F(ConversionRunTest, NeitherModeConvertsNothingAndEndsQuietly)
{
    Queue({"/q/a.gif"});
    run.Start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(ConverterRuns().isEmpty());
    EXPECT_EQ(pointer.Get(), Pointer::Default);
    EXPECT_EQ(progress, std::vector<double>{0.0});
}

TEST_F(ConversionRunTest, ManyToOneSuccessNamesTheOutputAfterTheReset)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    ScopedEnv summary("FAKE_TOOL_STDOUT", "2x2, 3 slides, 2 s\n");
    options.mode = ConversionMode::ManyToOne;
    options.delay = "0.5";
    Queue({"/q/a.gif", "/q/b.gif", "/q/c.gif"});
    // The callback runs while each message is shown, so these checks prove that in ManyToOne the
    // pointer and bar are reset before the result appears.
    dialogs.onMessage = [&](const auto&) {
        EXPECT_EQ(pointer.Get(), Pointer::Default);
        EXPECT_EQ(progress.back(), 0.0);
    };
    run.Start();
    // The converter's stdout summary is appended on its own line, with its trailing newline
    // dropped.
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nSWF file created: " + Slash("output.swf") + "\n2x2, 3 slides, 2 s"});
    // ConverterRuns joins each argument list with tabs; the inputs are not arguments but are read
    // from standard input ("--files0-from -"), and "largest" is the fit when no slide size is
    // chosen.
    EXPECT_EQ(ConverterRuns(), QStringList{"--still\t0.5\t--fit\tlargest\t--summary\t-o\t" + Slash("output.swf")
                                           + "\t--keep-going\t--progress\t--files0-from\t-"});
    EXPECT_EQ(ConverterInputs(), (QStringList{"/q/a.gif", "/q/b.gif", "/q/c.gif"}));
    // The bar runs while the list is built, then with the converter's
    // count, which the message leaves out.
    ASSERT_EQ(progress.size(), 8u);
    // Three inputs step by 100/3: building the list gives 33.3, 66.7 and 100, then the converter's
    // own count starts over at 33.3 and reaches 100 at index 5.
    EXPECT_DOUBLE_EQ(progress[0], 100.0 / 3);
    EXPECT_DOUBLE_EQ(progress[1], 200.0 / 3);
    EXPECT_EQ(progress[2], 100.0);
    EXPECT_DOUBLE_EQ(progress[3], 100.0 / 3);
    EXPECT_EQ(progress[5], 100.0);
    // progressTexts records the bar's label text, which follows the converter's slide count.
    EXPECT_TRUE(progressTexts.contains("1 of 3 slides"));
    EXPECT_TRUE(progressTexts.contains("3 of 3 slides"));
    EXPECT_EQ(pointer.Get(), Pointer::Default);
}

TEST_F(ConversionRunTest, ManyToOneFailureIsNeverHiddenByAnEarlierOutput)
{
    // An earlier output already sits where this run writes, so a run that writes nothing cannot
    // pass for a success by the file being there.
    const QString stale = out.write("output.swf", "earlier run");
    options.mode = ConversionMode::ManyToOne;
    Queue({"/q/a.gif"});
    struct Case { const char* write; const char* exit; const char* errors; QString expected; };
    // In the first case the blank stderr line is dropped and only five lines are kept, so "six"
    // never appears; the other two show that exit code and a fresh output must both hold.
    const Case cases[] = {
        {"", "1", "one\n\ntwo\nthree\nfour\nfive\nsix\n", "Conversion failed.\n\none\ntwo\nthree\nfour\nfive"},
        {"", "0", "", "Conversion failed."},  // exit 0 but nothing written
        {"1", "2", "", "Conversion failed."},  // written, but the converter says it failed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        {
            ScopedEnv write("FAKE_TOOL_WRITE", c.write);
            ScopedEnv exit("FAKE_TOOL_EXIT", c.exit);
            ScopedEnv errors("FAKE_TOOL_STDERR", c.errors);
            dialogs.messages.clear();
            run.Start();
        }
        EXPECT_EQ(MessageTexts(), QStringList{c.expected});
        // The stale file survives every failure, so the run tells a new output from an old one
        // without deleting the old one first.
        EXPECT_TRUE(QFile::exists(stale));  // never deleted beforehand
    }
    // A fresh output over the old one is success.
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    dialogs.messages.clear();
    // With the variables from the loop gone, only FAKE_TOOL_WRITE is set, and an output written
    // over the old file counts as success.
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nSWF file created: " + Slash("output.swf")});
}

TEST_F(ConversionRunTest, AConverterThatCannotStartIsReportedWithTheSystemsReason)
{
    QFile::remove(app.file("gif2swf"));
    options.mode = ConversionMode::ManyToOne;
    Queue({"/q/a.gif"});
    run.Start();
    // The reason after the path is the system's own error text for the failed start.
    EXPECT_EQ(MessageTexts(),
              QStringList{"Conversion failed.\n\nCould not start " + app.file("gif2swf") + ": No such file or directory"});

    // The file now exists but has no execute permission, which changes the system's reason.
    app.write("gif2swf", "#!/bin/sh\n");  // there, but not executable
    dialogs.messages.clear();
    run.Start();
    EXPECT_EQ(MessageTexts(),
              QStringList{"Conversion failed.\n\nCould not start " + app.file("gif2swf") + ": Permission denied"});

    // One to one names it once and starts nothing more.
    options.mode = ConversionMode::OneToOne;
    // Queue adds to what is queued, so a, b and c make three entries; the first start failure ends
    // the run after one step, giving 100/3 and then the reset to 0, and a single message.
    Queue({"/q/b.gif", "/q/c.gif"});
    dialogs.messages.clear();
    progress.clear();
    run.Start();
    EXPECT_EQ(MessageTexts(),
              QStringList{"Conversion failed.\n\nCould not start " + app.file("gif2swf") + ": Permission denied"});
    EXPECT_EQ(progress, (std::vector<double>{100.0 / 3, 0}));
}

// A line that only points at the converter's help is dropped: in OneToOne the entry is listed with
// no reason, and "1 of 1 file" stays singular.
TEST_F(ConversionRunTest, UsageHintsNeverReachAMessage)
{
    ScopedEnv exit("FAKE_TOOL_EXIT", "2");
    ScopedEnv errors("FAKE_TOOL_STDERR", "Try 'gif2swf --help' for more information.\n");
    Queue({"/q/a.gif"});
    options.mode = ConversionMode::OneToOne;
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Conversion failed.\n\n1 of 1 file could not be converted:\n/q/a.gif"});

    // This ScopedEnv sets the same variable over the earlier one while both are alive; the
    // unknown-option line survives and the help hint is still left out.
    ScopedEnv more("FAKE_TOOL_STDERR", "gif2swf: unknown option --x\nTry 'gif2swf --help' for more information.\n");
    options.mode = ConversionMode::ManyToOne;
    dialogs.messages.clear();
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Conversion failed.\n\ngif2swf: unknown option --x"});
}

// A delay of zero raises an application error box with a warning icon, and the run then ends with
// a bare failure message: no converter starts and pointer and bar are reset.
TEST_F(ConversionRunTest, ZeroDelayIsReportedAtStep128AndTheRunStillEnds)
{
    options.mode = ConversionMode::ManyToOne;
    options.delay = "0";
    Queue({"/q/a.gif"});
    run.Start();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text,
              "Division by zero\nin Glimmerpress11/7/2013.Form1.Start at line 128\n\n"
              "Please email screenshot of this message to support@tarnwick.example");
    EXPECT_EQ(dialogs.messages[0].title, "Application Error");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.messages[1].text, "Conversion failed.");  // no converter, no stray reason
    EXPECT_TRUE(ConverterRuns().isEmpty());
    EXPECT_EQ(pointer.Get(), Pointer::Default);
    EXPECT_EQ(progress.back(), 0.0);
}

TEST_F(ConversionRunTest, ADelayTheConverterCannotTakeIsRefusedBeforeItStarts)
{
    // The current default locale is kept here so that startWith can put it back after each batch.
    const QLocale saved;
    options.mode = ConversionMode::ManyToOne;
    Queue({"/q/a.gif"});
    const auto startWith = [&](const QLocale& locale, const QStringList& delays) {
        QLocale::setDefault(locale);
        for (const QString& delay : delays) {
            options.delay = delay;
            run.Start();
        }
        QLocale::setDefault(saved);
    };
    // In the C locale each of these is refused: text, a unit suffix, a comma decimal, a negative
    // value and one below the 0.01 minimum.
    startWith(QLocale::c(), {"abc", "3 s", "2,5", "-3", "0.001"});
    // Under German rules "1.000" reads either as one or as a thousand and is refused, and 99999999
    // exceeds 86400; the message then writes its numbers with a comma.
    startWith(QLocale(QLocale::German, QLocale::Germany), {"1.000", "99999999"});  // 1.000: one or a thousand
    const QString c =
        "Conversion failed.\n\nThe delay must be a number of seconds from 0.01 to 86400, for example 0.5.";
    const QString de =
        "Conversion failed.\n\nThe delay must be a number of seconds from 0,01 to 86400, for example 0,5.";
    EXPECT_EQ(MessageTexts(), (QStringList{c, c, c, c, c, de, de}));
    EXPECT_TRUE(ConverterRuns().isEmpty());
    EXPECT_EQ(pointer.Get(), Pointer::Default);
    EXPECT_EQ(progress.back(), 0.0);
}

TEST_F(ConversionRunTest, OneToOneShowsTheResultBeforeTheReset)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/a.gif", "/q/b.gif", "/q/c.gif"});
    dialogs.onMessage = [&](const auto&) {
        // Unlike ManyToOne, the OneToOne result is shown while the pointer is still Busy and the
        // bar still at 100, before the reset.
        EXPECT_EQ(pointer.Get(), Pointer::Busy);
        EXPECT_EQ(progress.back(), 100.0);
    };
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nOutput SWF files are located in " + out.file("")});
    // Each entry gets its own run, one job at a time; "--" ends the options so that an input path
    // starting with a dash cannot be read as one.
    EXPECT_EQ(ConverterRuns(), (QStringList{"-j\t1\t-o\t" + Slash("a.swf") + "\t--\t/q/a.gif",
                                            "-j\t1\t-o\t" + Slash("b.swf") + "\t--\t/q/b.gif",
                                            "-j\t1\t-o\t" + Slash("c.swf") + "\t--\t/q/c.gif"}));
    // Three steps of 100/3 and then the reset to 0 after the message.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_DOUBLE_EQ(progress[0], 100.0 / 3);
    EXPECT_DOUBLE_EQ(progress[1], 200.0 / 3);
    EXPECT_EQ(progress[2], 100.0);
    EXPECT_EQ(progress[3], 0.0);
    EXPECT_EQ(pointer.Get(), Pointer::Default);
}

TEST_F(ConversionRunTest, OneToOneJudgesEveryEntry)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    // Entries whose paths contain "bad" are expected to fail, with the converter giving "not a GIF
    // file" as the reason.
    ScopedEnv fail("FAKE_TOOL_FAIL_MATCH", "bad");
    options.mode = ConversionMode::OneToOne;
    // The converter's reason without the path the line already starts with.
    const auto reason = [](const QString& p) { return p + " (not a GIF file)"; };
    const std::pair<QStringList, QString> cases[] = {
        {{"/q/a.gif", "/q/b.gif", "/q/c_bad.gif"},
         "1 of 3 files could not be converted:\n" + reason("/q/c_bad.gif")},
        {{"/q/a_bad.gif", "/q/b.gif", "/q/c.gif"},
         "1 of 3 files could not be converted:\n" + reason("/q/a_bad.gif")},
        {{"/q/a_bad.gif", "/q/b_bad.gif"},
         "2 of 2 files could not be converted:\n" + reason("/q/a_bad.gif") + "\n" + reason("/q/b_bad.gif")},
    };
    // The failing entry sits last, then first, then every entry fails; the count is always against
    // all entries of that run.
    for (const auto& [entries, list] : cases) {
        queue.Clear();
        dialogs.messages.clear();
        Queue(entries);
        run.Start();
        EXPECT_EQ(MessageTexts(), QStringList{"Conversion failed.\n\n" + list});
    }
}

TEST_F(ConversionRunTest, OneToOneListsTenFailuresAndCountsTheRest)
{
    ScopedEnv exit("FAKE_TOOL_EXIT", "1");  // no output, no reason
    options.mode = ConversionMode::OneToOne;
    // Twelve failures: the first ten are listed by path with no reason, since none is given, and
    // the remaining two are only counted.
    QString expected = "Conversion failed.\n\n12 of 12 files could not be converted:";
    for (int i = 1; i <= 12; ++i) {
        queue.Append(QStringLiteral("/q/%1.gif").arg(i));
        if (i <= 10)
            expected += QStringLiteral("\n/q/%1.gif").arg(i);
    }
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{expected + "\nand 2 more"});
}

TEST_F(ConversionRunTest, NamesWithoutExtensionConvertAndOnlyANamelessPathIsReported)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    options.mode = ConversionMode::OneToOne;
    // The dot in the folder name does not make an extension, ".profile" keeps its leading dot and
    // gains ".swf", and "/q/dir/" has no file name at all.
    Queue({"/q/lesson.v2/intro", "/q/lesson.v2/outro", "/q/.profile", "/q/dir/"});
    run.Start();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text,
              "Invalid procedure call or argument\nin Glimmerpress11/7/2013.Form1.Start at line 156\n\n"
              "Please email screenshot of this message to support@tarnwick.example");
    // Only the nameless path fails, after an error box; the three others each get a converter run.
    EXPECT_EQ(dialogs.messages[1].text, "Conversion failed.\n\n1 of 4 files could not be converted:\n/q/dir/");
    EXPECT_EQ(ConverterRuns(), (QStringList{"-j\t1\t-o\t" + Slash("intro.swf") + "\t--\t/q/lesson.v2/intro",
                                            "-j\t1\t-o\t" + Slash("outro.swf") + "\t--\t/q/lesson.v2/outro",
                                            "-j\t1\t-o\t" + Slash(".profile.swf") + "\t--\t/q/.profile"}));
}

TEST_F(ConversionRunTest, SameNamedEntriesNeverReplaceWhatThisRunWrote)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    options.mode = ConversionMode::OneToOne;
    // Replace is the default, so this earlier back-2.swf is overwritten rather than steering the
    // new names around it.
    out.write("back-2.swf", "earlier run");  // replaced: only this run's outputs are kept
    Queue({"/q/icons/back.gif", "/q/small/back.gif", "/q/x/back.gif", "/q/x/next.gif"});
    // Three entries named back in different folders get back, back-2 and back-3 in queue order;
    // next.gif is unaffected.
    const QStringList runs{"-j\t1\t-o\t" + Slash("back.swf") + "\t--\t/q/icons/back.gif",
                           "-j\t1\t-o\t" + Slash("back-2.swf") + "\t--\t/q/small/back.gif",
                           "-j\t1\t-o\t" + Slash("back-3.swf") + "\t--\t/q/x/back.gif",
                           "-j\t1\t-o\t" + Slash("next.swf") + "\t--\t/q/x/next.gif"};
    const QString message = "Done.\n\nOutput SWF files are located in " + out.file("") + "\n\n"
                            "2 files were saved under a new name, since theirs was taken:\n"
                            "/q/small/back.gif (as back-2.swf)\n/q/x/back.gif (as back-3.swf)";
    run.Start();
    EXPECT_EQ(ConverterRuns(), runs);
    EXPECT_EQ(MessageTexts(), QStringList{message});
    // The same job again gives the same names.
    dialogs.messages.clear();
    // The second run replaces the first run's files rather than counting them as taken, so the
    // same names and message come back.
    run.Start();
    EXPECT_EQ(ConverterRuns(), runs + runs);
    EXPECT_EQ(MessageTexts(), QStringList{message});
}

TEST_F(ConversionRunTest, TheMovieNameNamesTheFileAndABadOneConvertsNothing)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    options.mode = ConversionMode::ManyToOne;
    // With KeepBoth, the second Start below finds "Holiday 2026.swf" present and writes "Holiday
    // 2026-2.swf".
    options.ifExists = ExistingOutput::KeepBoth;
    Queue({"/q/a.gif"});
    options.movieName = "Holiday 2026";
    run.Start();
    run.Start();  // "If an output file exists:" holds for the named movie
    EXPECT_TRUE(QFile::exists(Slash("Holiday 2026.swf")));
    EXPECT_TRUE(QFile::exists(Slash("Holiday 2026-2.swf")));
    dialogs.messages.clear();
    // Empty, a slash, a question mark, a trailing dot and reserved device names such as "con" and
    // "LPT1" each give a message and start no converter, so the count stays at the two runs above.
    for (const char* bad : {"", "a/b", "what?", "trailing.", "con", "LPT1.txt"}) {
        options.movieName = bad;
        run.Start();
    }
    EXPECT_EQ(ConverterRuns().size(), 2);
    ASSERT_EQ(MessageTexts().size(), 6);
    EXPECT_TRUE(MessageTexts()[1].contains("The movie name \"a/b\" cannot be a file name")) << MessageTexts()[1].toStdString();
}

TEST_F(ConversionRunTest, ExistingOutputsAreReplacedKeptOrSkippedAsChosen)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    out.write("a.swf", "earlier run");
    out.write("output.swf", "earlier run");
    Queue({"/q/a.gif", "/q/b.gif"});
    const QString folder = "Done.\n\nOutput SWF files are located in " + out.file("");

    options.mode = ConversionMode::OneToOne;
    // a.swf exists, so a is kept as a-2.swf while b gets b.swf.
    options.ifExists = ExistingOutput::KeepBoth;
    run.Start();
    options.ifExists = ExistingOutput::Skip;
    // Under Skip both a.swf and b.swf now exist, so neither entry converts.
    run.Start();  // a-2.swf and b.swf are there now
    options.mode = ConversionMode::ManyToOne;
    // In ManyToOne under Skip, an existing output.swf means nothing converts at all.
    run.Start();
    options.ifExists = ExistingOutput::KeepBoth;
    // KeepBoth writes output-2.swf and reports the kept one; the converter ran 2 + 0 + 0 + 1 = 3
    // times, and both earlier files still hold their text.
    run.Start();
    EXPECT_EQ(MessageTexts(),
              (QStringList{folder + "\n\n1 file was saved under a new name, since theirs was taken:\n"
                                    "/q/a.gif (as a-2.swf)",
                           folder + "\n\n2 files were skipped, since their output exists:\n"
                                    "/q/a.gif (a.swf exists)\n/q/b.gif (b.swf exists)",
                           "Nothing converted.\n\n" + Slash("output.swf") +
                               " exists already, and existing output files are to be skipped.",
                           "Done.\n\nSWF file created: " + Slash("output-2.swf") + "\n\n" + Slash("output.swf") +
                               " was there already and is kept."}));
    EXPECT_EQ(ConverterRuns().size(), 3);
    EXPECT_EQ(out.read("a.swf"), "earlier run");
    EXPECT_EQ(out.read("output.swf"), "earlier run");
}

TEST_F(ConversionRunTest, ManyToOneLeavesOutUnreadableFilesAndNamesThem)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    ScopedEnv fail("FAKE_TOOL_FAIL_MATCH", "bad");
    options.mode = ConversionMode::ManyToOne;
    // A path holding ": " checks that the reason is split off without cutting the path short.
    Queue({"/q/a.gif", "/q/broken/bad: one.gif", "/q/b.gif", "/q/bad2.gif"});
    run.Start();
    queue.Clear();
    Queue({"/q/bad.gif", "/q/bad2.gif"});
    // When every input is unreadable there is nothing to leave out, so the run fails and the list
    // says "could not be read".
    run.Start();
    EXPECT_EQ(MessageTexts(),
              (QStringList{"Done.\n\nSWF file created: " + Slash("output.swf") +
                               "\n\n2 of 4 files could not be read and were left out:\n"
                               "/q/broken/bad: one.gif (not a GIF file)\n/q/bad2.gif (not a GIF file)",
                           "Conversion failed.\n\n2 of 2 files could not be read:\n"
                           "/q/bad.gif (not a GIF file)\n/q/bad2.gif (not a GIF file)"}));
}

TEST_F(ConversionRunTest, TheOutputFolderIsLookedAtOnceBeforeAnythingConverts)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    const QString missing = out.file("new/deeper");
    options.outputFolder = missing + "/";
    Queue({"/q/a.gif", "/q/b.gif"});
    for (ConversionMode mode : {ConversionMode::OneToOne, ConversionMode::ManyToOne}) {
        options.mode = mode;
        // yesNoAnswers is empty here, so both questions are answered No and both runs stop before
        // converting.
        run.Start();  // answered No
    }
    // Once a run, not once a file.
    EXPECT_EQ(dialogs.questions, QStringList(2, "The output folder " + missing + "/ does not exist.\n\nCreate it?"));
    EXPECT_TRUE(ConverterRuns().isEmpty());
    EXPECT_EQ(MessageTexts(), (QStringList(2, "Conversion failed.\n\nThe output folder " + missing + "/ does not exist.")));

    // One Yes is queued; the folder is created and the run converts, with the question count now
    // three.
    dialogs.yesNoAnswers << true;
    dialogs.messages.clear();
    run.Start();
    EXPECT_EQ(dialogs.questions.size(), 3);
    // The folder text ends in "/" and the file name is joined with another slash, so the expected
    // path keeps the double slash.
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nSWF file created: " + missing + "//output.swf"});

    // A folder that cannot be written: one message, nothing converted.
    FolderAccess readOnly;
    // The probe reports the folder as Unusable with a system reason, whatever the path.
    readOnly.probe = [](const QString&) { return FolderState{FolderState::Kind::Unusable, "Read-only file system"}; };
    // This run shares queue, options and dialogs with the fixture but discards its progress and
    // uses the read-only probe.
    ConversionRun locked{queue, options, RunSurface{pointer, dialogs, [](double) {}}, app.path(), readOnly};
    options.mode = ConversionMode::OneToOne;
    dialogs.messages.clear();
    locked.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Conversion failed.\n\nCannot write to the output folder " + missing +
                                          "/: Read-only file system"});
    // The one converter run is still the one from the Yes answer above; the locked folder adds
    // none.
    EXPECT_EQ(ConverterRuns().size(), 1);
}

TEST_F(ConversionRunTest, ATildeFolderIsTheHomeFolderAndTheMessageKeepsTheText)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    // HOME points at the output folder, so "~/" resolves there for writing while the message
    // repeats the text as typed.
    ScopedEnv home("HOME", out.path().toLocal8Bit());
    options.outputFolder = "~/";
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/a.gif"});
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nOutput SWF files are located in ~/"});
    EXPECT_TRUE(QFile::exists(out.file("a.swf")));
}

TEST_F(ConversionRunTest, TheCommaADelayBoxAcceptsIsTheDelayTheConverterGets)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    options.mode = ConversionMode::ManyToOne;
    Queue({"/q/a.gif"});
    // A chosen slide size replaces "largest" as the fit, written as width x height.
    options.slides = {800, 600};
    for (const char* delay : {"0,5", "2,5"}) {
        options.delay = delay;
        run.Start();
    }
    QLocale::setDefault(saved);
    const QString rest = "\t--summary\t-o\t" + Slash("output.swf") + "\t--keep-going\t--progress\t--files0-from\t-";
    // The German comma delays reach the converter with a dot: "0,5" becomes 0.5 and "2,5" becomes
    // 2.5.
    EXPECT_EQ(ConverterRuns(), (QStringList{"--still\t0.5\t--fit\t800x600" + rest, "--still\t2.5\t--fit\t800x600" + rest}));
}

TEST_F(ConversionRunTest, PlayOnceAsksTheConverterForOnePlayOfTheSlideshowOnly)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    // Setting Check2 adds "-l 1" after the fit in ManyToOne only; the delay here is the options'
    // default of 1.
    options.values["Check2"] = 1;
    Queue({"/q/a.gif"});
    for (ConversionMode mode : {ConversionMode::ManyToOne, ConversionMode::OneToOne}) {
        options.mode = mode;
        run.Start();
    }
    EXPECT_EQ(ConverterRuns(), (QStringList{"--still\t1\t--fit\tlargest\t-l\t1\t--summary\t-o\t" + Slash("output.swf")
                                                + "\t--keep-going\t--progress\t--files0-from\t-",
                                            "-j\t1\t-o\t" + Slash("a.swf") + "\t--\t/q/a.gif"}));
}

TEST_F(ConversionRunTest, EntriesRemovedDuringAWaitAreNeitherConvertedNorCounted)
{
    // Each converter run waits 200 ms, giving the timer below time to fire during the first one.
    ScopedEnv sleep("FAKE_TOOL_SLEEP_MS", "200");
    ScopedEnv fail("FAKE_TOOL_FAIL_MATCH", "bad");
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/a_bad.gif", "/q/b.gif", "/q/c.gif"});
    // Runs inside the first conversion's wait, like a click on "Clear list".
    QTimer::singleShot(0, [&] { queue.Clear(); });
    run.Start();
    // Only a_bad.gif ran before the queue was cleared; the failure count is "1 of 1", not "1 of
    // 3", because removed entries are not counted.
    EXPECT_EQ(ConverterRuns().size(), 1);
    EXPECT_EQ(MessageTexts(),
              QStringList{"Conversion failed.\n\n1 of 1 file could not be converted:\n"
                          "/q/a_bad.gif (not a GIF file)"});
    EXPECT_EQ(pointer.Get(), Pointer::Default);
}

TEST_F(ConversionRunTest, ASecondRunInsideTheFirstOnesWaitLeavesBothCorrect)
{
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    ScopedEnv sleep("FAKE_TOOL_SLEEP_MS", "150");
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/a.gif", "/q/b.gif"});
    // The inner ManyToOne run starts and finishes inside the outer run's first wait, so its
    // message comes first.
    QTimer::singleShot(0, [&] {
        options.mode = ConversionMode::ManyToOne;  // the user switches mode and starts again
        run.Start();
    });
    run.Start();
    EXPECT_EQ(MessageTexts(), (QStringList{"Done.\n\nSWF file created: " + Slash("output.swf"),
                                           "Done.\n\nOutput SWF files are located in " + out.file("")}));
    // Two OneToOne runs plus one ManyToOne run make three, and b.swf proves the outer run went on
    // after the inner one.
    EXPECT_EQ(ConverterRuns().size(), 3);
    EXPECT_TRUE(QFile::exists(Slash("b.swf")));
}

TEST_F(ConversionRunTest, QueuesFarBeyondTheArgumentLimitReachTheConverterWhole)
{
    // 65,536 entries of about 100 bytes: some 6.5 MB, over three times what
    // the system allows for all arguments together.
    ScopedEnv write("FAKE_TOOL_WRITE", "1");
    options.mode = ConversionMode::ManyToOne;
    const int count = 65536;
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/q/%1/").arg(count - i) + QString(80, u'n') + QStringLiteral(" %1.gif").arg(i);
    Queue(paths);
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nSWF file created: " + Slash("output.swf")});
    ASSERT_EQ(ConverterRuns().size(), 1);
    // All 65,536 inputs arrive whole and in queue order through standard input.
    EXPECT_EQ(ConverterInputs(), paths);
    // The list, then the converter's count of the same inputs.
    EXPECT_EQ(progress.size(), 2 * static_cast<std::size_t>(count) + 2);
    // Building the list ends at 100 with its last entry, before the converter's count begins.
    EXPECT_EQ(progress[count - 1], 100.0);

    // The converter's own limit is the converter's message, not a start failure.
    ScopedEnv exit("FAKE_TOOL_EXIT", "1");
    // A limit the converter reports itself comes back as its stderr line, shown unchanged as the
    // failure reason.
    ScopedEnv errors("FAKE_TOOL_STDERR", "gif2swf: /q/1/x.gif: more than 65,535 movie frames\n");
    dialogs.messages.clear();
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Conversion failed.\n\ngif2swf: /q/1/x.gif: more than 65,535 movie frames"});
}

}  // namespace
}  // namespace gp
