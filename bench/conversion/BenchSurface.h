#pragma once
// The options panel and message boxes as the conversion benchmarks need
// them: a fixed mode and folder, and no window that waits for a person.

#include "conversion/DescribedOptions.h"
#include "conversion/RunOptions.h"
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

class FixedOptions : public gp::RunOptions {
public:
    FixedOptions(bool manyToOne, QString folder) : manyToOne_(manyToOne), folder_(std::move(folder)) {}
    gp::ConversionMode Mode() const override
    {
        return manyToOne_ ? gp::ConversionMode::ManyToOne : gp::ConversionMode::OneToOne;
    }
    QString DelayText() const override { return QStringLiteral("1"); }
    QString MovieNameText() const override { return QStringLiteral("output"); }
    QString OutputFolderText() const override { return folder_; }
    int Value(const gp::OptionDescription& option) const override { return option.defaultValue; }
    void SetOutputFolderText(const QString& text) override { folder_ = text; }

private:
    bool manyToOne_;
    QString folder_;
};

// Answers nothing; remembers the last message to check how the run ended.
class QuietDialogs : public gp::Dialogs {
public:
    QString last;
    std::function<void()> onMessage = [] {};  // e.g. to stop a clock
    void ShowMessage(const QString& text, const QString&, gp::MessageIcon) override
    {
        onMessage();
        last = text;
    }
    bool AskYesNo(const QString&, const QString&) override { return false; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&) override { return {}; }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
};

}  // namespace bench
