#pragma once
// The options panel as a conversion run and the output-folder button see it.

#include "conversion/RunOptions.h"

#include <QStringList>

namespace gp::test {

class FakeRunOptions : public RunOptions {
public:
    bool manyToOne = false;
    bool oneToOne = false;
    QString delay = QStringLiteral("1");
    QString outputFolder;
    QStringList outputFolderWrites;  // every SetOutputFolderText, in order

    bool ManyToOneSelected() const override { return manyToOne; }
    bool OneToOneSelected() const override { return oneToOne; }
    QString DelayText() const override { return delay; }
    QString OutputFolderText() const override { return outputFolder; }
    void SetOutputFolderText(const QString& text) override
    {
        outputFolder = text;
        outputFolderWrites << text;
    }
};

}  // namespace gp::test
