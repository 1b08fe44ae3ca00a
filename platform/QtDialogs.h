/*
 * Qt-backed Dialogs: every call opens a modal Qt dialog parented to the owner widget, which is
 * given at construction or later through SetOwner.
 */
#pragma once
#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace gp {

// The real dialogs, modal to `owner`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override;
    void ShowMessageWithLink(const QString& text, const QString& linkText, const QString& target) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QStringList OpenFiles(const QString& title, const QString& filter) override;
    QString ChooseFolder(const QString& prompt, const QString& startFolder) override;

private:
    // QPointer turns null when the owner widget is destroyed, so later dialogs open without a
    // parent.
    QPointer<QWidget> owner_;
};

}  // namespace gp
