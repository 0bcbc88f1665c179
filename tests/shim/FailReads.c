/* Loaded with LD_PRELOAD into a program under test: reads of one file fail with EIO, the
 * way a failing disk fails them, while every other file reads as usual.
 *
 *   FS_FAIL_READS_OF=store.db   the file, by the last part of its name
 *   FS_FAIL_READS=4,9           which reads of it fail, counted from 1 over all its opens
 *                               ("4-" fails the 4th and every later one)
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum { kMaxFds = 4096 };
static unsigned char watched[kMaxFds];
static long readsSoFar;

static int NameMatches(const char* path) {
    const char* wanted = getenv("FS_FAIL_READS_OF");
    if (!wanted || !*wanted || !path) return 0;
    const char* base = strrchr(path, '/');
    base = base ? base + 1 : path;
    return strcmp(base, wanted) == 0;
}

/* Whether the n-th read of the file is one to fail. */
static int ShouldFail(long n) {
    const char* list = getenv("FS_FAIL_READS");
    if (!list) return 0;
    for (const char* p = list; *p;) {
        char* end = NULL;
        const long first = strtol(p, &end, 10);
        if (end == p) return 0;
        if (*end == '-') {
            if (n >= first) return 1;
            ++end;
        } else if (n == first) {
            return 1;
        }
        p = *end == ',' ? end + 1 : end;
    }
    return 0;
}

static void Track(int fd, const char* path) {
    if (fd >= 0 && fd < kMaxFds) watched[fd] = (unsigned char)NameMatches(path);
}

static int Refused(int fd) {
    if (fd < 0 || fd >= kMaxFds || !watched[fd]) return 0;
    if (!ShouldFail(++readsSoFar)) return 0;
    errno = EIO;
    return 1;
}

#define REAL(name, type) ((type)dlsym(RTLD_NEXT, name))

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (mode_t)va_arg(args, int);
    va_end(args);
    const int fd = REAL("open", int (*)(const char*, int, ...))(path, flags, mode);
    Track(fd, path);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (mode_t)va_arg(args, int);
    va_end(args);
    const int fd = REAL("open64", int (*)(const char*, int, ...))(path, flags, mode);
    Track(fd, path);
    return fd;
}

int openat(int dir, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (mode_t)va_arg(args, int);
    va_end(args);
    const int fd = REAL("openat", int (*)(int, const char*, int, ...))(dir, path, flags, mode);
    Track(fd, path);
    return fd;
}

int close(int fd) {
    if (fd >= 0 && fd < kMaxFds) watched[fd] = 0;
    return REAL("close", int (*)(int))(fd);
}

ssize_t read(int fd, void* buffer, size_t size) {
    if (Refused(fd)) return -1;
    return REAL("read", ssize_t(*)(int, void*, size_t))(fd, buffer, size);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    if (Refused(fd)) return -1;
    return REAL("pread", ssize_t(*)(int, void*, size_t, off_t))(fd, buffer, size, offset);
}

ssize_t pread64(int fd, void* buffer, size_t size, off64_t offset) {
    if (Refused(fd)) return -1;
    return REAL("pread64", ssize_t(*)(int, void*, size_t, off64_t))(fd, buffer, size, offset);
}
