#pragma once
// Files named by the user: what is read must be a regular file of a sensible
// size (a FIFO, a device or a directory named by mistake must neither hang the
// program nor feed it for ever), and what is replaced atomically must be a
// regular file too. A symbolic link is written through: its target is replaced
// in the target's directory and the link stays.

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "lang/notice.h"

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

// The reason of a refusal, without the path: "not a regular file", "larger
// than 1 MB", the system's text of the error. The notice is put into words at
// the face; the text is it in the current language.
CNotice fileResultNotice(const SFileResult& result);
std::string fileResultText(const SFileResult& result);
// "path: reason".
std::string fileProblemText(const std::string& path, const SFileResult& result);

// Who may read a file the program makes new: everyone the user's mask lets
// (a settings file, a recording, a trace), or its owner only (customer data:
// reports, backups, the configuration). A file replaced keeps its own mode.
enum class EFileAccess { Shared, Private };

// Every file the program writes is written by this one rule. begin() resolves
// the name (resolveWriteTarget: a regular file or a new one, a link's target
// replaced and the link kept, a device, FIFO or directory refused) and makes a
// temporary file beside the target (mkstemp, so never an existing file);
// write() or the descriptor fills it; commit() syncs it to the disk, gives it
// the mode of the file it replaces (else that of a new file) and renames it
// over the target. The target stays as it was until the rename: a full disk,
// a failed write or an abandoned one leaves it intact and removes the
// temporary file (unless keepTemporary() was called: a recording keeps its
// samples so far).
class COutputFile {
public:
    // The temporary file: "<target>.tmp-XXXXXX", or "<target>.XXXXXX<suffix>"
    // when a suffix is given.
    static constexpr const char* kTempMark = ".tmp-";

    COutputFile() = default;
    ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    SFileResult begin(const std::string& path, EFileAccess access, const std::string& suffix = std::string());
    bool isOpen() const { return m_fd >= 0; }
    // The descriptor of the temporary file (-1 when none is open).
    int fd() const { return m_fd; }
    const std::string& target() const { return m_target; }
    const std::string& tempPath() const { return m_temp; }
    // Appends bytes; false (the first error kept for commit()) when they did not all go.
    bool write(std::string_view bytes);
    // Notes an error of whoever wrote through the descriptor: commit() then fails with it.
    void fail(int error);
    // Syncs, sets the mode and renames over the target; on failure the
    // temporary file is removed (or kept, see keepTemporary()) and the target
    // is untouched.
    SFileResult commit();
    // Closes and removes the temporary file (or keeps it); the target untouched.
    void abandon();
    // A failed or abandoned write leaves the temporary file where it is.
    void keepTemporary() { m_keep = true; }
    // The first error of the write, Ok while there was none.
    const SFileResult& problem() const { return m_problem; }

private:
    void closeTemporary();

    int m_fd = -1;
    bool m_keep = false;
    bool m_replaces = false;  // an existing file stands at the target
    mode_t m_mode = 0;        // the replaced file's mode, else a new file's
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::string m_target;
    std::string m_temp;
    SFileResult m_problem;
};

// Writes `bytes` as the whole of `path` by the rule above.
SFileResult writeOutputFile(const std::string& path, std::string_view bytes, EFileAccess access);
