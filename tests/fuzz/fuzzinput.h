#pragma once
// Helpers shared by the fuzz targets: readers that only take a path get the
// input as a file of their own (one per process, rewritten for every input),
// and a small cursor hands out the bytes of an input that is used as a recipe.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A scratch file for this process, in memory when the machine has /dev/shm.
// It goes at the end of the run, with the files the readers make beside it
// (".again", ".written", ".lock", and a database's "-wal", "-shm", "-journal").
inline const std::string& fuzzScratchPath(const char* tag) {
    static const std::string path = [tag] {
        const char* dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(dir) + "/q385-fuzz-" + tag + "-" + std::to_string(::getpid());
    }();
    static const bool cleaned = [] {
        std::atexit([] {
            for (const char* suffix : {"", ".again", ".written", ".lock", "-wal", "-shm", "-journal"})
                std::remove((path + suffix).c_str());
        });
        return true;
    }();
    (void)cleaned;
    return path;
}

// Writes the bytes as the whole scratch file and returns its path.
inline const std::string& fuzzWriteScratch(const char* tag, std::string_view bytes) {
    const std::string& path = fuzzScratchPath(tag);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        std::abort();  // the harness's own failure, never the reader's
    return path;
}

class CFuzzCursor {
public:
    CFuzzCursor(const uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
    bool empty() const { return m_p == m_end; }
    size_t left() const { return static_cast<size_t>(m_end - m_p); }
    uint8_t byte() { return m_p < m_end ? *m_p++ : 0; }
    uint16_t word() { return static_cast<uint16_t>(byte() | byte() << 8); }
    // Up to `count` bytes.
    std::string_view take(size_t count) {
        if (count > left())
            count = left();
        std::string_view v(reinterpret_cast<const char*>(m_p), count);
        m_p += count;
        return v;
    }
    std::string_view rest() { return take(left()); }

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
};
