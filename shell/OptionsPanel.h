#pragma once
// The "Conversion Options" tab: the conversion mode, the delay between
// images, the output folder, the player download button, and the plain
// options built from their descriptions (conversion/DescribedOptions):
// what to do with existing outputs, many to one's slide size ... Every
// change is saved the moment it happens; a conversion run reads the
// controls through RunOptions. The main window hosts it as the second page
// of TabControl1 and connects the two push buttons.

#include "conversion/RunOptions.h"
#include "shell/TabPage.h"

#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gp {

class Dialogs;
class SettingsStore;

class OptionsPanel : public TabPage, public RunOptions {
    Q_OBJECT
public:
    OptionsPanel(SettingsStore& store, Dialogs& dialogs, QWidget* parent = nullptr);

    // Start-up: output folder, delay, the mode buttons and the described
    // options from the store, through the same change handling as the
    // user's edits.
    void Restore();

    // Selects the mode's button, which clears the other; no mode clears both.
    void SetMode(ConversionMode mode);

    ConversionMode Mode() const override;
    QString DelayText() const override;
    QString OutputFolderText() const override;
    QString MovieNameText() const override;
    int Value(const OptionDescription& option) const override;
    void SetOutputFolderText(const QString& text) override;

    QGroupBox* Frame1() const { return frame1_; }
    QRadioButton* Option1() const { return option1_; }
    QLabel* Label1() const { return label1_; }
    QLineEdit* Text1() const { return text1_; }
    QLabel* Label4() const { return label4_; }
    QLineEdit* Text3() const { return text3_; }
    QRadioButton* Option2() const { return option2_; }
    QGroupBox* Frame2() const { return frame2_; }
    QLineEdit* Text2() const { return text2_; }
    QPushButton* PushButton2() const { return pushButton2_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    // A described option's control and a choice's label; nullptr for an
    // option the panel does not show.
    QWidget* ControlOf(const OptionDescription& option) const;
    QLabel* LabelOf(const OptionDescription& option) const;
    QLabel* Label2() const;
    QComboBox* Combo1() const;
    QLabel* Label3() const;
    QComboBox* Combo2() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Connect();
    void SetModeButton(QRadioButton* button, bool selected);
    void SaveMode();
    void SetValue(const OptionDescription& option, int value);

    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void Text1_LostFocus();
    void Text2_Change();
    void Text3_Change();

    SettingsStore& store_;
    Dialogs& dialogs_;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QButtonGroup* mode_ = nullptr;
    // The described options' controls, in the descriptions' order.
    struct Described {
        const OptionDescription* option;
        QWidget* control;
        QLabel* label;  // a choice's
    };
    std::vector<Described> described_;
};

}  // namespace gp
