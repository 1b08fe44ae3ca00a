#pragma once
// Every setting the program keeps: its key, what a reader gets when the key
// is absent or its text does not convert, and the conversion. Values are
// stored as text; truth values as the words True and False.

#include "conversion/DescribedOptions.h"
#include "conversion/RunOptions.h"

#include <QLatin1String>
#include <QString>

#include <optional>

namespace gp {

class SettingsStore;

namespace setting {
inline constexpr QLatin1String Text2("Text2");              // output folder, text as typed
inline constexpr QLatin1String Delay("Delay");              // delay box, text as typed
inline constexpr QLatin1String MovieName("MovieName");      // many to one's movie name, as typed
inline constexpr QLatin1String Option1("Option1");          // many to one: True / False
inline constexpr QLatin1String Option2("Option2");          // one to one: True / False
inline constexpr QLatin1String TabControl1("TabControl1");  // front tab, 0-based index
inline constexpr QLatin1String ShowAgain("ShowAgain");      // splash check box: 0 or 1
// The keys of the tab's plain options (Combo1 ...) are in their
// descriptions, conversion/DescribedOptions.
// The window placement in twips, written at shut-down and never read.
inline constexpr QLatin1String Left("Left");
inline constexpr QLatin1String Top("Top");
inline constexpr QLatin1String Width("Width");
inline constexpr QLatin1String Height("Height");
}  // namespace setting

QString TruthText(bool value);  // "True" or "False"

// True and False in any letter case, or any number (0 is false).
std::optional<bool> ToTruth(const QString& text);

QString ReadOutputFolder(const SettingsStore& store);  // default: the desktop folder
QString ReadDelay(const SettingsStore& store);         // default "1"
QString ReadMovieName(const SettingsStore& store);     // default "output"
bool ReadManyToOne(const SettingsStore& store);        // default "1": true
bool ReadOneToOne(const SettingsStore& store);         // default "0": false
// A number rounded to the nearest tab; default "0", also for an index
// outside 0 to tabCount - 1.
int ReadSelectedTab(const SettingsStore& store, int tabCount);
// Both mode keys as one mode: Option2 wins when both are set, as it is
// restored last; neither set is no mode.
ConversionMode ReadMode(const SettingsStore& store);
// A described option's value: a choice's index read as ReadSelectedTab
// reads a tab, a check box's truth; the option's default when the key is
// missing or its text does not read.
int ReadOption(const SettingsStore& store, const OptionDescription& option);
// The text that stores `value`: a choice's index, True or False.
QString OptionText(const OptionDescription& option, int value);
// Any number but 0 suppresses the splash; default "0".
bool ReadSplashSuppressed(const SettingsStore& store);

}  // namespace gp
