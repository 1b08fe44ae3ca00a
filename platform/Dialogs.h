#pragma once
// Every modal question the program asks goes through this seam, so the
// logic runs in tests with a scripted fake and no test blocks on a window.

#include "platform/AppInfo.h"

#include <QString>
#include <QStringList>

namespace gp {

enum class MessageIcon { None, Warning };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with a single OK button; returns when it is closed.
    virtual void ShowMessage(const QString& text, const QString& title = AppTitle(),
                             MessageIcon icon = MessageIcon::None) = 0;

    // A message box like ShowMessage (no icon, the program's title) whose
    // words name a file or folder: where `linkText` stands in `text` it is
    // a link that shows `target` in the file manager, a file selected in
    // its folder. The words stay exactly as given.
    virtual void ShowMessageWithLink(const QString& text, const QString& linkText, const QString& target)
    {
        (void)linkText;
        (void)target;
        ShowMessage(text, AppTitle(), MessageIcon::None);
    }

    // Yes and No, Yes the default button, no icon. True for Yes.
    virtual bool AskYesNo(const QString& text, const QString& title = AppTitle()) = 0;

    // An input box; empty text when cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;

    // The open-file dialog allowing several files, with the filters of
    // `filter` (";;" between them, the first chosen); the chosen paths in
    // the dialog's order, or none when cancelled.
    virtual QStringList OpenFiles(const QString& title, const QString& filter) = 0;

    // The folder chooser, opened at `startFolder`; the chosen folder as the
    // platform gives it (no trailing separator except the root), or empty
    // text when cancelled.
    virtual QString ChooseFolder(const QString& prompt, const QString& startFolder) = 0;
};

}  // namespace gp
