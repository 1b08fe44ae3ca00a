#pragma once
// What a conversion run reads from the options panel, each value at the step
// that needs it, and the one value the output-folder button writes back.

#include <QString>

namespace gp {

class RunOptions {
public:
    virtual ~RunOptions() = default;
    virtual bool ManyToOneSelected() const = 0;   // Option1
    virtual bool OneToOneSelected() const = 0;    // Option2
    virtual QString DelayText() const = 0;        // Text1
    virtual QString OutputFolderText() const = 0; // Text2
    // Writes Text2 the way typing would, so its change handling saves it.
    virtual void SetOutputFolderText(const QString& text) = 0;
};

}  // namespace gp
