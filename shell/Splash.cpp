/*
 * Builds the frameless, always-on-top splash window and decides at start-up whether to show it.
 * SplashShow checks the stored ShowAgain number, takes the first ordinary file of the Splash
 * folder and loads it through Load, which sizes the window to the picture plus a strip for the
 * check box. It then shows and centres the window, waits, and hides it. Clicks on Check1 reach the
 * caller only through Check1_Click, which SplashShow fills from saveShowAgain.
 */
#include "shell/Splash.h"

#include "filelist/FolderScan.h"
#include "platform/AppInfo.h"
#include "platform/CenterWindow.h"
#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/ScreenTwips.h"
#include "shell/WaitSeconds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace gp {

namespace {
// Design sizes in twips; they become pixels only when Load runs, at the screen's DPI.
constexpr double kExtraHeightTwips = 300;
constexpr double kCheckLeftTwips = 120;
constexpr double kCheckWidthTwips = 4215;
constexpr double kCheckHeightTwips = 375;
constexpr double kCheckBottomGapTwips = 20;
}  // namespace

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Image1(new QLabel(this)),
      Check1(new QCheckBox(QCoreApplication::translate("Splash", "Hide this at next startup"), this))
{
    setObjectName(QStringLiteral("Splash"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Check1->setObjectName(QStringLiteral("Check1"));
    // Check1_Click is empty until SplashShow sets it, so a click before then is dropped rather
    // than calling an empty function.
    connect(Check1, &QCheckBox::clicked, this, [this](bool ticked) {
        if (Check1_Click)
            Check1_Click(ticked ? 1 : 0);
    });
}

bool Splash::Load(const QString& imagePath)
{
    const QPixmap picture(imagePath);
    if (picture.isNull())
        return false;
    Image1->setPixmap(picture);
    Image1->setGeometry(0, 0, picture.width(), picture.height());
    const int w = picture.width();
    const int h = picture.height() + TwipsToPixels(kExtraHeightTwips);
    setFixedSize(w, h);
    const int checkHeight = TwipsToPixels(kCheckHeightTwips);
    // For example, if TwipsToPixels gave 20 for 300, 25 for 375 and 1 for 20, a 400 by 200 picture
    // makes a 400 by 220 window with the box's top at 220 - 25 - 1 = 194. The box's width is
    // capped at the picture's width.
    Check1->setGeometry(TwipsToPixels(kCheckLeftTwips), h - checkHeight - TwipsToPixels(kCheckBottomGapTwips),
                        std::min(TwipsToPixels(kCheckWidthTwips), w), checkHeight);
    return true;
}

void Splash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Shrunk by one pixel on the right and bottom so those edges of the one-pixel frame fall
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QString SplashImagePath(const QString& applicationFolder)
{
    // When the folder holds no ordinary file, FirstOrdinaryFile contributes nothing and the result
    // ends in the separator, which SplashShow tests for.
    const QString folder = JoinPath(applicationFolder, QStringLiteral("Splash")) + Separator();
    return folder + FirstOrdinaryFile(folder);
}

bool SplashShow(Splash& splash, const SplashEnvironment& env)
{
    // Any stored value other than 0 means the user asked not to see the splash.
    if (env.showAgain != 0)
        return false;
    const QString image = SplashImagePath(env.applicationFolder);
    // The trailing separator catches the empty folder first; then existence, then whether the file
    // loads as a picture.
    if (image.endsWith(Separator()) || !FileExists(image) || !splash.Load(image))
        return false;
    splash.setWindowTitle(AppTitle());
    // Set before show so a tick made during the wait is stored.
    splash.Check1_Click = env.saveShowAgain;
    splash.show();
    CenterWindow(splash);
    const double seconds = IsDevelopmentRun() ? 0.4 : 4.0;
    if (env.wait)
        env.wait(seconds);
    else
        WaitSeconds(seconds);
    // Hidden, not destroyed; the caller owns the widget.
    splash.hide();
    return true;
}

}  // namespace gp
