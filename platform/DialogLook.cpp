#include "platform/DialogLook.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleFactory>

#include <algorithm>

namespace gp {

namespace {

class CaptionOnlyButtons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The widest a message box grows; wider text is wrapped anywhere. Mirrors
// the limit QMessageBox itself applies.
int WidestBox(const QWidget& box)
{
    const QScreen* screen = box.screen();
    const int width = screen ? screen->availableGeometry().width() : 1024;
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// The icon, the margins and the spacing beside the text.
constexpr int kBesideText = 120;

}  // namespace

void UseOwnDialogLook(QApplication& app)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A fresh copy of the style in use (the desktop's choice) underneath.
    app.setStyle(new CaptionOnlyButtons(QStyleFactory::create(QApplication::style()->name())));
}

void MakeMessageReadable(QMessageBox& box, const QString& plainText)
{
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    box.ensurePolished();  // the skin's font reaches the label
    // Wrapping may break an address at any slash, so a line that fits the
    // screen is kept whole by making the text at least that wide.
    const QFontMetrics metrics(label->font());
    int widest = 0;
    const QString words = plainText.isEmpty() ? label->text() : plainText;
    for (const QString& line : words.split(QRegularExpression(QStringLiteral("[\r\n]"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(std::min(widest + 2, WidestBox(box) - kBesideText));
}

}  // namespace gp
