#pragma once
// For the targets that draw text: the caches the font stack keeps for the life
// of the process (fontconfig's configuration and patterns, cairo's fonts and
// surfaces, pango's font maps) are not leaks; their libraries free them only
// in shutdown calls a program that may draw again must not make. The same list
// as the tests' LeakSanitizer suppressions. Included by one file of a target.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libcairo.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libfreetype.so\n";
}
