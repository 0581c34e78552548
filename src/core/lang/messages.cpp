/*
 * Builds the message catalogue from messages.def and finds an entry by its Polish text through a
 * hash index built once, on the first call.
 */
#include "lang/messages.h"

#include <unordered_map>

namespace msg {

namespace {

constexpr SMessage kAll[] = {
#define Q385_MSG(name, text) {#name, text},
#include "lang/messages.def"
#undef Q385_MSG
};

}  // namespace

std::span<const SMessage> all() { return kAll; }

const SMessage* find(std::string_view polish) {
    // When two messages share a Polish text the first one is kept, because emplace does not
    // overwrite.
    static const std::unordered_map<std::string_view, const SMessage*> index = [] {
        std::unordered_map<std::string_view, const SMessage*> m;
        for (const SMessage& e : kAll)
            m.emplace(e.polish, &e);
        return m;
    }();
    auto it = index.find(polish);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace msg
