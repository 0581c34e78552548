/*
 * Turns the program's Polish source texts into the current language and keeps Qt's own dialog
 * translation in step with that language. setUiLanguage first sets the language system's number
 * and then swaps the Qt translator, so both follow one number. applyQtTranslations keeps at most
 * one installed translator between calls, tracked by its static pointer and language.
 */
#include "uitext.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "lang/translate.h"

QString uiText(std::string_view polish) { return QString::fromStdString(translateMessage(polish)); }

void setUiLanguage(int language) {
    // An out-of-range number leaves both the language and the installed Qt translator as they
    // were.
    if (language >= 0 && language < kLanguageCount) {
        setCurrentLanguage(language);
        applyQtTranslations(language);
    }
}

bool applyQtTranslations(int language) {
    // One translator at a time, owned by the application (it goes with it).
    static QPointer<QTranslator> installed;
    static int installedLanguage = -1;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || language < 0 || language >= kLanguageCount)
        return false;
    // Asking again for the language already installed keeps the current translator and reports
    // success.
    if (installed && installed->parent() == app && installedLanguage == language)
        return true;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Cleared before loading, so a failed load leaves no language recorded; the old translator is
    // already removed then, and Qt's English shows.
    installedLanguage = -1;
    auto* t = new QTranslator(app);
    // Polish is the system's own language, Portuguese the Brazilian and Chinese the
    // simplified variant, as QLocale reads the short codes.
    if (!t->load(QLocale(uiLanguageCode(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    installedLanguage = language;
    return true;
}

QString uiLanguageCode(int language) {
    if (language < 0 || language >= kLanguageCount)
        return QString();
    std::string_view code = languageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

int uiLanguageFromCode(const QString& code) { return languageFromCode(code.trimmed().toStdString()); }
