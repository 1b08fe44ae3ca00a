#include "shell/TabControl.h"

#include "filelist/ListView.h"
#include "shell/OptionsPanel.h"
#include "shell/SettingKeys.h"
#include "shell/SettingsStore.h"

#include <QCoreApplication>
#include <QEvent>

namespace gp {

TabControl::TabControl(ListView& list, OptionsPanel& options, SettingsStore& store, QWidget* parent)
    : QTabWidget(parent), store_(store), filesPage_(new TabPage), options_(options)
{
    setObjectName(QStringLiteral("TabControl1"));
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(9.75);
    setFont(font);
    setGeometry(DesignRect(120, 1620, 7920, 3855));

    list.setParent(filesPage_);
    filesPage_->Place(list, 240, 585, 5400, 2295);
    addTab(filesPage_, QCoreApplication::translate("Tabs", "GIF Files"));
    addTab(&options, QCoreApplication::translate("Tabs", "Conversion Options"));
    // Connected after the tabs exist: adding the first one is no user change.
    connect(this, &QTabWidget::currentChanged, this, &TabControl::TabControl1_SelectedChanged);
}

void TabControl::Restore() { setCurrentIndex(ReadSelectedTab(store_, count())); }

void TabControl::TabControl1_SelectedChanged(int index) { store_.Save(setting::TabControl1, QString::number(index)); }

// The pages sit below the tab strip, where the style puts them; every time
// the tab control lays itself out the pages learn their place again.
bool TabControl::event(QEvent* event)
{
    const bool result = QTabWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        for (TabPage* page : {filesPage_, static_cast<TabPage*>(&options_)})
            if (isAncestorOf(page))  // not yet while the constructor runs
                page->SetOrigin(page->mapTo(this, QPoint()));
        break;
    default:
        break;
    }
    return result;
}

}  // namespace gp
