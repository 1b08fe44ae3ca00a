#include "shell/Form1.h"

#include "commands/CommandBars.h"
#include "conversion/OutputFolderChoice.h"
#include "conversion/PlayerSearch.h"
#include "filelist/AddFiles.h"
#include "filelist/AddFolder.h"
#include "filelist/DropIntake.h"
#include "filelist/ListView.h"
#include "filelist/Samples.h"
#include "platform/AppInfo.h"
#include "platform/CenterWindow.h"
#include "platform/CursorFile.h"
#include "platform/DesktopNotification.h"
#include "platform/EndProgram.h"
#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/ScreenTwips.h"
#include "platform/StartedProgram.h"
#include "shell/AccessibleNames.h"
#include "shell/FitToText.h"
#include "shell/OptionsPanel.h"
#include "shell/SettingKeys.h"
#include "shell/SettingsStore.h"
#include "shell/Skin.h"
#include "shell/TabControl.h"
#include "shell/WindowLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <cmath>

namespace gp {

namespace {

constexpr double kDesignClientWidth = 8625;
constexpr double kDesignClientHeight = 8040;
constexpr double kBandTwips = 1600;  // the tab control's top: menu bar and toolbar sit above
constexpr double kBandGapTwips = 45;  // space kept under a band taller than its design height
// ProgressBar1 shows fractions: its range is 0..10000 for 0..100 %.
constexpr int kProgressScale = 100;

int Px(double twips) { return TwipsToPixels(twips); }

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/app/app-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

Form1::Form1(Form1Environment env)
    : env_(std::move(env)),
      listView_(new ListView(list_)),
      options_(new OptionsPanel(env_.store, env_.dialogs)),
      tabs_(nullptr),
      progress_(nullptr),
      hover_(pointer_),
      dispatch_(*this, env_.dialogs, env_.desktop, env_.applicationFolder),
      run_(list_, *options_,
           RunSurface{pointer_, env_.dialogs, [this](double p) { SetProgress(p); },
                      [this](const QString& text) { SetProgressText(text); },
                      [this](const QString& result, const QString& details) { Announce(result, details); }},
           env_.applicationFolder)
{
    run_.SetControl(&runControl_);
    // For measuring: how many converters one to one runs at once.
    if (const int jobs = qEnvironmentVariableIntValue("GLIMMERPRESS_JOBS"); jobs > 0)
        run_.SetMaxConverters(jobs);
    setObjectName(QStringLiteral("Form1"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);
    tabs_ = new TabControl(*listView_, *options_, env_.store, client);
    progress_ = new QProgressBar(client);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100 * kProgressScale);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setAlignment(Qt::AlignCenter);
    progress_->setGeometry(Px(120), Px(5880), Px(6360), Px(405));
    resize(Px(kDesignClientWidth), Px(kDesignClientHeight));

    pointer_.SetApply([this](gp::Pointer p) { windowPointer_.Apply(p); });
    reorderView_ = std::make_unique<ListViewReorder>(*listView_, env_.applicationFolder);
    reorder_ = std::make_unique<ListReorder>(list_, *reorderView_, pointer_);
    WireList();
    WatchHover();
    connect(options_->PushButton1(), &QPushButton::clicked, this,
            [this] { PushButton1_Click(env_.desktop, env_.dialogs); });
    connect(options_->PushButton2(), &QPushButton::clicked, this,
            [this] { PushButton2_Click(env_.dialogs, *options_); });
    NameControls(*this);
}

// The controls point into members (ListView1's model observes the queue and
// a pending relayout reads it, the reorder helpers use ListView1), and
// members die before QWidget's destructor would delete the children. So the
// controls go first, while everything they point at still lives.
Form1::~Form1()
{
    reorder_.reset();
    reorderView_.reset();
    delete takeCentralWidget();
}

void Form1::Form_Load()
{
    ApplySkin(*this, env_.applicationFolder);
    CenterWindow(*this);
    setWindowTitle(AppTitle());
    setWindowIcon(ApplicationIcon());
    const QString hand = JoinPath(env_.applicationFolder, QStringLiteral("HAND-M.CUR"));
    if (FileExists(hand))
        windowPointer_.SetHand(LoadCursor(hand));
    MaybeVisitHomePage(env_.desktop, env_.random);
    SplashShow(splash_, {env_.applicationFolder, ReadSplashSuppressed(env_.store) ? 1.0 : 0.0,
                         [this](int state) { env_.store.Save(setting::ShowAgain, QString::number(state)); },
                         env_.splashWait});
    listView_->SetColumnWidthTwips(3000);
    columnAdded_ = true;
    options_->Restore();
    // After the skin: its padding and fonts are part of what a caption needs.
    FitOptionsToText(*options_);
    tabs_->Restore();
    CreateToolbar();
    CreateMenu();
}

void Form1::CreateToolbar()
{
    toolbar_ = gp::CreateToolbar(*this, [this](QAction* a) { CommandBars_Execute(a); });
    NameToolbar(*toolbar_);
    runControl_.onRunsChanged = [this](int runs) { ShowStop(*toolbar_, runs > 0); };
    // Captions in some languages are longer than the design's: the window
    // then grows, about its centre, until every button shows, Stop too.
    ShowStop(*toolbar_, true);
    const int needed = toolbar_->sizeHint().width();
    ShowStop(*toolbar_, false);
    if (needed > width())
        setGeometry(x() - (needed - width()) / 2, y(), needed, height());
}
void Form1::CreateMenu() { gp::CreateMenu(*this, [this](QAction* a) { CommandBars_Execute(a); }); }

void Form1::CommandBars_Execute(QAction* control) { dispatch_.Execute(CommandIdOf(control)); }

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    // The menu bar and toolbar may need more than their design band; the
    // controls below then move down and the tab control gives up the height.
    const QPoint clientOrigin = centralWidget()->pos();
    const double extra = std::max(0.0, PixelsToTwips(clientOrigin.y()) - kBandTwips + kBandGapTwips);
    LayoutInput in;
    in.innerWidth = PixelsToTwips(width());
    in.innerHeight = PixelsToTwips(height()) - extra;
    in.hasColumn = columnAdded_;
    in.text2Left = PixelsToTwips(options_->Text2()->x());
    const WindowLayout l = ComputeWindowLayout(in);

    const auto top = [&](double twips) { return Px(twips + extra) - clientOrigin.y(); };
    tabs_->setGeometry(Px(120), top(l.tabTop), Px(l.tabWidth), Px(l.tabHeight));
    listView_->resize(Px(l.listWidth), Px(l.listHeight));
    options_->Frame1()->resize(Px(l.frameWidth), options_->Frame1()->height());
    options_->Frame2()->resize(Px(l.frameWidth), options_->Frame2()->height());
    options_->PushButton1()->resize(Px(l.pushButton1Width), options_->PushButton1()->height());
    options_->Text2()->resize(Px(l.text2Width), options_->Text2()->height());
    options_->PushButton2()->move(Px(l.pushButton2Left), options_->PushButton2()->y());
    progress_->move(progress_->x(), top(l.progressTop));
    if (l.setsColumnAndProgressWidth) {
        listView_->SetColumnWidthTwips(l.columnWidth);
        progress_->resize(Px(l.progressWidth), progress_->height());
    }
}

void Form1::SaveWindowPlacement()
{
    const auto normal = [this] { return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)); };
    const auto save = [this](QLatin1String key, int pixels) {
        env_.store.Save(key, QString::number(PixelsToTwips(pixels), 'g', 15));
    };
    const QRect frame = frameGeometry();
    if (normal())
        save(setting::Left, frame.x());
    if (normal())
        save(setting::Top, frame.y());
    if (normal())
        save(setting::Width, frame.width());
    if (normal())
        save(setting::Height, frame.height());
}

void Form1::Form_Unload()
{
    SaveWindowPlacement();
    // Nothing may go on writing into the user's folders once we are gone.
    TerminateAllPrograms();
    if (env_.endProgram)
        env_.endProgram();
    else
        EndProgramNow();
}

void Form1::AddFiles() { gp::AddFiles(list_, env_.dialogs); }
void Form1::AddFolder() { gp::AddFolder(list_, env_.dialogs, pointer_, pump_); }
void Form1::Start() { run_.Start(); }
void Form1::Stop() { runControl_.Stop(); }
void Form1::ClearList() { list_.Clear(); }
void Form1::ClearSelected() { list_.ClearSelected(); }
void Form1::LoadSample() { gp::LoadSample(list_, env_.dialogs, env_.desktop, env_.applicationFolder); }
void Form1::Exit() { Form_Unload(); }
void Form1::SelectTab(int index) { tabs_->setCurrentIndex(index); }

void Form1::SetProgress(double percent) { progress_->setValue(static_cast<int>(std::lround(percent * kProgressScale))); }

void Form1::SetProgressText(const QString& text)
{
    progress_->setFormat(text);
    progress_->setTextVisible(!text.isEmpty());
}

void Form1::Announce(const QString& result, const QString& details)
{
    if (isActiveWindow())
        return;
    if (env_.notify)
        env_.notify(result, details);
    else
        ShowDesktopNotification(result, details);
    QApplication::alert(this);
}

void Form1::WireList()
{
    ListReorder* r = reorder_.get();
    connect(listView_, &ListView::MouseDown, this, [r] { r->ListView1_MouseDown(); });
    connect(listView_, &ListView::ItemClick, this, [r] { r->ListView1_ItemClick(); });
    connect(listView_, &ListView::MouseMove, this, [r](const QPoint& p) { r->ListView1_MouseMove(p); });
    connect(listView_, &ListView::MouseUp, this, [r] { r->ListView1_MouseUp(); });
    connect(listView_, &ListView::KeyDown, this,
            [r](int key, Qt::KeyboardModifiers modifiers) { r->ListView1_KeyDown(key, modifiers); });
    connect(listView_, &ListView::DblClick, this, [r] { r->ListView1_DblClick(); });
    // Walked after the drop has finished: a long walk runs window events,
    // which must not happen inside the drag-and-drop exchange.
    connect(listView_, &ListView::Dropped, this,
            [this](const QStringList& paths) { DropPaths(list_, paths, pump_); }, Qt::QueuedConnection);
}

void Form1::WatchHover()
{
    hover_.Watch(options_->PushButton1(), gp::Pointer::Hand);
    hover_.Watch(options_->PushButton2(), gp::Pointer::Hand);
    for (QWidget* w : std::initializer_list<QWidget*>{centralWidget(), options_->Frame1(), options_->Frame2(),
                                                      options_->Label1(), options_->Option1(), options_->Option2(),
                                                      options_->Text1(), options_->Text2()})
        hover_.Watch(w, gp::Pointer::Default);
    // The tab view is one control: its tab strip, page margins and the
    // list's header count as the tab view.
    hover_.WatchRestOf(tabs_, gp::Pointer::Default);
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload();
}

}  // namespace gp
