// The rule that lights the strip's fault field, held against the description
// the fitter reads for the same word, in two languages.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "data/lpgdeviceerr.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "screens/faultword.h"

TEST(FaultWord, AWordReportsAFaultExactlyWhenItsDescriptionIsNotEmpty) {
    const struct {
        const char* what;
        std::array<uint8_t, 4> word;
        bool fault;
    } cases[] = {
        {"nothing set", {0, 0, 0, 0}, false},
        {"one memory flag", {0x01, 0, 0, 0}, true},
        {"the last memory flag", {0x80, 0, 0, 0}, true},
        {"one injector", {0, 0x04, 0, 0}, true},
        {"every injector", {0, 0xFF, 0, 0}, true},
        {"no RPM signal", {0, 0, 0x01, 0}, true},
        {"a sensor flag without a text", {0, 0, 0x80, 0}, true},
        {"the CAN bus", {0, 0, 0, 0x01}, true},
        {"a CAN flag without a text", {0, 0, 0, 0x40}, true},
        {"every flag", {0xFF, 0xFF, 0xFF, 0xFF}, true},
    };
    // Both languages are set below, and the guard restores the language the test found.
    CLangStateGuard keep;
    const CLPGDeviceErr errors;
    // describe may depend on the current language while wordReportsFault takes only the word, so
    // each case is checked in both languages.
    for (int language : {kPolish, kEnglish}) {
        setCurrentLanguage(language);
        for (const auto& c : cases) {
            EXPECT_EQ(wordReportsFault(c.word), c.fault) << c.what;
            // A word reports a fault exactly when its description is non-empty. Even the flags
            // these cases call "without a text" must still yield some description in both
            // languages.
            EXPECT_EQ(errors.describe(c.word).empty(), !c.fault) << c.what << " in language " << language;
        }
    }
}
