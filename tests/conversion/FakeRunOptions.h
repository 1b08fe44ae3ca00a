#pragma once
// The options panel as a conversion run and the output-folder button see it.

#include "conversion/RunOptions.h"

#include <QStringList>

namespace gp::test {

class FakeRunOptions : public RunOptions {
public:
    ConversionMode mode = ConversionMode::None;
    QString delay = QStringLiteral("1");
    QString outputFolder;
    ExistingOutput ifExists = ExistingOutput::Replace;
    SlideSize slides;
    QStringList outputFolderWrites;  // every SetOutputFolderText, in order

    ConversionMode Mode() const override { return mode; }
    QString DelayText() const override { return delay; }
    QString OutputFolderText() const override { return outputFolder; }
    ExistingOutput IfOutputExists() const override { return ifExists; }
    SlideSize Slides() const override { return slides; }
    void SetOutputFolderText(const QString& text) override
    {
        outputFolder = text;
        outputFolderWrites << text;
    }
};

}  // namespace gp::test
