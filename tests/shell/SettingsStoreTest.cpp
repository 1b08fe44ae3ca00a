/*
 * Tests SettingsStore and the readers built on it against real INI files in temporary folders.
 * Values are saved and then read back through the store, through a separate QSettings and through
 * a second store, as the next start would. Hand-written, damaged and unwritable files are fed in
 * while a WarningCounter is alive, and each case expects an exact number of logged warnings.
 * ReadOnlyFile, a SettingsFile subclass, keeps values in memory and reports an access error once
 * it has been synced. The last two tests check ParseNumber and IsNumeric for the decimal forms
 * that each locale accepts.
 */
#include "platform/PathUtils.h"
#include "platform/SettingsFile.h"
#include "conversion/NumericText.h"
#include "conversion/SlideSize.h"
#include "shell/SettingKeys.h"
#include "shell/SettingsStore.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Counts the warnings logged while it lives.
class WarningCounter {
public:
    // Installs Handle and keeps the previous handler for the destructor to put back, so counting
    // stops when the counter goes out of scope; messages are not passed on while counting, and
    // count is static because a Qt message handler is a plain function with no object.
    WarningCounter() { previous_ = qInstallMessageHandler(&WarningCounter::Handle); }
    ~WarningCounter() { qInstallMessageHandler(previous_); }
    // Shared across tests, so each test sets it to 0 before creating a counter.
    static inline int count = 0;

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type == QtWarningMsg)
            ++count;
    }
    QtMessageHandler previous_;
};

QByteArray FileText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so any contains check on it is false.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What another program (or the next start) finds in the file.
QString OnDisk(const QString& path, const QString& key)
{
    // A missing key gives an empty string here.
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("Glimmerpress/") + key).toString();
}

TEST(SettingsStore, FirstRunGivesEveryDefaultAndWritesNothing)
{
    test::TempDir dir;
    const QString path = dir.file("Tarnwick.conf");
    SettingsStore store(path);
    EXPECT_EQ(ReadOutputFolder(store), GetDesktopFolder());
    EXPECT_EQ(ReadDelay(store), "1");
    EXPECT_TRUE(ReadManyToOne(store));
    EXPECT_FALSE(ReadOneToOne(store));
    EXPECT_EQ(ReadSelectedTab(store, 2), 0);
    EXPECT_FALSE(ReadSplashSuppressed(store));
    // Get returns the given fallback for a key that was never stored.
    EXPECT_EQ(store.Get("Left", "none"), "none");
    // Reading defaults must not create the file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsStore, UsersStoreIsTarnwickConfWithAGlimmerpressSection)
{
    // The test main points XDG_CONFIG_HOME into a temporary folder.
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tarnwick.conf";
    ASSERT_TRUE(expected.startsWith(QDir::tempPath()));
    SettingsStore store;
    EXPECT_EQ(store.FilePath(), expected);
    store.Save(setting::Delay, "0.5");
    // The section header and the key must appear in exactly this spelling, with the key on the
    // line directly under the header.
    EXPECT_TRUE(FileText(expected).contains("[Glimmerpress]\nDelay=0.5"));
}

TEST(SettingsStore, EverySaveIsOnDiskAtOnceAndReadsBackExactly)
{
    test::TempDir dir;
    const QString path = dir.file("Tarnwick.conf");
    SettingsStore store(path);
    // The texts cover commas, backslashes, quotes, equals signs, a semicolon, an empty and a
    // blank-padded string, a leading @ and non-ASCII letters; each one is checked in the file, in
    // the same store and in a new store.
    const QStringList texts{"1,5", "C:\\Out; \"quoted\", with = signs\\", "", "  blanks  ", "@at", "ünï"};
    for (const QString& text : texts) {
        store.Save(setting::Text2, text);
        EXPECT_EQ(OnDisk(path, "Text2"), text);
        EXPECT_EQ(store.Get(setting::Text2, "default"), text);
        EXPECT_EQ(SettingsStore(path).Get(setting::Text2, "default"), text);
    }
    store.Save(setting::Option1, TruthText(false));
    // TruthText(false) is written as the word False.
    EXPECT_TRUE(FileText(path).contains("Option1=False"));
}

TEST(SettingsStore, KeysMatchWhateverTheirCaseAndKeepOneSpelling)
{
    test::TempDir dir;
    // The keys in the file are spelled in lower or upper case, and reads must still find them.
    const QString path = dir.write("Tarnwick.conf", "[Glimmerpress]\ndelay=2.5\nOPTION1=false\ntabcontrol1=1\n");
    SettingsStore store(path);
    EXPECT_EQ(ReadDelay(store), "2.5");
    EXPECT_FALSE(ReadManyToOne(store));
    EXPECT_EQ(ReadSelectedTab(store, 2), 1);

    // Saving replaces the key spelled differently instead of adding a second one beside it, so the
    // file keeps only the store's spelling.
    store.Save(setting::Delay, "3");
    const QByteArray text = FileText(path);
    EXPECT_TRUE(text.contains("Delay=3"));
    EXPECT_FALSE(text.contains("delay="));
    EXPECT_EQ(ReadDelay(store), "3");
}

TEST(SettingsStore, ReadersConvertOrFallBackToTheDefault)
{
    struct Case {
        const char* stored;
        bool option1;  // default true
        bool option2;  // default false
    };
    // True and False words match in any case and with blanks around them; numbers read as false
    // for zero and true for anything else; any other text falls back to the key's default, so
    // garbage, an empty value and "Tr" give true for Option1 and false for Option2.
    const Case cases[] = {
        {"True", true, true},   {"false", false, false}, {"FALSE", false, false}, {" true ", true, true},
        {"0", false, false},    {"1", true, true},       {"-1", true, true},      {"0.0", false, false},
        {"2.5", true, true},    {"garbage", true, false}, {"", true, false},      {"Tr", true, false},
    };
    test::TempDir dir;
    SettingsStore store(dir.file("Tarnwick.conf"));
    for (const Case& c : cases) {
        store.Save(setting::Option1, c.stored);
        store.Save(setting::Option2, c.stored);
        EXPECT_EQ(ReadManyToOne(store), c.option1) << c.stored;
        EXPECT_EQ(ReadOneToOne(store), c.option2) << c.stored;
        // OneToOne wins when both are true; None results only when both are false.
        EXPECT_EQ(ReadMode(store), c.option2 ? ConversionMode::OneToOne
                                   : c.option1 ? ConversionMode::ManyToOne
                                               : ConversionMode::None) << c.stored;
    }

    // ShowAgain is read only as a number: "yes" gives false, and " 1 " with blanks gives true.
    const std::pair<const char*, bool> splash[] = {{"0", false}, {"1", true}, {"0.0", false}, {"-2", true},
                                                   {"yes", false}, {" 1 ", true}};
    for (const auto& [stored, suppressed] : splash) {
        store.Save(setting::ShowAgain, stored);
        EXPECT_EQ(ReadSplashSuppressed(store), suppressed) << stored;
    }

    // The tab index must be a whole number below the tab count of 2; "1.0" counts as 1, while 2,
    // -1 and text fall back to 0.
    const std::pair<const char*, int> tabs[] = {{"1", 1}, {"0", 0}, {"1.0", 1}, {"2", 0}, {"-1", 0}, {"one", 0}};
    for (const auto& [stored, index] : tabs) {
        store.Save(setting::TabControl1, stored);
        EXPECT_EQ(ReadSelectedTab(store, 2), index) << stored;
    }

    // Indexes outside 0 to 2 and non-numbers fall back to Replace.
    const std::pair<const char*, ExistingOutput> existing[] = {
        {"0", ExistingOutput::Replace}, {"1", ExistingOutput::KeepBoth}, {"2", ExistingOutput::Skip},
        {"3", ExistingOutput::Replace}, {"-1", ExistingOutput::Replace}, {"skip", ExistingOutput::Replace}};
    for (const auto& [stored, choice] : existing) {
        store.Save(kIfOutputExists.key, stored);
        EXPECT_EQ(static_cast<ExistingOutput>(ReadOption(store, kIfOutputExists)), choice) << stored;
    }

    // Index 0 and out-of-range or non-numeric values give a default SlideSize; 3 and 4 give the
    // sizes shown.
    const std::pair<const char*, SlideSize> slides[] = {
        {"0", {}}, {"3", {1280, 720}}, {"4", {1920, 1080}}, {"5", {}}, {"big", {}}};
    for (const auto& [stored, size] : slides) {
        store.Save(kSlideSize.key, stored);
        EXPECT_EQ(SlideSizeAt(ReadOption(store, kSlideSize)), size) << stored;
    }

    store.Save(setting::Delay, "abc");  // goes back into the box unchanged
    EXPECT_EQ(ReadDelay(store), "abc");
}

TEST(SettingsStore, UnwritableStoreWarnsOnceAndGoesOn)
{
    test::TempDir dir;
    // A regular file where the folder should be: no one can write there,
    // not even root.
    const QString blocker = dir.write("not-a-folder");
    // The path lies under a regular file, so its folder can never be created and every save fails.
    const QString path = blocker + "/Tarnwick.conf";
    WarningCounter::count = 0;
    WarningCounter counter;
    SettingsStore store(path);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i)
        store.Save(setting::Delay, QString::number(i));
    // Five failing saves must finish within 5 s, so a failing write does not stall the session.
    EXPECT_LT(clock.elapsed(), 5000);
    // One warning for five failures: only the first failure is reported.
    EXPECT_EQ(WarningCounter::count, 1);
    EXPECT_EQ(ReadDelay(store), "4");  // the session still has it
    EXPECT_FALSE(QFile::exists(path));
}

// A store whose file can never be written, as a read-only medium gives:
// values live in memory, every write fails.
class ReadOnlyFile : public SettingsFile {
public:
    // Counts Sync calls; FileStatus reports Ok until the first sync and AccessError after it, so
    // the failure shows only once a write has been tried.
    int syncs = 0;
    QString FileName() const override { return QStringLiteral("/read-only/Tarnwick.conf"); }
    QStringList AllKeys() const override { return values_.keys(); }
    QVariant Value(const QString& name) const override { return values_.value(name); }
    void SetValue(const QString& name, const QString& value) override { values_[name] = value; }
    void Remove(const QString& name) override { values_.remove(name); }
    void Sync() override { ++syncs; }
    Status FileStatus() const override { return syncs ? Status::AccessError : Status::Ok; }
    QByteArray FileText() const override { return {}; }

private:
    QMap<QString, QVariant> values_;
};

TEST(SettingsStore, ReadOnlyFileWarnsOnceAndKeepsTheSessionsValues)
{
    auto file = std::make_unique<ReadOnlyFile>();
    ReadOnlyFile* seen = file.get();
    WarningCounter::count = 0;
    WarningCounter counter;
    SettingsStore store(std::move(file));
    EXPECT_EQ(ReadDelay(store), "1");
    for (int i = 0; i < 5; ++i)
        store.Save(setting::Delay, QString::number(i));
    EXPECT_EQ(seen->syncs, 5);  // every change is tried at once
    EXPECT_EQ(WarningCounter::count, 1);
    EXPECT_EQ(ReadDelay(store), "4");
}

TEST(SettingsStore, DamagedFileKeepsWhatCanBeReadAndIsRewrittenWhole)
{
    test::TempDir dir;
    // The text starts with raw bytes, has a line without "=", and ends mid-value with no newline.
    static const char damaged[] = "\x00\x01\xff\xfe junk\n[Glimmerpress]\nOption1=False\n"
                                  "no equals sign here\nOption2=Tr";
    // Giving an explicit length keeps the embedded zero byte, which the C-string constructor would
    // stop at; sizeof minus one drops only the terminator.
    const QString path = dir.write("Tarnwick.conf", QByteArray(damaged, sizeof damaged - 1));
    WarningCounter::count = 0;
    WarningCounter counter;
    SettingsStore store(path);
    EXPECT_FALSE(ReadManyToOne(store));  // readable: kept
    EXPECT_FALSE(ReadOneToOne(store));   // cut off: default
    EXPECT_EQ(ReadDelay(store), "1");
    // The damage is reported once, when the file is loaded.
    EXPECT_EQ(WarningCounter::count, 1);

    // The first save rewrites the whole file from what was read, so the readable Option1 survives
    // and the junk line is gone.
    store.Save(setting::Delay, "2");
    EXPECT_EQ(OnDisk(path, "Delay"), "2");
    EXPECT_EQ(OnDisk(path, "Option1"), "False");
    EXPECT_FALSE(FileText(path).contains("junk"));
}

TEST(SettingsStore, HandWrittenCommasReadBackExactly)
{
    test::TempDir dir;
    // A [General] section holds another Text2 that must not be read; the section name is in lower
    // case, the Text2 line has blanks around "=" and a CRLF ending, and several values hold
    // unquoted commas, which QSettings on its own reads as lists.
    const QString path = dir.write("Tarnwick.conf",
                                   "[General]\nText2=elsewhere\n"
                                   "[glimmerpress]\nText2 = /tmp/Fotos, Urlaub/  \r\n"
                                   "Delay=1,5\nLeft=a ,  b,c\nTop=\"x\", y\n");
    WarningCounter::count = 0;
    WarningCounter counter;
    SettingsStore store(path);
    // Saving another key first (start-up saves Text2 before it reads the
    // delay) must not turn the others into lists.
    store.Save(setting::TabControl1, "1");
    EXPECT_EQ(ReadOutputFolder(store), "/tmp/Fotos, Urlaub/");
    EXPECT_EQ(ReadDelay(store), "1,5");
    EXPECT_EQ(store.Get("left", ""), "a ,  b,c");
    EXPECT_EQ(store.Get("Top", ""), "x,y");  // quoted parts follow the file format's own rules
    EXPECT_EQ(WarningCounter::count, 0);

    // Saving leaves a form that reads back the same, here and in the next run.
    store.Save(setting::Text2, ReadOutputFolder(store));
    // A fresh store on the file reads the saved folder back unchanged.
    EXPECT_EQ(SettingsStore(path).Get(setting::Text2, ""), "/tmp/Fotos, Urlaub/");
}

TEST(SettingsStore, ByteOrderMarkIsNoDamage)
{
    test::TempDir dir;
    // The mark before the section header must neither hide the section nor count as damage.
    const QString path = dir.write("Tarnwick.conf", "\xEF\xBB\xBF[Glimmerpress]\nText2=/tmp/a, b/\nOption1=False\n");
    WarningCounter::count = 0;
    WarningCounter counter;
    SettingsStore store(path);
    EXPECT_EQ(ReadOutputFolder(store), "/tmp/a, b/");
    EXPECT_FALSE(ReadManyToOne(store));
    store.Save(setting::Delay, "2");
    EXPECT_EQ(ReadDelay(SettingsStore(path)), "2");
    EXPECT_EQ(OnDisk(path, "Option1"), "False");
    EXPECT_EQ(WarningCounter::count, 0);

    // A mark in front of a damaged file still tells of the damage.
    const QString damaged = dir.write("damaged.conf", "\xEF\xBB\xBF[Glimmerpress]\nOption1=False\nno equals sign\n");
    SettingsStore other(damaged);
    other.Save(setting::Delay, "2");
    // Only the damaged file adds a warning, which brings the total to 1.
    EXPECT_EQ(WarningCounter::count, 1);
}

TEST(NumericText, AcceptsPlainDecimalNumbersOnly)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Accepted: a leading sign, a bare leading or trailing point, exponents with either case of e,
    // whitespace around the number, and English group separators in their proper places.
    const std::pair<const char*, double> numbers[] = {
        {"1", 1},         {"1.5", 1.5},      {"-2", -2},       {"+3", 3},          {"1.", 1},
        {".5", 0.5},      {"1e3", 1000},     {"2.5E-1", 0.25}, {"  7  ", 7},       {"1,000.5", 1000.5},
        {"\t0\n", 0},     {"-0.0", 0},       {"1E+2", 100},
    };
    for (const auto& [text, value] : numbers) {
        const auto parsed = ParseNumber(text, english);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_DOUBLE_EQ(*parsed, value) << text;
    }
    // Rejected: empty or sign-only text, incomplete exponents, hex, inf and nan, a value too large
    // for a double, and commas that do not stand between whole groups of three digits.
    for (const char* text : {"", " ", ".", "-", "+", "e5", "1e", "1e+", "1.2.3", "1 2", "abc", "1a", "0x10",
                             ",5", "1.5,0", "1,5", "1,50", "1,5000", "inf", "nan", "1e999", "--1", "- 1"})
        EXPECT_FALSE(IsNumeric(text, english)) << text;
}

TEST(NumericText, FollowsTheLocalesSeparatorsAndAlwaysTakesAPoint)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(ParseNumber("1,5", german), 1.5);
    EXPECT_EQ(ParseNumber("1.5", german), 1.5);  // no comma: the point is the decimal point
    EXPECT_EQ(ParseNumber("1.000,5", german), 1000.5);
    EXPECT_EQ(ParseNumber("-2,5e1", german), -25);
    // With the German locale, a comma after a point is rejected.
    EXPECT_FALSE(IsNumeric("1,000.5", german));

    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(ParseNumber("1 000,5", french), 1000.5);
    // The text is built from the locale's own group separator, so the check does not depend on
    // which space character the French locale uses.
    EXPECT_EQ(ParseNumber(QStringLiteral("1") + french.groupSeparator() + "000", french), 1000);
}

}  // namespace
}  // namespace gp
