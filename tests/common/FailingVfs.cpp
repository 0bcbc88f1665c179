/*
 * Puts a layer between SQLite and its default vfs that passes calls on unless a switch says to
 * refuse them. The constructor fills two static tables, one for the vfs and one for its files, and
 * registers the vfs. Open pairs each file with a real handle and attaches the file table, whose
 * functions check the switches at every call, so a new read, write or sync code also reaches files
 * already open. SQLite's callbacks are plain function pointers, hence the static state.
 */
#include "common/FailingVfs.h"

#include <cstddef>
#include <stdexcept>

namespace fs {

sqlite3_vfs FailingVfs::vfs_{};
sqlite3_io_methods FailingVfs::methods_{};
// Non-null exactly while a FailingVfs lives, which is what the constructor tests.
sqlite3_vfs* FailingVfs::real_ = nullptr;
int FailingVfs::writeCode_ = SQLITE_OK;
int FailingVfs::syncCode_ = SQLITE_OK;
int FailingVfs::readCode_ = SQLITE_OK;
int FailingVfs::openCode_ = SQLITE_OK;
bool FailingVfs::readOnly_ = false;
int FailingVfs::refusals_ = 0;
long long FailingVfs::sleptMicros_ = 0;

namespace {

// Our handle, followed in the same allocation by the real layer's handle.
struct ShimFile {
    // First, so the sqlite3_file pointer SQLite holds is also the address of the ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
};
// Rounded up to the strictest alignment, so the real handle behind it is aligned too: with an
// alignment of 16, a size of 16 stays 16 and 24 would become 32.
constexpr int kShimSize = (sizeof(ShimFile) + alignof(std::max_align_t) - 1) /
                          alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}
const sqlite3_io_methods* RealMethods(sqlite3_file* file) {
    return Real(file)->pMethods;
}

} // namespace

FailingVfs::FailingVfs() {
    if (real_) throw std::logic_error("one FailingVfs at a time");
    real_ = sqlite3_vfs_find(nullptr);
    writeCode_ = syncCode_ = readCode_ = openCode_ = SQLITE_OK;
    readOnly_ = false;
    refusals_ = 0;
    sleptMicros_ = 0;

    vfs_ = *real_;
    // Version 2 ends at xCurrentTimeInt64, so SQLite leaves alone the system-call hooks copied
    // from the real layer.
    vfs_.iVersion = 2;
    vfs_.zName = "fs-failing";
    vfs_.szOsFile = kShimSize + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.xOpen = &FailingVfs::Open;
    vfs_.xSleep = [](sqlite3_vfs*, int micros) {
        // Counts the time asked for; the real layer's own figure is what SQLite gets back.
        sleptMicros_ += micros;
        return real_->xSleep(real_, micros);
    };
    vfs_.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        return real_->xDelete(real_, name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        const int rc = real_->xAccess(real_, name, flags, out);
        // Only the question of write access is overruled; whether a file exists is still the real
        // layer's answer.
        if (readOnly_ && flags == SQLITE_ACCESS_READWRITE) *out = 0;
        return rc;
    };
    vfs_.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return real_->xFullPathname(real_, name, size, out);
    };
    vfs_.xDlOpen = nullptr;
    vfs_.xDlError = nullptr;
    vfs_.xDlSym = nullptr;
    vfs_.xDlClose = nullptr;
    vfs_.xRandomness = [](sqlite3_vfs*, int size, char* out) {
        return real_->xRandomness(real_, size, out);
    };
    vfs_.xCurrentTime = [](sqlite3_vfs*, double* now) { return real_->xCurrentTime(real_, now); };
    vfs_.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
        return real_->xGetLastError(real_, size, out);
    };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
        return real_->xCurrentTimeInt64(real_, now);
    };

    methods_ = sqlite3_io_methods{};
    methods_.iVersion = 3;
    methods_.xClose = [](sqlite3_file* f) { return RealMethods(f)->xClose(Real(f)); };
    methods_.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
        // Refused before the real layer is asked, so the buffer keeps what it held.
        if (readCode_ != SQLITE_OK) {
            ++refusals_;
            return readCode_;
        }
        return RealMethods(f)->xRead(Real(f), data, size, offset);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
        if (writeCode_ != SQLITE_OK) {
            ++refusals_;
            return writeCode_;
        }
        return RealMethods(f)->xWrite(Real(f), data, size, offset);
    };
    // Truncating, like deleting, has no switch: it goes to the real layer even while writes and
    // syncs are refused.
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        return RealMethods(f)->xTruncate(Real(f), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) {
        if (syncCode_ != SQLITE_OK) {
            ++refusals_;
            return syncCode_;
        }
        return RealMethods(f)->xSync(Real(f), flags);
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return RealMethods(f)->xFileSize(Real(f), size);
    };
    methods_.xLock = [](sqlite3_file* f, int lock) { return RealMethods(f)->xLock(Real(f), lock); };
    methods_.xUnlock = [](sqlite3_file* f, int lock) {
        return RealMethods(f)->xUnlock(Real(f), lock);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return RealMethods(f)->xCheckReservedLock(Real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return RealMethods(f)->xFileControl(Real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return RealMethods(f)->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
        return RealMethods(f)->xDeviceCharacteristics(Real(f));
    };
    methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return RealMethods(f)->xShmMap(Real(f), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return RealMethods(f)->xShmLock(Real(f), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { RealMethods(f)->xShmBarrier(Real(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
        return RealMethods(f)->xShmUnmap(Real(f), deleteFlag);
    };
    // No memory-mapped reads: every read must pass through xRead above.
    methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        // OK with a null pointer makes SQLite fall back to xRead.
        return SQLITE_OK;
    };
    methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };

    // Last, when both tables are complete; the 1 makes it the default for connections that name no
    // vfs.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through the layer must be closed by now, since sleeping, deleting and opening
// go through real_, which ends up null.
FailingVfs::~FailingVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    real_ = nullptr;
}

int FailingVfs::Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // A refused open returns with this still null, which tells SQLite there is nothing to close.
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kShimSize);
    if (openCode_ != SQLITE_OK) {
        ++refusals_;
        return openCode_;
    }
    // CREATE goes along with READWRITE, so a missing file is not made: 6 (both) becomes 1, and the
    // other flag bits stay.
    if (readOnly_)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = real_->xOpen(real_, name, shim->real, flags, outFlags);
    // SQLite closes a handle with methods even when the open failed, so mirror the real one.
    if (shim->real->pMethods) shim->base.pMethods = &methods_;
    return rc;
}

} // namespace fs
