#include "shell/FitToText.h"

#include "conversion/DescribedOptions.h"
#include "shell/OptionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace gp {

namespace {

// What the control needs for its text in its font and style (a style sheet
// gives buttons and boxes padding of their own).
QSize Needed(QWidget& widget)
{
    widget.ensurePolished();
    return widget.sizeHint();
}

void GrowToText(QWidget& widget)
{
    const QSize needed = Needed(widget);
    widget.resize(std::max(widget.width(), needed.width()), std::max(widget.height(), needed.height()));
}

int Right(const QWidget& widget) { return widget.x() + widget.width(); }

// Moves `widget` right to keep `gap` after `edge`, never left of where it is.
void KeepAfter(QWidget& widget, int edge, int gap) { widget.move(std::max(widget.x(), edge + gap), widget.y()); }

}  // namespace

void FitOptionsToText(OptionsPanel& options)
{
    // Its width follows the window; a taller script may need more height.
    GrowToText(*options.PushButton1());
    GrowToText(*options.Option1());
    GrowToText(*options.Option2());

    // The delay and the movie name share a column.
    const int delayGap = options.Text1()->x() - Right(*options.Label1());
    GrowToText(*options.Label1());
    GrowToText(*options.Label4());
    const int names = std::max(Right(*options.Label1()), Right(*options.Label4()));
    KeepAfter(*options.Text1(), names, delayGap);
    KeepAfter(*options.Text3(), names, delayGap);

    const int comboGap = options.Combo1()->x() - Right(*options.Label2());
    GrowToText(*options.Label2());
    GrowToText(*options.Label3());
    const int labels = std::max(Right(*options.Label2()), Right(*options.Label3()));
    for (QComboBox* combo : {options.Combo1(), options.Combo2()}) {
        KeepAfter(*combo, labels, comboGap);
        GrowToText(*combo);
    }
    for (const OptionDescription* option : DescribedOptions())
        if (auto* box = qobject_cast<QCheckBox*>(options.ControlOf(*option)))
            GrowToText(*box);
}

}  // namespace gp
