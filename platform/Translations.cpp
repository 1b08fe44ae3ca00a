#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace gp {

namespace {
const QString kProgram = QStringLiteral("glimmerpress");
}  // namespace

Translations::Translations(QString folder) : folder_(std::move(folder))
{
    if (english_.load(kProgram + QStringLiteral("_en"), folder_))
        QCoreApplication::installTranslator(&english_);
}

Translations::~Translations()
{
    Remove();
    QCoreApplication::removeTranslator(&english_);
}

void Translations::Remove()
{
    if (!installed_)
        return;
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    installed_ = false;
}

QString Translations::Use(const QLocale& locale)
{
    Remove();
    // The English file counts as a translation here, so a user who puts
    // English before another language gets English.
    if (!program_.load(locale, kProgram, QStringLiteral("_"), folder_) || program_.language().startsWith(u"en"))
        return QStringLiteral("en");
    // Qt's words in the language the program speaks, not in another of the
    // user's languages that Qt happens to have.
    const QLocale chosen(program_.language());
    if (!qt_.load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"), folder_))
        (void)qt_.load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
    installed_ = true;
    return program_.language();
}

}  // namespace gp
