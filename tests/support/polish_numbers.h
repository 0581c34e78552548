// Numbers as a Polish C locale writes and reads them (a decimal comma), for
// the length of a test: the locale a Polish window runs under. Systems that
// lack the compiled locale get it built once into a temporary directory
// (localedef, LOCPATH). active() is false where neither works.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class CPolishNumbers {
public:
    CPolishNumbers() {
        const char* now = std::setlocale(LC_NUMERIC, nullptr);
        m_previous = now ? now : "C";
        m_active = use() || (build() && use());
    }
    ~CPolishNumbers() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CPolishNumbers(const CPolishNumbers&) = delete;
    CPolishNumbers& operator=(const CPolishNumbers&) = delete;

    bool active() const { return m_active; }

private:
    static constexpr const char* kName = "pl_PL.UTF-8";

    static bool use() {
        if (!std::setlocale(LC_NUMERIC, kName))
            return false;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return std::string(buf) == "1,5";
    }
    static bool build() {
        static const bool built = [] {
            std::string dir = (std::filesystem::temp_directory_path() / "q385-locale-XXXXXX").string();
            if (!::mkdtemp(dir.data()))
                return false;
            const std::string cmd = "localedef -i pl_PL -f UTF-8 '" + dir + "/" + kName + "' >/dev/null 2>&1";
            if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(dir + "/" + kName))
                return false;
            ::setenv("LOCPATH", dir.c_str(), 1);
            return true;
        }();
        return built;
    }

    std::string m_previous;
    bool m_active = false;
};
