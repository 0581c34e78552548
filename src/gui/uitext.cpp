#include "uitext.h"

#include <QByteArray>

#include <atomic>

#include "lang/translate.h"

namespace {

std::atomic<int> g_language{0};

TUiTranslator& translator() {
    static TUiTranslator t = [](std::string_view polish) { return translateMessage(polish); };
    return t;
}

const char* const kCodes[kLanguageCount] = {"pl", "en", "ru", "it", "de",
                                            "th", "tr", "es", "pt", "zh"};

}  // namespace

QString uiText(const char* polish) {
    return QString::fromStdString(translator()(polish ? std::string_view(polish) : std::string_view()));
}

QString uiText(const std::string& polish) { return QString::fromStdString(translator()(polish)); }

int uiLanguage() { return g_language.load(); }

void setUiLanguage(int language) {
    if (language >= 0 && language < kLanguageCount)
        g_language.store(language);
}

void setUiTranslator(TUiTranslator t) {
    if (t)
        translator() = std::move(t);
}

QString uiLanguageCode(int language) {
    if (language < 0 || language >= kLanguageCount)
        return QString();
    return QString::fromLatin1(kCodes[language]);
}

int uiLanguageFromCode(const QString& code) {
    QString c = code.trimmed().toLower().left(2);
    for (int i = 0; i < kLanguageCount; ++i)
        if (c == QLatin1String(kCodes[i]))
            return i;
    return -1;
}

int languageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QByteArray v = qgetenv(var);
        if (v.isEmpty())
            continue;
        int n = uiLanguageFromCode(QString::fromLatin1(v));
        return n < 0 ? 1 : n;
    }
    return 1;
}
