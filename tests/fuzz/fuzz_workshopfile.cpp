// The workshop database's readers over a file of any bytes: a database
// damaged on the disk, cut short, made by another program or not one at all
// (the seeds are sound databases of this program to mutate). Opened to read
// as the history opens it and to write as the window's workshop screen does,
// every finder, the screen's rows and the report of each visit must come out
// or fail as a workshop error.
#include <cstdint>
#include <string_view>

#include "fuzzinput.h"
#include "fuzzworkshop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& path = fuzzScratchPath("wsfile");
    fuzzRemoveSqliteCompanions(path);
    fuzzWriteScratch("wsfile", bytes);
    fuzzReadWorkshopDb(path, true);
    // The screen opens it to write (and may bring its schema forward).
    fuzzReadWorkshopScreen(path, false);
    fuzzReadWorkshopDb(path, false);
    fuzzRemoveSqliteCompanions(path);
    return 0;
}
