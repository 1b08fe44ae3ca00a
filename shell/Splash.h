#pragma once
// The splash window: the first picture of "Splash" beside the program, held
// for a few seconds before the main window shows, with a check box that
// switches it off for later starts.

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace gp {

class Splash : public QWidget {
public:
    explicit Splash(QWidget* parent = nullptr);

    // Loads the picture into Image1 and sizes the window to it plus 300
    // twips of height, with Check1 near the bottom. False when the file is
    // not a loadable picture.
    bool Load(const QString& imagePath);

    // Runs on every click of Check1 with its state: 0 not ticked, 1 ticked.
    std::function<void(int)> Check1_Click;

    QLabel* Image1;
    QCheckBox* Check1;

protected:
    void paintEvent(QPaintEvent* event) override;  // the one-line frame
};

struct SplashEnvironment {
    QString applicationFolder;
    double showAgain = 0;                      // "ShowAgain" read as a number
    std::function<void(int)> saveShowAgain;    // writes "ShowAgain"
    std::function<void(double)> wait;          // WaitSeconds, faked in tests
};

// The picture the splash would show: the first ordinary file of "Splash" by
// name; empty text when the folder holds none.
QString SplashImagePath(const QString& applicationFolder);

// Shows the splash when due (ShowAgain 0 and a loadable picture), centred,
// waits 4 seconds (0.4 in a development run) and hides it. Returns whether
// it showed. `splash` stays alive, hidden, until the program ends.
bool SplashShow(Splash& splash, const SplashEnvironment& env);

}  // namespace gp
