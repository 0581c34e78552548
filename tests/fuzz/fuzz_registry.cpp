// The configuration store against any file: values read from it never crash
// the reader, a file it cannot read is never replaced, and a value stored
// through it reads back exactly while every other value stays as it was.
// Byte 0: length of the name to store; then the name, byte: length of the
// value, the value; the rest is the file as found on disk.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzzinput.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFuzzCursor in(data, size);
    const std::string name(in.take(in.byte() % 24));
    const std::string value(in.take(in.byte()));
    const std::string& path = fuzzWriteScratch("reg", in.rest());

    CRegistryStore store(path);
    const char* const known[] = {"Last RS nr", "Mount Service Name", "x"};
    std::optional<std::string> before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = store.getString(known[i]);
    (void)store.getString(name);
    if (unescapeRegistryValue(escapeRegistryValue(value)) != value)
        std::abort();

    const bool unreadable = store.state().state == SRegistryState::EState::Unreadable;
    if (!store.setString(name, value))
        return 0;
    if (unreadable)
        std::abort();
    if (store.getString(name) != value)
        std::abort();
    for (int i = 0; i < 3; ++i)
        if (known[i] != name && store.getString(known[i]) != before[i])
            std::abort();
    return 0;
}
