#pragma once
// Whether the installer's service password was accepted in this run: it is
// asked at most once, and the document keeps the answer for its connections
// (screens/installerpassword.h checks the entry).

#include <atomic>

class CInstallerAccess {
public:
    bool accepted() const { return m_accepted.load(); }
    void grant() { m_accepted.store(true); }

private:
    std::atomic<bool> m_accepted{false};
};
