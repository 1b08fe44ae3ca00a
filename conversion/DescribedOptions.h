#pragma once
// The options of the "Conversion Options" tab that are plain settings, a
// choice from a list or a check box, each described once: its setting key
// and default, its control and the place it takes, and what its value asks
// of the converter. The panel builds, saves and restores their controls
// from here, screen readers get their names from the captions, and the plan
// puts their options on the command line. The mode, the delay and the
// output folder are the design's own controls, with behaviour of their own
// (two keys for one choice, the delay's check, the folder's button).

#include "conversion/RunOptions.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <span>

namespace gp {

// A rectangle of the design in twips, relative to the tab control.
struct DesignPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct OptionDescription {
    // The setting; it stores a choice's index, a check box's True or False.
    QLatin1String key;
    const char* control;  // the control's name: "Combo1", "Check2"
    // A check box's text or the label before a choice, untranslated (the
    // translation context is "Options").
    const char* caption;
    DesignPlace place;
    // A choice's items in the order of their stored index, translated; none
    // for a check box.
    QStringList (*choices)() = nullptr;
    const char* label = nullptr;  // a choice's label: "Label2"
    DesignPlace labelPlace = {};
    int defaultValue = 0;  // a choice's index; 1 or 0 for a check box
    // The mode whose converter gets `arguments` (None: it reaches no
    // command line), and the converter's options for a value.
    ConversionMode mode = ConversionMode::None;
    QStringList (*arguments)(int value) = nullptr;
};

// Every described option, in the tab order of their controls, which come
// after PushButton1.
std::span<const OptionDescription* const> DescribedOptions();

// The ones the run reads by name.
extern const OptionDescription kIfOutputExists;  // Combo1
extern const OptionDescription kSlideSize;       // Combo2

// The caption as the window shows it.
QString CaptionOf(const OptionDescription& option);

// What the options, as they stand, ask of `mode`'s converter, in table
// order.
QStringList ConverterOptions(const RunOptions& options, ConversionMode mode);

ExistingOutput IfOutputExists(const RunOptions& options);

}  // namespace gp
