#include "lang/translate.h"

// Replaced by the dictionary of the language subsystem.
std::string translateMessage(std::string_view polish) { return std::string(polish); }
