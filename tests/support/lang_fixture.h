#pragma once
// Test helpers for the language subsystem: a guard that restores the
// program-wide language state, and a temporary directory for language files.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "lang/language.h"

// Restores the current language, the CNG switch and the language directory.
class CLangStateGuard {
public:
    CLangStateGuard()
        : m_language(currentLanguage()), m_cng(cngSwitch()), m_directory(languageDirectory()) {}
    ~CLangStateGuard() {
        setCurrentLanguage(m_language);
        setCngSwitch(m_cng);
        setLanguageDirectory(m_directory);
    }
    CLangStateGuard(const CLangStateGuard&) = delete;
    CLangStateGuard& operator=(const CLangStateGuard&) = delete;

private:
    int m_language;
    bool m_cng;
    std::string m_directory;
};

// A fresh directory under the system's temporary directory, removed afterwards.
class CTempDir {
public:
    CTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "q385-lang-XXXXXX").string();
        if (::mkdtemp(tmpl.data()))
            m_path = tmpl;
    }
    ~CTempDir() {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(std::string_view name) const { return m_path + "/" + std::string(name); }
    // Writes raw bytes to a file of the directory.
    void writeBytes(std::string_view name, std::string_view bytes) const {
        std::ofstream f(file(name), std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::string m_path;
};
