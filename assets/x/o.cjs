/* Glimmerpress skin: a Qt style sheet. Remove this file (x/o.cjs beside the
   program) to get the plain look. Colours follow the application icon.
   Every rule that gives a background names the text colour too (and the
   other way round): the desktop's colours, dark ones included, never
   show through as light text on these light backgrounds. */

QMainWindow, QWidget#Client {
    background: #eef0f7;
    color: #262b45;
}

/* Message boxes, the input box and the file dialogs look like the window.
   The font is named on every part: a part with a rule of its own (a button,
   a label) does not take it from the dialog. */
QMessageBox, QInputDialog, QFileDialog { background: #eef0f7; color: #262b45; }
QFileDialog QAbstractItemView, QFileDialog QComboBox {
    background: #ffffff;
    color: #262b45;
    selection-background-color: #3f4aa8;
    selection-color: #ffffff;
}
QMessageBox, QMessageBox *, QInputDialog, QInputDialog *, QFileDialog, QFileDialog * {
    font-family: "Calibri";
    font-size: 10pt;
}

QMenuBar {
    background: #ffffff;
    color: #1f2660;
    border-bottom: 1px solid #d5d9ea;
    padding: 2px 4px;
}
QMenuBar::item { padding: 3px 9px; border-radius: 4px; background: transparent; }
QMenuBar::item:selected { background: #e1e5f7; color: #1f2660; }
QMenu { background: #ffffff; color: #262b45; border: 1px solid #c9cee3; padding: 4px 0; }
QMenu::item { padding: 5px 24px 5px 30px; }
QMenu::icon { padding-left: 8px; }
QMenu::item:selected { background: #3f4aa8; color: #ffffff; }
QMenu::separator { height: 1px; background: #dde1ef; margin: 4px 10px; }

QToolBar#Standard {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #f1f3fa);
    color: #1f2660;
    border: none;
    border-bottom: 1px solid #d5d9ea;
    padding: 3px 6px;
    spacing: 4px;
}
QToolBar#Standard QToolButton {
    color: #1f2660;
    border: 1px solid transparent;
    border-radius: 6px;
    padding: 3px 2px 4px 2px;
}
QToolBar#Standard QToolButton:hover { background: #e6e9f8; border-color: #c6cdf0; }
QToolBar#Standard QToolButton:pressed { background: #d3d9f4; }
QToolBar#Standard QToolButton:focus { border-color: #3f4aa8; }

QTabWidget::pane {
    background: #ffffff;
    border: 1px solid #cfd4e8;
    border-radius: 6px;
    top: -1px;
}
QTabBar::tab {
    background: #e2e6f3;
    color: #3a4060;
    border: 1px solid #cfd4e8;
    border-bottom: none;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
    padding: 5px 14px;
    margin-right: 3px;
}
QTabBar::tab:selected { background: #ffffff; color: #1f2660; font-weight: bold; }
QTabBar::tab:hover:!selected { background: #eceffa; }

QTreeView#ListView1 {
    background: #ffffff;
    color: #262b45;
    border: 1px solid #d5d9ea;
    border-radius: 4px;
    selection-background-color: #3f4aa8;
    selection-color: #ffffff;
}
QTreeView#ListView1::item { padding: 2px 4px; }
QTreeView#ListView1::item:hover { background: #eef0fb; color: #1f2660; }
QTreeView#ListView1::item:selected { background: #3f4aa8; color: #ffffff; }
QHeaderView { background: #f4f5fb; color: #1f2660; }
QHeaderView::section {
    background: #f4f5fb;
    color: #1f2660;
    border: none;
    border-bottom: 2px solid #3f4aa8;
    padding: 4px 6px;
}

QGroupBox {
    background: #f8f9fd;
    border: 1px solid #d5d9ea;
    border-radius: 6px;
    margin-top: 10px;
    padding-top: 6px;
    color: #1f2660;
    font-weight: bold;
}
QGroupBox::title {
    subcontrol-origin: margin;
    left: 10px;
    padding: 0 4px;
    background: #ffffff;  /* the pane's: the frame's line stops short of the title */
}
QRadioButton, QCheckBox, QLabel { background: transparent; color: #262b45; font-weight: normal; }
QToolTip { background: #ffffff; color: #262b45; border: 1px solid #c9cee3; padding: 2px 4px; }
QRadioButton::indicator {
    width: 12px; height: 12px;
    border: 1px solid #8a93bf;
    border-radius: 7px;
    background: #ffffff;
}
QRadioButton::indicator:hover { border-color: #3f4aa8; }
/* Without rules of its own a check box's box takes the transparent
   background above and does not show at all. */
QCheckBox::indicator {
    width: 12px; height: 12px;
    border: 1px solid #8a93bf;
    border-radius: 3px;
    background: #ffffff;
}
QCheckBox::indicator:hover { border-color: #3f4aa8; }
QCheckBox::indicator:checked {
    border-color: #3f4aa8;
    background: #3f4aa8;
    image: url(:/icons/skin/check.png);
}
QRadioButton::indicator:checked {
    border-color: #3f4aa8;
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0 #3f4aa8, stop:0.5 #3f4aa8, stop:0.6 #ffffff, stop:1 #ffffff);
}

QLineEdit {
    background: #ffffff;
    color: #262b45;
    border: 1px solid #c3c9e0;
    border-radius: 4px;
    padding: 2px 5px;
    selection-background-color: #3f4aa8;
    selection-color: #ffffff;
}
QLineEdit:focus { border: 1px solid #3f4aa8; }

QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e9ecf7);
    color: #1f2660;
    border: 1px solid #b9c0de;
    border-radius: 5px;
    padding: 3px 10px;
}
QPushButton:hover { background: #e6e9f8; border-color: #3f4aa8; }
QPushButton:pressed { background: #d3d9f4; }
QPushButton:disabled { background: #f3f4f9; color: #a0a6bf; border-color: #d5d9ea; }

QProgressBar#ProgressBar1 {
    background: #ffffff;
    color: #1f2660;
    border: 1px solid #cfd4e8;
    border-radius: 5px;
}
/* Light enough that the bar's count ("37 of 324") reads in the same dark
   colour over the filled part as over the empty one. */
QProgressBar#ProgressBar1::chunk {
    border-radius: 4px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #9aa4ec, stop:1 #bcc4f4);
}

QComboBox#Combo1, QComboBox#Combo2 {
    background: #ffffff;
    color: #1f2660;
    border: 1px solid #c3c9e0;
    border-radius: 4px;
    padding: 2px 5px;
}
QComboBox#Combo1:focus, QComboBox#Combo1:hover,
QComboBox#Combo2:focus, QComboBox#Combo2:hover { border: 1px solid #3f4aa8; }
QComboBox#Combo1 QAbstractItemView, QComboBox#Combo2 QAbstractItemView {
    background: #ffffff;
    color: #262b45;
    selection-background-color: #3f4aa8;
    selection-color: #ffffff;
}
