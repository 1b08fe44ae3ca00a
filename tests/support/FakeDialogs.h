#pragma once
// Scripted stand-ins for the dialog and desktop seams: answers are queued
// up front, and everything shown is recorded for the test to inspect.

#include "platform/Desktop.h"
#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace gp::test {

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

class FakeDialogs : public Dialogs {
public:
    // Answers, consumed in order; an empty queue answers "cancel" / No.
    QQueue<bool> yesNoAnswers;
    QQueue<QString> inputAnswers;
    QQueue<QStringList> openFilesAnswers;
    QQueue<QString> folderAnswers;
    // Runs while a message is "open", e.g. to act like the user meanwhile.
    std::function<void(const ShownMessage&)> onMessage;

    // What was shown.
    QList<ShownMessage> messages;
    QStringList links;          // "linkText|target" of each message with a link
    QStringList questions;      // AskYesNo texts
    QStringList inputPrompts;   // "title|prompt|default"
    QStringList openFilesCalls; // "title|filter"
    QStringList folderPrompts;
    QStringList folderStarts;   // the folder each chooser opened at

    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.append({text, title, icon});
        if (onMessage)
            onMessage(messages.last());
    }
    void ShowMessageWithLink(const QString& text, const QString& linkText, const QString& target) override
    {
        links << linkText + u'|' + target;
        ShowMessage(text, AppTitle(), MessageIcon::None);
    }
    bool AskYesNo(const QString& text, const QString& /*title*/) override
    {
        questions << text;
        return !yesNoAnswers.isEmpty() && yesNoAnswers.dequeue();
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        inputPrompts << title + u'|' + prompt + u'|' + defaultText;
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    QStringList OpenFiles(const QString& title, const QString& filter) override
    {
        openFilesCalls << title + u'|' + filter;
        return openFilesAnswers.isEmpty() ? QStringList() : openFilesAnswers.dequeue();
    }
    QString ChooseFolder(const QString& prompt, const QString& startFolder) override
    {
        folderPrompts << prompt;
        folderStarts << startFolder;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
};

class FakeDesktop : public Desktop {
public:
    QStringList opened;
    bool Open(const QString& target) override
    {
        opened << target;
        return true;
    }
};

}  // namespace gp::test
