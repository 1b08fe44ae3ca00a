/*
 * Implements the Dialogs calls with modal Qt message boxes, input and file dialogs parented to
 * owner_, each holding an ArrowWhileModal for the whole modal call. Chosen paths come back with
 * native separators. The link message builds rich text around the first occurrence of the link
 * text and handles the click itself, showing the target in the file manager and warning when its
 * folder cannot be opened.
 */
#include "platform/QtDialogs.h"

#include "platform/DialogLook.h"
#include "platform/FileManager.h"
#include "platform/WindowPointer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace gp {

void QtDialogs::ShowMessage(const QString& text, const QString& title, MessageIcon icon)
{
    const ArrowWhileModal arrow;
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, owner_);
    MakeMessageReadable(box);
    box.exec();
}

void QtDialogs::ShowMessageWithLink(const QString& text, const QString& linkText, const QString& target)
{
    // Empty link text, or link text that does not occur in the text, falls back to a plain
    // message.
    const qsizetype at = linkText.isEmpty() ? -1 : text.indexOf(linkText);
    if (at < 0) {
        ShowMessage(text, AppTitle(), MessageIcon::None);
        return;
    }
    // Plain parts are HTML-escaped and their line ends turned into <br>, since the box shows rich
    // text.
    const auto html = [](const QString& plain) { return plain.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")); };
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                  html(linkText));
    const ArrowWhileModal arrow;
    // The text before and after the first occurrence of linkText surrounds the link, so "Saved to
    // out.swf." with linkText "out.swf" links only that name.
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), html(text.left(at)) + link + html(text.mid(at + linkText.size())),
                    QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::RichText);
    MakeMessageReadable(box, text);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Turned off so that a click reaches linkActivated instead of opening the file URL
        // directly.
        label->setOpenExternalLinks(false);
        // A movie has no program to open it on most desktops: the link shows
        // it in its folder instead, and says so when not even that works.
        QObject::connect(label, &QLabel::linkActivated, &box, [owner = owner_, target] {
            ShowInFileManager(target, [owner](const QString& folder) {
                if (OpenFolderWithDesktop(folder))
                    return true;
                QtDialogs(owner).ShowMessage(
                    //: After the link in the final message was clicked and the desktop could not show the
                    //: movie's folder; %1 is the folder.
                    QCoreApplication::translate("RunMessages", "The folder %1 could not be opened.").arg(folder),
                    AppTitle(), MessageIcon::Warning);
                return false;
            });
        });
    }
    box.exec();
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title)
{
    const ArrowWhileModal arrow;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, owner_);
    // Yes is the default button, so Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    MakeMessageReadable(box);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const ArrowWhileModal arrow;
    bool ok = false;
    const QString answer = QInputDialog::getText(owner_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel and an empty answer both return empty text.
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
    // A cancelled dialog gives empty text, which stays empty after the conversion.
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(owner_, prompt, startFolder));
}

}  // namespace gp
