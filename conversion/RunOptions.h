#pragma once
// What a conversion run reads from the options panel, each value at the step
// that needs it, and the one value the output-folder button writes back.
// The tab's plain options are read through their descriptions
// (conversion/DescribedOptions).

#include <QString>

namespace gp {

// Option1 and Option2 as one value; both clear (a hand-edited settings
// file can say so) is no mode: a run then converts nothing.
enum class ConversionMode { None, ManyToOne, OneToOne };

// What a run does with an output name that a file holds already.
enum class ExistingOutput {
    Replace,   // write over it
    KeepBoth,  // write the new movie as "name-2.swf" (or -3 ...)
    Skip,      // convert nothing for it
};

struct OptionDescription;

class RunOptions {
public:
    virtual ~RunOptions() = default;
    virtual ConversionMode Mode() const = 0;       // Option1 / Option2
    virtual QString DelayText() const = 0;         // Text1
    virtual QString OutputFolderText() const = 0;  // Text2
    virtual QString MovieNameText() const = 0;     // Text3, many to one's movie
    // The value a described option's control holds now: a choice's index,
    // 1 or 0 for a check box.
    virtual int Value(const OptionDescription& option) const = 0;
    // Writes Text2 the way typing would, so its change handling saves it.
    virtual void SetOutputFolderText(const QString& text) = 0;
};

}  // namespace gp
