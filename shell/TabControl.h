#pragma once
// TabControl1: "GIF Files" holding the file list and "Conversion Options"
// holding the options panel. Bringing a tab to the front, by a click or by
// a command, saves its index.

#include <QTabWidget>

namespace gp {

class ListView;
class OptionsPanel;
class SettingsStore;
class TabPage;

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    // Takes both widgets over as its pages' contents.
    TabControl(ListView& list, OptionsPanel& options, SettingsStore& store, QWidget* parent = nullptr);

    // Start-up: the front tab from the store.
    void Restore();


protected:
    bool event(QEvent* event) override;

private:
    void TabControl1_SelectedChanged(int index);

    SettingsStore& store_;
    TabPage* filesPage_;
    OptionsPanel& options_;
};

}  // namespace gp
