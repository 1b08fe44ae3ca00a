#pragma once
// The options panel as a conversion run and the output-folder button see it.

#include "conversion/DescribedOptions.h"
#include "conversion/RunOptions.h"
#include "conversion/SlideSize.h"

#include <QHash>
#include <QStringList>

namespace gp::test {

class FakeRunOptions : public RunOptions {
public:
    ConversionMode mode = ConversionMode::None;
    QString delay = QStringLiteral("1");
    QString outputFolder;
    QString movieName = QStringLiteral("output");
    ExistingOutput ifExists = ExistingOutput::Replace;
    SlideSize slides;
    QHash<QString, int> values;      // the other described options by key; else their default
    QStringList outputFolderWrites;  // every SetOutputFolderText, in order

    ConversionMode Mode() const override { return mode; }
    QString DelayText() const override { return delay; }
    QString OutputFolderText() const override { return outputFolder; }
    QString MovieNameText() const override { return movieName; }
    int Value(const OptionDescription& option) const override
    {
        if (&option == &kIfOutputExists)
            return static_cast<int>(ifExists);
        if (&option == &kSlideSize)
            return static_cast<int>(SlideSizeChoices().indexOf(slides));
        return values.value(option.key, option.defaultValue);
    }
    void SetOutputFolderText(const QString& text) override
    {
        outputFolder = text;
        outputFolderWrites << text;
    }
};

}  // namespace gp::test
