#pragma once
// Environment variables changed for one scope: each variable set (or unset)
// through it gets its value from before back when the scope ends, also when
// an assertion leaves the test early.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class CScopedEnv {
public:
    CScopedEnv() = default;
    CScopedEnv(const CScopedEnv&) = delete;
    CScopedEnv& operator=(const CScopedEnv&) = delete;
    ~CScopedEnv() { restore(); }

    // Sets `name` to `value`; a null `value` unsets it.
    void set(const std::string& name, const char* value) {
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    void set(const std::string& name, const std::string& value) { set(name, value.c_str()); }

    // Puts every variable changed so far back as it was.
    void restore() {
        for (const auto& [name, old] : m_saved) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        m_saved.clear();
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};
