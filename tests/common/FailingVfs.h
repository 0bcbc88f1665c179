// A SQLite file layer that refuses writes or syncs on request, so the tests can make
// "the disk is full" or "the disk broke" happen without filling or breaking a disk.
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
    // How many writes and syncs were refused so far.
    int refusals() const { return refusals_; }

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags);

    static sqlite3_vfs vfs_;
    static sqlite3_io_methods methods_;
    static sqlite3_vfs* real_;
    static int writeCode_;
    static int syncCode_;
    static int refusals_;
};

} // namespace fs
