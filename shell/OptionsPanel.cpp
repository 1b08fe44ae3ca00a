#include "shell/OptionsPanel.h"

#include "platform/Dialogs.h"
#include "conversion/DescribedOptions.h"
#include "conversion/NumericText.h"
#include "shell/SettingKeys.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gp {

namespace {

// The height of the movie name's row in Frame1, in twips; the described
// options' places (conversion/DescribedOptions) are below it already.
constexpr double kMovieNameRow = 480;

template <typename W>
W* Make(QWidget* parent, const char* name, const QString& caption = {})
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    if constexpr (std::is_same_v<W, QGroupBox>)
        widget->setTitle(caption);
    else if constexpr (!std::is_same_v<W, QLineEdit> && !std::is_same_v<W, QComboBox>)
        widget->setText(caption);
    return widget;
}

// Frames, option buttons and the label were designed on white. The frames
// fill their area; the buttons and the label are see-through on them. Black
// text goes with the white: a dark desktop's light text would vanish on it.
void PaintWhite(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(qobject_cast<QGroupBox*>(widget) != nullptr);
}

}  // namespace

OptionsPanel::OptionsPanel(SettingsStore& store, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), store_(store), dialogs_(dialogs)
{
    Build();
    Connect();
}

void OptionsPanel::Build()
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(9.75);
    setFont(font);

    // Created in tab order.
    //: The frame around the choice of mode: all files into one movie, or one movie per file.
    frame1_ = Make<QGroupBox>(this, "Frame1", QCoreApplication::translate("Options", "Many To One vs. One To One"));
    option1_ = Make<QRadioButton>(
        frame1_, "Option1",
        QCoreApplication::translate("Options", "Convert many GIF files to one animated SWF file (many to one)"));
    label1_ =
        Make<QLabel>(frame1_, "Label1", QCoreApplication::translate("Options", "Delay between images (in seconds):"));
    text1_ = Make<QLineEdit>(frame1_, "Text1");
    //: The label of the many-to-one movie's name (without ".swf").
    label4_ = Make<QLabel>(frame1_, "Label4", QCoreApplication::translate("Options", "Movie name:"));
    text3_ = Make<QLineEdit>(frame1_, "Text3");
    label4_->setBuddy(text3_);
    option2_ = Make<QRadioButton>(
        frame1_, "Option2",
        QCoreApplication::translate("Options", "Convert each GIF file into a SWF file (one to one)"));
    frame2_ = Make<QGroupBox>(this, "Frame2", QCoreApplication::translate("Options", "Save Results To This Folder"));
    text2_ = Make<QLineEdit>(frame2_, "Text2");
    pushButton2_ = Make<QPushButton>(frame2_, "PushButton2", QStringLiteral("..."));
    pushButton1_ = Make<QPushButton>(
        this, "PushButton1",
        QCoreApplication::translate("Options", "Download \"Flash Movie Player\" To View SWF File Results"));
    for (const OptionDescription* option : DescribedOptions()) {
        Described d{option, nullptr, nullptr};
        if (option->choices) {
            d.label = Make<QLabel>(this, option->label, CaptionOf(*option));
            auto* combo = Make<QComboBox>(this, option->control);
            combo->addItems(option->choices());
            d.label->setBuddy(combo);
            d.control = combo;
            const DesignPlace& at = option->labelPlace;
            Place(*d.label, at.left, at.top, at.width, at.height);
        } else {
            d.control = Make<QCheckBox>(this, option->control, CaptionOf(*option));
        }
        const DesignPlace& at = option->place;
        Place(*d.control, at.left, at.top, at.width, at.height);
        described_.push_back(d);
    }

    // The movie's name takes a row under the delay; what follows moves
    // down by that row.
    Place(*frame1_, 240, 480, 7080, 1530 + kMovieNameRow);
    option1_->setGeometry(DesignRect(240, 300, 6375, 255));
    label1_->setGeometry(DesignRect(600, 700, 3345, 270));
    text1_->setGeometry(DesignRect(4080, 650, 735, 390));
    label4_->setGeometry(DesignRect(600, 700 + kMovieNameRow, 3345, 270));
    text3_->setGeometry(DesignRect(4080, 650 + kMovieNameRow, 2400, 390));
    option2_->setGeometry(DesignRect(240, 1100 + kMovieNameRow, 5415, 270));
    Place(*frame2_, 240, 2070 + kMovieNameRow, 7080, 850);
    text2_->setGeometry(DesignRect(240, 300, 5775, 390));
    pushButton2_->setGeometry(DesignRect(6120, 300, 705, 390));
    Place(*pushButton1_, 240, 3060 + kMovieNameRow, 7065, 390);

    for (QWidget* widget : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(frame2_),
                            static_cast<QWidget*>(option1_), static_cast<QWidget*>(option2_),
                            static_cast<QWidget*>(label1_), static_cast<QWidget*>(label4_)})
        PaintWhite(widget);

    // One exclusive group; SetModeButton lifts the exclusivity to clear both.
    mode_ = new QButtonGroup(this);
    mode_->addButton(option1_);
    mode_->addButton(option2_);
}

void OptionsPanel::Connect()
{
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option1_Click();
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option2_Click();
    });
    connect(text1_, &QLineEdit::textChanged, this, &OptionsPanel::Text1_Change);
    connect(text2_, &QLineEdit::textChanged, this, &OptionsPanel::Text2_Change);
    connect(text3_, &QLineEdit::textChanged, this, &OptionsPanel::Text3_Change);
    // A described option is saved the moment it changes.
    for (const Described& d : described_) {
        const auto save = [this, option = d.option](int value) {
            store_.Save(option->key, OptionText(*option, value));
        };
        if (auto* combo = qobject_cast<QComboBox*>(d.control))
            connect(combo, &QComboBox::currentIndexChanged, this, save);
        else
            connect(static_cast<QCheckBox*>(d.control), &QCheckBox::toggled, this, save);
    }
    text1_->installEventFilter(this);
}

void OptionsPanel::Restore()
{
    text2_->setText(ReadOutputFolder(store_));
    text1_->setText(ReadDelay(store_));
    text3_->setText(ReadMovieName(store_));
    SetMode(ReadMode(store_));
    for (const Described& d : described_)
        SetValue(*d.option, ReadOption(store_, *d.option));
}

void OptionsPanel::SetValue(const OptionDescription& option, int value)
{
    if (auto* combo = qobject_cast<QComboBox*>(ControlOf(option)))
        combo->setCurrentIndex(value);
    else if (auto* box = qobject_cast<QCheckBox*>(ControlOf(option)))
        box->setChecked(value != 0);
}

int OptionsPanel::Value(const OptionDescription& option) const
{
    if (const auto* combo = qobject_cast<const QComboBox*>(ControlOf(option)))
        return combo->currentIndex();
    if (const auto* box = qobject_cast<const QCheckBox*>(ControlOf(option)))
        return box->isChecked() ? 1 : 0;
    return option.defaultValue;
}

QWidget* OptionsPanel::ControlOf(const OptionDescription& option) const
{
    for (const Described& d : described_)
        if (d.option == &option)
            return d.control;
    return nullptr;
}

QLabel* OptionsPanel::LabelOf(const OptionDescription& option) const
{
    for (const Described& d : described_)
        if (d.option == &option)
            return d.label;
    return nullptr;
}

QLabel* OptionsPanel::Label2() const { return LabelOf(kIfOutputExists); }
QComboBox* OptionsPanel::Combo1() const { return static_cast<QComboBox*>(ControlOf(kIfOutputExists)); }
QLabel* OptionsPanel::Label3() const { return LabelOf(kSlideSize); }
QComboBox* OptionsPanel::Combo2() const { return static_cast<QComboBox*>(ControlOf(kSlideSize)); }

void OptionsPanel::SetMode(ConversionMode mode)
{
    SetModeButton(option1_, mode == ConversionMode::ManyToOne);
    SetModeButton(option2_, mode == ConversionMode::OneToOne);
}

void OptionsPanel::SetModeButton(QRadioButton* button, bool selected)
{
    if (selected) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its checked button.
    mode_->setExclusive(false);
    button->setChecked(false);
    mode_->setExclusive(true);
}

ConversionMode OptionsPanel::Mode() const
{
    if (option1_->isChecked())
        return ConversionMode::ManyToOne;
    return option2_->isChecked() ? ConversionMode::OneToOne : ConversionMode::None;
}

QString OptionsPanel::DelayText() const { return text1_->text(); }
QString OptionsPanel::MovieNameText() const { return text3_->text(); }
QString OptionsPanel::OutputFolderText() const { return text2_->text(); }
void OptionsPanel::SetOutputFolderText(const QString& text) { text2_->setText(text); }

// The check runs when the focus goes to another control of this window
// (Tab, a click, a shortcut), not when the window loses activation or a
// popup opens: the message box itself takes the focus, and checking then
// would show the box again and again.
bool OptionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* next = QApplication::focusWidget();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && next && next != text1_
            && next->window() == text1_->window())
            // After the focus change has finished, not inside it.
            QMetaObject::invokeMethod(this, &OptionsPanel::Text1_LostFocus, Qt::QueuedConnection);
    }
    return TabPage::eventFilter(watched, event);
}

void OptionsPanel::SaveMode()
{
    store_.Save(setting::Option1, TruthText(option1_->isChecked()));
    store_.Save(setting::Option2, TruthText(option2_->isChecked()));
}

void OptionsPanel::Option1_Click() { SaveMode(); }
void OptionsPanel::Option2_Click() { SaveMode(); }
void OptionsPanel::Text1_Change() { store_.Save(setting::Delay, text1_->text()); }
void OptionsPanel::Text2_Change() { store_.Save(setting::Text2, text2_->text()); }
void OptionsPanel::Text3_Change() { store_.Save(setting::MovieName, text3_->text()); }

void OptionsPanel::Text1_LostFocus()
{
    if (IsNumeric(text1_->text()))
        return;
    //: Shown when the delay box is left with a text that is not a number.
    dialogs_.ShowMessage(QCoreApplication::translate("Options", "Must be numeric entry."), AppTitle(),
                         MessageIcon::Warning);
    // The closed box may leave no window active; the focus is only real in an active one.
    text1_->activateWindow();
    text1_->setFocus(Qt::OtherFocusReason);
}

}  // namespace gp
