// A SQLite file layer that refuses opens, reads, writes or syncs on request, or opens
// every file read-only, so the tests can make "the disk is full", "the disk broke",
// "no permission" or "a read-only mount" happen without filling or breaking a disk (and
// even when the tests run as root).
//
//   FailingVfs vfs;                      // SQLite's default while it lives
//   auto store = SqliteStore::Open(f);   // goes through it
//   vfs.FailWrites(SQLITE_FULL);         // every write from now on fails
//   vfs.FailWrites(SQLITE_OK);           // and the disk is back
//
// One at a time: the layer's switches are shared by every file it opened.
#pragma once

#include <sqlite3.h>

namespace fs {

class FailingVfs {
public:
    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // The SQLite result code every write (or sync) returns from now on; SQLITE_OK stops it.
    void FailWrites(int code) { writeCode_ = code; }
    void FailSyncs(int code) { syncCode_ = code; }
    void FailReads(int code) { readCode_ = code; }
    void FailOpens(int code) { openCode_ = code; }
    // Every file opened from now on is opened read-only, as on a read-only mount.
    void OpenReadOnly(bool on) { readOnly_ = on; }
    // How many writes and syncs were refused so far.
    int refusals() const { return refusals_; }
    // How long SQLite has slept so far (waiting for a lock to come free), in microseconds.
    long long sleptMicros() const { return sleptMicros_; }

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags);

    static sqlite3_vfs vfs_;
    static sqlite3_io_methods methods_;
    static sqlite3_vfs* real_;
    static int writeCode_;
    static int syncCode_;
    static int readCode_;
    static int openCode_;
    static bool readOnly_;
    static int refusals_;
    static long long sleptMicros_;
};

} // namespace fs
