#include "uitext.h"

#include "lang/translate.h"

QString uiText(std::string_view polish) { return QString::fromStdString(translateMessage(polish)); }

void setUiLanguage(int language) {
    if (language >= 0 && language < kLanguageCount)
        setCurrentLanguage(language);
}

QString uiLanguageCode(int language) {
    if (language < 0 || language >= kLanguageCount)
        return QString();
    std::string_view code = languageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

int uiLanguageFromCode(const QString& code) { return languageFromCode(code.trimmed().toStdString()); }
