#pragma once
// Files named by the user: what is read must be a regular file of a sensible
// size (a FIFO, a device or a directory named by mistake must neither hang the
// program nor feed it for ever), and what is replaced atomically must be a
// regular file too. A symbolic link is written through: its target is replaced
// in the target's directory and the link stays.

#include <cstddef>
#include <string>

// The largest settings or language file read: real ones are a few kB.
inline constexpr size_t kMaxSmallFileBytes = size_t{1} << 20;

enum class EFileCheck {
    Ok,
    NoName,       // an empty file name
    CannotOpen,   // missing, no permission ... (the reason in errno form)
    NotRegular,   // a directory, FIFO, device or socket
    TooLarge,     // more than the reader takes
    ReadFailed,   // an error while reading (the reason in errno form)
    WriteFailed,  // an error while writing or replacing (the reason in errno form)
};

struct SFileResult {
    EFileCheck check = EFileCheck::Ok;
    int error = 0;     // errno of a failed system call, 0 otherwise
    size_t limit = 0;  // TooLarge: the most the reader takes
    bool ok() const { return check == EFileCheck::Ok; }
};

// Opens a file for reading without ever blocking (a FIFO or a terminal is
// refused before anything is read); the descriptor returned is a regular file
// of at most maxBytes, in blocking mode. -1 on refusal, the reason in `result`.
int openRegularFile(const std::string& path, size_t maxBytes, SFileResult& result);
// Reads a regular file whole: at most maxBytes, read once.
SFileResult readRegularFile(const std::string& path, size_t maxBytes, std::string& content);

// Where an atomic write of `path` must put its file: the path itself, or the
// final target of a chain of symbolic links (a relative link counts from the
// link's directory). A target that does not exist yet is created there.
// Refused (NoName, NotRegular, CannotOpen for a loop or an unreadable link)
// when something other than a regular file stands in its place.
SFileResult resolveWriteTarget(const std::string& path, std::string& target);

// The reason of a refusal in the current language, without the path: "not a
// regular file", "larger than 1 MB", the system's text of the error.
std::string fileResultText(const SFileResult& result);
// "path: reason".
std::string fileProblemText(const std::string& path, const SFileResult& result);
