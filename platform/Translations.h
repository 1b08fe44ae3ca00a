#pragma once
// The program's words in the user's language: its own translation
// ("translations/glimmerpress_<lang>.qm" in the application folder) and Qt's
// for the same language (Yes, No, Cancel, the file dialogs), taken from the
// application folder first and Qt's own folder after it. English needs no
// translation but its plural forms, which are always installed underneath.

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace gp {

class Translations {
public:
    // Looks for the files in `folder` ("translations" in the application
    // folder). Installs the English plural forms at once.
    explicit Translations(QString folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the translation for the first of the locale's UI languages
    // that has one (the system locale follows LANGUAGE, LC_ALL, LC_MESSAGES
    // and LANG), replacing the one installed before. The language chosen as
    // its file names it ("de", "pt_BR"), "en" when the program speaks
    // English (no translation, an English UI language first, or "C").
    QString Use(const QLocale& locale);

private:
    void Remove();

    QString folder_;
    QTranslator english_;
    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

}  // namespace gp
