/*
 * Turns the stored texts of the settings into the values the window and the options tab use; each
 * reader falls back to its default when the key is absent or its text does not convert.
 */
#include "shell/SettingKeys.h"

#include "conversion/MovieName.h"
#include "conversion/NumericText.h"
#include "platform/PathUtils.h"
#include "shell/SettingsStore.h"

#include <cmath>

namespace gp {

namespace {

bool ReadTruth(const SettingsStore& store, const QString& key, bool fallback)
{
    // The fallback is passed as "1" or "0" so an absent key converts to it; a text ToTruth rejects
    // also yields the fallback.
    return ToTruth(store.Get(key, fallback ? QStringLiteral("1") : QStringLiteral("0"))).value_or(fallback);
}

// A number rounded to the nearest index below `count`, else `fallback`.
int ReadIndex(const SettingsStore& store, QLatin1String key, int count, int fallback = 0)
{
    const auto number = ParseNumber(store.Get(key, QString::number(fallback)));
    if (!number)
        return fallback;
    // Example: "2.5" reads as 2 and "3.5" as 4; "-0.4" rounds to minus zero, which passes the test
    // and gives 0.
    const double index = std::nearbyint(*number);  // halves go to the even neighbour
    return index >= 0 && index < count ? static_cast<int>(index) : fallback;
}

}  // namespace

QString TruthText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> ToTruth(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Any other text that parses as a number counts, so "2" is true and "0" false.
    if (const auto number = ParseNumber(text))
        return *number != 0;
    return std::nullopt;
}

QString ReadOutputFolder(const SettingsStore& store) { return store.Get(setting::Text2, GetDesktopFolder()); }

QString ReadDelay(const SettingsStore& store) { return store.Get(setting::Delay, QStringLiteral("1")); }
QString ReadMovieName(const SettingsStore& store)
{
    return store.Get(setting::MovieName, QString::fromLatin1(kDefaultMovieName));
}

bool ReadManyToOne(const SettingsStore& store) { return ReadTruth(store, setting::Option1, true); }

bool ReadOneToOne(const SettingsStore& store) { return ReadTruth(store, setting::Option2, false); }

ConversionMode ReadMode(const SettingsStore& store)
{
    if (ReadOneToOne(store))
        return ConversionMode::OneToOne;
    return ReadManyToOne(store) ? ConversionMode::ManyToOne : ConversionMode::None;
}

int ReadSelectedTab(const SettingsStore& store, int tabCount) { return ReadIndex(store, setting::TabControl1, tabCount); }

int ReadOption(const SettingsStore& store, const OptionDescription& option)
{
    if (!option.choices)
        return ReadTruth(store, option.key, option.defaultValue != 0) ? 1 : 0;
    // A choice's index must lie below its number of choices: with three choices, a stored "3"
    // gives the option's default.
    return ReadIndex(store, option.key, static_cast<int>(option.choices().size()), option.defaultValue);
}

QString OptionText(const OptionDescription& option, int value)
{
    return option.choices ? QString::number(value) : TruthText(value != 0);
}

bool ReadSplashSuppressed(const SettingsStore& store)
{
    // A text that is not a number reads as 0, so a word such as "yes" does not suppress the
    // splash.
    return ParseNumber(store.Get(setting::ShowAgain, QStringLiteral("0"))).value_or(0.0) != 0.0;
}

}  // namespace gp
