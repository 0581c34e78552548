/*
 * Turns a POSIX locale name into a Windows language id by table lookup. The name is cut at its
 * charset or modifier, split into language and territory and normalised in case. It is then looked
 * up first as language_TERRITORY in kLocales, then as the language alone in kLanguages, with 1033
 * when neither matches. userLanguageId feeds it the first non-empty of the usual locale variables.
 */
#include "platform/userlocale.h"

#include <cstdlib>
#include <string>

namespace {

// One table row: a name and its id; the name is compared as a whole string, never by prefix.
struct SLocaleId {
    const char* locale;  // "ll_TT"
    uint16_t id;
};

// Windows language ids: (sublanguage << 10) | primary language.
constexpr SLocaleId kLocales[] = {
    // Languages the program has texts for, with their regional variants.
    {"pl_PL", 1045},
    {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129},
    {"en_IE", 6153}, {"en_ZA", 7177}, {"en_JM", 8201}, {"en_BZ", 10249}, {"en_TT", 11273},
    {"en_ZW", 12297}, {"en_PH", 13321}, {"en_IN", 16393}, {"en_MY", 17417}, {"en_SG", 18441},
    {"ru_RU", 1049}, {"ru_MD", 2073},
    {"it_IT", 1040}, {"it_CH", 2064},
    {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103}, {"de_LI", 5127},
    {"th_TH", 1054},
    {"tr_TR", 1055},
    {"es_ES", 3082}, {"es_MX", 2058}, {"es_GT", 4106}, {"es_CR", 5130}, {"es_PA", 6154},
    {"es_DO", 7178}, {"es_VE", 8202}, {"es_CO", 9226}, {"es_PE", 10250}, {"es_AR", 11274},
    {"es_EC", 12298}, {"es_CL", 13322}, {"es_UY", 14346}, {"es_PY", 15370}, {"es_BO", 16394},
    {"es_SV", 17418}, {"es_HN", 18442}, {"es_NI", 19466}, {"es_PR", 20490}, {"es_US", 21514},
    {"pt_BR", 1046}, {"pt_PT", 2070},
    {"zh_TW", 1028}, {"zh_CN", 2052}, {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh_MO", 5124},
    // Others, shown in English by the program but named correctly.
    {"ar_SA", 1025}, {"ar_IQ", 2049}, {"ar_EG", 3073}, {"bg_BG", 1026}, {"ca_ES", 1027},
    {"cs_CZ", 1029}, {"da_DK", 1030}, {"el_GR", 1032}, {"fi_FI", 1035}, {"fr_FR", 1036},
    {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108}, {"fr_LU", 5132}, {"fr_MC", 6156},
    {"he_IL", 1037}, {"hu_HU", 1038}, {"is_IS", 1039}, {"ja_JP", 1041}, {"ko_KR", 1042},
    {"nl_NL", 1043}, {"nl_BE", 2067}, {"nb_NO", 1044}, {"nn_NO", 2068}, {"ro_RO", 1048},
    {"hr_HR", 1050}, {"hr_BA", 4122}, {"sr_RS", 10266}, {"bs_BA", 5146}, {"sk_SK", 1051},
    {"sq_AL", 1052}, {"sv_SE", 1053}, {"sv_FI", 2077}, {"ur_PK", 1056}, {"id_ID", 1057},
    {"uk_UA", 1058}, {"be_BY", 1059}, {"sl_SI", 1060}, {"et_EE", 1061}, {"lv_LV", 1062},
    {"lt_LT", 1063}, {"fa_IR", 1065}, {"vi_VN", 1066}, {"hy_AM", 1067}, {"az_AZ", 1068},
    {"eu_ES", 1069}, {"mk_MK", 1071}, {"af_ZA", 1078}, {"ka_GE", 1079}, {"hi_IN", 1081},
    {"ms_MY", 1086}, {"kk_KZ", 1087}, {"uz_UZ", 1091}, {"gl_ES", 1110},
};

// A language alone (or with a territory not above): its main id.
constexpr SLocaleId kLanguages[] = {
    {"pl", 1045}, {"en", 1033}, {"ru", 1049}, {"it", 1040}, {"de", 1031}, {"th", 1054},
    {"tr", 1055}, {"es", 3082}, {"pt", 2070}, {"zh", 2052},
    {"ar", 1025}, {"bg", 1026}, {"ca", 1027}, {"cs", 1029}, {"da", 1030}, {"el", 1032},
    {"fi", 1035}, {"fr", 1036}, {"he", 1037}, {"hu", 1038}, {"is", 1039}, {"ja", 1041},
    {"ko", 1042}, {"nl", 1043}, {"nb", 1044}, {"no", 1044}, {"nn", 2068}, {"ro", 1048},
    {"hr", 1050}, {"sr", 10266}, {"bs", 5146}, {"sk", 1051}, {"sq", 1052}, {"sv", 1053},
    {"ur", 1056}, {"id", 1057}, {"uk", 1058}, {"be", 1059}, {"sl", 1060}, {"et", 1061},
    {"lv", 1062}, {"lt", 1063}, {"fa", 1065}, {"vi", 1066}, {"hy", 1067}, {"az", 1068},
    {"eu", 1069}, {"mk", 1071}, {"af", 1078}, {"ka", 1079}, {"hi", 1081}, {"ms", 1086},
    {"kk", 1087}, {"uz", 1091}, {"gl", 1110},
};

// ASCII-only case changes that do not depend on the C library's current locale; every other byte
// passes through as it is.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

uint16_t languageIdForLocale(std::string_view locale) {
    // An npos length keeps the whole name; e.g. "de-at.UTF-8@euro" becomes "de-at" before anything
    // else looks at it.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t sep = locale.find_first_of("_-");
    std::string language, territory;
    // Example: "de-at" splits at '-' into "de" and, below, "AT", so the key "de_AT" finds 3079.
    for (char c : locale.substr(0, sep))
        language += lower(c);
    // Everything after the first separator is the territory, even when it holds further
    // separators.
    if (sep != std::string_view::npos)
        for (char c : locale.substr(sep + 1))
            territory += upper(c);

    // A territory missing from kLocales is not an error: "fr_XX" finds no row here and falls
    // through to "fr", giving 1036.
    if (!territory.empty()) {
        const std::string key = language + "_" + territory;
        for (const SLocaleId& l : kLocales)
            if (key == l.locale)
                return l.id;
    }
    // Also reached with no territory at all; an empty name, or "C" lowered to "c", matches no row
    // and ends at 1033.
    for (const SLocaleId& l : kLanguages)
        if (language == l.locale)
            return l.id;
    return kLangIdEnglishUS;  // "C", "POSIX" and everything unknown
}

uint16_t userLanguageId() {
    // Only the first non-empty variable counts: LC_ALL=C with LANG=pl_PL still gives 1033, because
    // LANG is never read.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(variable);
        if (v && *v)
            return languageIdForLocale(v);
    }
    return kLangIdEnglishUS;
}
