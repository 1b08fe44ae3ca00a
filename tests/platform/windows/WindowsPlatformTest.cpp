// The Windows sides of platform/ where only Windows can tell: the registry,
// the shell's desktop folder, and how converters are started and ended.
// The test program is also its own helper process (--gp-... modes).
#include "conversion/ConversionPlan.h"
#include "platform/AppFolder.h"
#include "platform/CommandLine.h"
#include "platform/PathUtils.h"
#include "platform/StartedProgram.h"
#include "shell/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace gp {
namespace {

// The key under HKEY_CURRENT_USER where SettingsStore keeps its values; the tests read and write
// it directly to see what is stored.
const wchar_t kKey[] = L"Software\\VB and VBA Program Settings\\Tarnwick\\Glimmerpress";

// The test executable in native form; it also serves as the helper process in the --gp- modes.
QString Self() { return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()); }

// Reads any value type, with REG_EXPAND_SZ left unexpanded; size is in bytes. Any failure,
// including a missing value or one longer than 512 wide characters, yields "(none)".
std::wstring RegistryText(const wchar_t* name, DWORD* type)
{
    wchar_t buffer[512] = {};
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, type, buffer, &size) != ERROR_SUCCESS)
        return L"(none)";
    return buffer;
}

TEST(WindowsSettings, StoredAsTextUnderTheProgramsKeyAndHandEditsReadAsText)
{
    // Removes the whole parent key, so values from earlier runs can't leak into this one.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\Tarnwick");
    SettingsStore store;
    store.Save(QStringLiteral("Delay"), QStringLiteral("0,5"));
    store.Save(QStringLiteral("Option1"), QStringLiteral("True"));
    DWORD type = 0;
    EXPECT_EQ(RegistryText(L"Delay", &type), L"0,5");
    // A saved value is always stored as REG_SZ text, even one that looks like a number.
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(RegistryText(L"Option1", &type), L"True");

    // Typed by hand in regedit: a number, a multi-string, another spelling.
    const DWORD tab = 1;
    // Stored as a DWORD under a different spelling of the name; registry value names ignore case,
    // so Get("TabControl1") finds it and reads 1 as "1".
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"tabcontrol1", REG_DWORD, &tab, sizeof tab);
    const wchar_t folders[] = L"C:\\Fotos\0Urlaub\0";
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Text2", REG_MULTI_SZ, folders, sizeof folders);
    SettingsStore again;
    EXPECT_EQ(again.Get(QStringLiteral("TabControl1"), QStringLiteral("0")), "1");
    // The strings of a REG_MULTI_SZ are read back joined by commas.
    EXPECT_EQ(again.Get(QStringLiteral("Text2"), QString()), "C:\\Fotos,Urlaub");
    EXPECT_EQ(again.Get(QStringLiteral("ShowAgain"), QStringLiteral("0")), "0");
    again.Save(QStringLiteral("TabControl1"), QStringLiteral("0"));
    // Saving replaces the DWORD with REG_SZ text under the same name.
    EXPECT_EQ(RegistryText(L"TabControl1", &type), L"0");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

TEST(WindowsFolders, DesktopFromTheShellAndNoTrailingBackslashButAtARoot)
{
    wchar_t* desktop = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &desktop)));
    // The expected desktop folder carries a trailing backslash, unlike ApplicationFolder.
    const QString expected = QString::fromWCharArray(desktop) + u'\\';
    CoTaskMemFree(desktop);
    EXPECT_EQ(GetDesktopFolder(), expected);
    EXPECT_FALSE(ApplicationFolder().endsWith(u'\\'));
    EXPECT_EQ(WithoutTrailingSeparator(QStringLiteral("D:\\")), "D:\\");
    EXPECT_EQ(WithoutTrailingSeparator(QStringLiteral("D:\\Tools\\")), "D:\\Tools");
    // A doubled backslash after a drive root collapses to one.
    EXPECT_EQ(CollapseRootSeparator(QStringLiteral("D:\\\\output.swf")), "D:\\output.swf");
}

TEST(WindowsConverterStart, ExactLineHiddenAndInTheJob)
{
    // A blank, embedded quotes and a trailing backslash test the Windows quoting; the helper
    // prints its raw GetCommandLineW, which must equal what CommandLineOf builds.
    const QStringList arguments{"--gp-report", "C:\\My Pics\\a \"b\".gif", "C:\\Out\\", "0.5"};
    StartedProgram program(Self(), arguments);
    ASSERT_TRUE(program.Started());
    StartedProgram* const one[] = {&program};
    // WaitForAny over a one-element array waits for this program alone.
    WaitForAny(one);
    // Text mode ends its lines with CR LF.
    const QStringList report = program.Result().output.split(u'\n');
    ASSERT_GE(report.size(), 3) << program.Result().output.toStdString();
    // trimmed() strips the CR that text mode leaves before each LF.
    EXPECT_EQ(report[0].trimmed().toStdString(), CommandLineOf(Self(), arguments).toStdString());
    EXPECT_EQ(report[1].trimmed().toStdString(), "in job");
    EXPECT_EQ(report[2].trimmed().toStdString(), "no console");
}

// True if the process is gone, or ends within withinMs. If OpenProcess fails, the process is
// treated as already ended.
bool Ends(DWORD pid, DWORD withinMs)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process)
        return true;  // gone already
    const bool ended = WaitForSingleObject(process, withinMs) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// Polls for the file for up to 300 × 100 ms, which is 30 s. The extra 100 ms gives the writer time
// to finish before reading. An unreadable file or text that is not a number gives 0.
DWORD PidFrom(const QString& file)
{
    for (int i = 0; i < 300 && !QFile::exists(file); ++i)
        QThread::msleep(100);
    QThread::msleep(100);
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toULong() : 0;
}

TEST(WindowsConverterEnd, StopEndsItAtOnce)
{
    QTemporaryDir dir;
    StartedProgram program(Self(), {"--gp-sleep", dir.filePath("pid")});
    const DWORD pid = PidFrom(dir.filePath("pid"));
    ASSERT_NE(pid, 0u);
    // Terminate must end the sleeping helper within 5 s, long before its 60 s sleep is over.
    program.Terminate();
    EXPECT_TRUE(Ends(pid, 5000));
}

TEST(WindowsConverterEnd, KillingTheWindowsProcessEndsItsConverters)
{
    QTemporaryDir dir;
    QProcess window;  // stands for glimmerpress.exe, ended as Task Manager would
    window.start(Self(), {"--gp-window", dir.filePath("pid")});
    ASSERT_TRUE(window.waitForStarted());
    const DWORD converter = PidFrom(dir.filePath("pid"));
    ASSERT_NE(converter, 0u);
    // Within 500 ms the converter is still running, which shows it was really started.
    EXPECT_FALSE(Ends(converter, 500));  // it does run
    window.kill();                        // TerminateProcess: no code of ours runs
    window.waitForFinished();
    // The converter that the killed helper started must end within 5 s, although the helper ran no
    // cleanup.
    EXPECT_TRUE(Ends(converter, 5000));
}

// The real converter, both ways its inputs travel: on the command line and,
// past its limit, on standard input as UTF-8.
TEST(WindowsConverterStart, ManyToOneOnTheLineAndOnStandardInputMakeOneMovie)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(GP_WINDOWS_APP_DIR "/Samples/01-sunrise.gif");
    // Non-ASCII letters, a dash and a blank in the name; %1 is filled with the index by arg(i).
    const QString name = QDir::toNativeSeparators(dir.filePath(QStringLiteral("Küche – 日本 %1.gif")));
    QStringList queue;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(QFile::copy(sample, name.arg(i)));
        queue << name.arg(i);
    }
    const QString app = QDir::toNativeSeparators(QStringLiteral(GP_WINDOWS_APP_DIR));
    // Builds a many-to-one job, runs it to the end and returns whether standard input went unused,
    // with the movie's bytes (empty if unreadable). A longest of 0 forces the inputs onto standard
    // input.
    const auto movie = [&](const QStringList& entries, qsizetype longest, const QString& output) {
        const ConversionJob job = ManyToOneJob(entries, "1", {}, QDir::toNativeSeparators(dir.filePath(output)), app,
                                               longest);
        StartedProgram program(job.program, job.arguments, job.standardInput);
        StartedProgram* const one[] = {&program};
        WaitForAny(one);
        EXPECT_EQ(program.Result().exitCode, 0) << program.Result().errorOutput.toStdString();
        QFile file(job.outputPath);
        return std::make_pair(job.standardInput.isEmpty(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    };
    const auto onLine = movie(queue, kLongestCommandLine, QStringLiteral("line.swf"));
    const auto onInput = movie(queue, 0, QStringLiteral("input.swf"));
    EXPECT_TRUE(onLine.first);
    EXPECT_FALSE(onInput.first);
    EXPECT_FALSE(onLine.second.isEmpty());
    // Both ways of passing the inputs must produce byte-identical movies.
    EXPECT_EQ(onLine.second, onInput.second);

    // A queue too long for any command line goes to standard input by itself.
    QStringList longQueue;
    // Cycles through the three copies, so the long queue repeats them.
    for (int i = 0; i < 1000; ++i)  // about 45,000 characters
        longQueue << queue[i % 3];
    const auto longMovie = movie(longQueue, kLongestCommandLine, QStringLiteral("long.swf"));
    EXPECT_FALSE(longMovie.first);
    // A thousand slides make a bigger movie than three.
    EXPECT_GT(longMovie.second.size(), onLine.second.size());
}

// Helper modes.
int Helper(const QStringList& args)
{
    // Prints the raw command line, whether the process is in a job, and whether it has a console,
    // one per line.
    if (args[1] == u"--gp-report") {
        BOOL inJob = FALSE;
        IsProcessInJob(GetCurrentProcess(), nullptr, &inJob);
        const QString report = QString::fromWCharArray(GetCommandLineW()) + u'\n' + (inJob ? "in job" : "not in job")
                               + u'\n' + (GetConsoleWindow() ? "console" : "no console") + u'\n';
        std::fputs(report.toUtf8().constData(), stdout);
        return 0;
    }
    // Writes its process id for PidFrom and then sleeps, so the tests can end it and watch it go.
    if (args[1] == u"--gp-sleep") {
        QFile pid(args[2]);
        if (pid.open(QIODevice::WriteOnly))
            pid.write(QByteArray::number(static_cast<qulonglong>(GetCurrentProcessId())));
        pid.close();
        Sleep(60000);
        return 0;
    }
    if (args[1] == u"--gp-window") {
        // Starts a sleeping converter through StartedProgram and sleeps too, standing in for the
        // window process that gets killed.
        StartedProgram converter(Self(), {"--gp-sleep", args[2]});
        Sleep(60000);
        return 0;
    }
    // An unknown helper mode exits with 2.
    return 2;
}

}  // namespace
}  // namespace gp

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // --gp- arguments go to Helper before Google Test parses anything, so the same executable
    // serves as its own child process.
    if (args.size() > 1 && args[1].startsWith(QStringLiteral("--gp-")))
        return gp::Helper(args);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
