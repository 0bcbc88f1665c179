#include "app/OutputFile.h"

#include "engine/EscapedText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs {

namespace {
namespace fsys = std::filesystem;

// What is at path without following a link: 0 for nothing, else the st_mode type bits.
mode_t KindAt(const std::string& path) {
    // Any failure of lstat counts as nothing there, not just a missing file.
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}

const char* KindName(mode_t kind) {
    switch (kind) {
    case S_IFLNK:
        return "a symbolic link";
    case S_IFIFO:
        return "a named pipe";
    case S_IFCHR:
    case S_IFBLK:
        return "a device";
    case S_IFDIR:
        return "a folder";
    case S_IFSOCK:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// Links in the part of the path that exists are followed and the rest is kept, so a file not yet
// created can be compared too. On an error the path comes back as given.
std::string Resolved(const std::string& path) {
    std::error_code ec;
    const fsys::path p = fsys::weakly_canonical(fsys::absolute(path, ec), ec);
    return ec ? path : p.string();
}

// Reads errno, so it must run before another call can change it.
std::string Failure(const std::string& what) {
    return what + " (" + std::strerror(errno) + ")";
}
} // namespace

std::string OutputPathProblem(const std::string& path, const std::string& storeFile) {
    // Asked now, not after a whole run: the name (with the ".part" written beside it) must
    // be one the system takes.
    struct stat probe {};
    if (lstat((path + ".part").c_str(), &probe) != 0 && errno == ENAMETOOLONG)
        return "the name " + Escaped(path.substr(0, 60)) + "... is too long for a file";
    const mode_t kind = KindAt(path);
    if (kind != 0 && kind != S_IFREG)
        return Escaped(path) + " is " + KindName(kind) + "; the game writes only a regular file";
    if (storeFile.empty()) return "";
    // By name for a side file SQLite has yet to make; by device and inode for another name
    // of the same file (a hard link, a folder reached two ways).
    const std::string target = Resolved(path);
    const std::string store = Resolved(storeFile);
    struct stat out {};
    const bool exists = stat(path.c_str(), &out) == 0;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (target == store + suffix) return Escaped(path) + " is the game's store";
        struct stat side {};
        if (exists && stat((storeFile + suffix).c_str(), &side) == 0 && side.st_dev == out.st_dev &&
            side.st_ino == out.st_ino)
            return Escaped(path) + " is the game's store (another name for the same file)";
    }
    return "";
}

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error) {
    const std::string part = path + ".part";
    // A .part left by a killed run is ours to replace; a link there is removed, not followed.
    if (const mode_t kind = KindAt(part); kind == S_IFREG || kind == S_IFLNK) {
        unlink(part.c_str());
    } else if (kind != 0) {
        error = Escaped(part) + " is " + KindName(kind);
        return false;
    }
    // O_EXCL makes this fail if something took the name again after the check above.
    const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Failure("cannot create " + Escaped(part));
        return false;
    }
    bool ok = true;
    // One write may take only part of the text: after 4 of 10 bytes the next starts at byte 4.
    // Empty text skips the loop and gives an empty file.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so that after a crash the final name does not stand for data that
    // never reached the disk.
    if (ok) ok = fsync(fd) == 0;
    if (!ok) error = Failure("cannot write " + Escaped(part));
    if (close(fd) != 0 && ok) {
        ok = false;
        error = Failure("cannot write " + Escaped(part));
    }
    // Whatever took the name while the run went on is not replaced either.
    if (const mode_t kind = KindAt(path); ok && kind != 0 && kind != S_IFREG) {
        ok = false;
        error = Escaped(path) + " is " + KindName(kind) + "; the game writes only a regular file";
    }
    if (ok && rename(part.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Failure("cannot rename " + Escaped(part) + " to " + Escaped(path));
    }
    if (!ok) unlink(part.c_str());
    return ok;
}

} // namespace fs
