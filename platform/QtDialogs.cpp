#include "platform/QtDialogs.h"

#include "platform/DialogLook.h"
#include "platform/WindowPointer.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace gp {

void QtDialogs::ShowMessage(const QString& text, const QString& title, MessageIcon icon)
{
    const ArrowWhileModal arrow;
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, owner_);
    MakeMessageReadable(box);
    box.exec();
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title)
{
    const ArrowWhileModal arrow;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, owner_);
    box.setDefaultButton(QMessageBox::Yes);
    MakeMessageReadable(box);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const ArrowWhileModal arrow;
    bool ok = false;
    const QString answer = QInputDialog::getText(owner_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

QStringList QtDialogs::OpenFiles(const QString& title, const QString& filter)
{
    const ArrowWhileModal arrow;
    QStringList files = QFileDialog::getOpenFileNames(owner_, title, QString(), filter);
    for (QString& f : files)
        f = QDir::toNativeSeparators(f);
    return files;
}

QString QtDialogs::ChooseFolder(const QString& prompt, const QString& startFolder)
{
    const ArrowWhileModal arrow;
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(owner_, prompt, startFolder));
}

}  // namespace gp
