/*
 * Puts a VFS between SQLite and the system's default one, forwarding calls but able to kill the
 * process or refuse a write on the way. SQLite reaches the v* functions through the registered VFS
 * and the f* functions through a method table that vOpen attaches to each opened file. The counted
 * calls go through point() before they are forwarded. All state is global to the process and
 * unsynchronised, so set the switches while no other thread is using a connection. Connections
 * opened through it must be closed before remove(), because the v* functions dereference the
 * pointer it clears.
 */
#include "support/FaultyVfs.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace testing_support {

namespace {

// The VFS that was the default before install(); non-null doubles as the "installed" flag that
// install() and remove() test.
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty{};
sqlite3_io_methods methods{};
bool counting = false;
std::int64_t counted = 0;
std::int64_t killAt = 0;
bool diskFull = false;

// SQLite only knows the sqlite3_file at the front, so base must stay the first member for the
// casts between the two pointer types to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;  // the system file, placed right after this struct
};

sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->inner;
}

void point() {
    // With killAt at 3, the first two calls pass and the third raises the signal before its
    // operation is forwarded. A killAt of 0 never matches, since the count is already 1 at the
    // first comparison. SIGKILL cannot be caught, so no destructor or SQLite rollback runs in the
    // dying process.
    if (counting && ++counted == killAt) ::raise(SIGKILL);
}

int fClose(sqlite3_file* f) {
    sqlite3_file* in = inner(f);
    return in->pMethods ? in->pMethods->xClose(in) : SQLITE_OK;
}
int fRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    point();
    return inner(f)->pMethods->xRead(inner(f), buf, n, off);
}
int fWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    point();
    // Comes after point(), so a refused write still counts as an operation. Nothing is forwarded,
    // so not even part of the buffer reaches the file.
    if (diskFull) return SQLITE_FULL;
    return inner(f)->pMethods->xWrite(inner(f), buf, n, off);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    point();
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int fSync(sqlite3_file* f, int flags) {
    point();
    // A kill leaves the page cache to the kernel, so what a flush to the platter adds does not
    // matter here; skipping it keeps hundreds of kills fast.
    if (counting) return SQLITE_OK;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int fLock(sqlite3_file* f, int level) {
    point();
    return inner(f)->pMethods->xLock(inner(f), level);
}
int fUnlock(sqlite3_file* f, int level) {
    point();
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int fCheckReserved(sqlite3_file* f, int* out) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int fControl(sqlite3_file* f, int op, void* arg) {
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int fSectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int fDevice(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int fShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int fShmLock(sqlite3_file* f, int offset, int n, int flags) {
    point();
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void fShmBarrier(sqlite3_file* f) {
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int fShmUnmap(sqlite3_file* f, int deleteFlag) {
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int fFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    *out = nullptr;  // no memory mapping: every read goes through fRead
    (void)f, (void)off, (void)n;
    // Success with a null pointer is how SQLite is told to fall back to xRead; an error code here
    // would fail the read instead.
    return SQLITE_OK;
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return inner(f)->pMethods->xUnfetch(inner(f), off, p);
}

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    // The system's open may fail before it sets pMethods; zeroing first makes that field reliably
    // null for the test below.
    std::memset(file->inner, 0, static_cast<std::size_t>(real->szOsFile));
    int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Mirroring the inner
    // file's state gets it closed exactly when the system's layer expects that.
    file->base.pMethods = file->inner->pMethods ? &methods : nullptr;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // Deletions count too: in SQLite's default journal mode, deleting the journal is what commits
    // a transaction, so a kill just before it is a case of its own.
    point();
    return real->xDelete(real, name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return real->xFullPathname(real, name, n, out);
}
void* vDlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void vDlError(sqlite3_vfs*, int n, char* out) {
    real->xDlError(real, n, out);
}
void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
    return real->xDlSym(real, h, sym);
}
void vDlClose(sqlite3_vfs*, void* h) {
    real->xDlClose(real, h);
}
int vRandomness(sqlite3_vfs*, int n, char* out) {
    return real->xRandomness(real, n, out);
}
int vSleep(sqlite3_vfs*, int us) {
    return real->xSleep(real, us);
}
int vCurrentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int vLastError(sqlite3_vfs*, int n, char* out) {
    return real->xGetLastError ? real->xGetLastError(real, n, out) : 0;
}
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

}  // namespace

void FaultyVfs::install() {
    // A second pass would find the faulty VFS itself as the default and make it forward to itself
    // without end.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    methods = {1,        fClose,      fRead,          fWrite,   fTruncate,   fSync,   fFileSize,
               fLock,    fUnlock,     fCheckReserved, fControl, fSectorSize, fDevice, fShmMap,
               fShmLock, fShmBarrier, fShmUnmap,      fFetch,   fUnfetch};
    // Version 3 tells SQLite that the shared-memory methods and the fetch pair are present in the
    // table.
    methods.iVersion = 3;
    // Version 2 makes SQLite use xCurrentTimeInt64; version 3 would promise system-call hooks that
    // are not filled in here.
    faulty.iVersion = 2;
    // SQLite allocates this many bytes per file, and vOpen splits them: with a 16-byte File and a
    // system size of 120, it asks for 136 and the inner file starts at byte 16.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.mxPathname = real->mxPathname;
    faulty.zName = "primal-faulty";
    faulty.xOpen = vOpen;
    faulty.xDelete = vDelete;
    faulty.xAccess = vAccess;
    faulty.xFullPathname = vFullPathname;
    faulty.xDlOpen = vDlOpen;
    faulty.xDlError = vDlError;
    faulty.xDlSym = vDlSym;
    faulty.xDlClose = vDlClose;
    faulty.xRandomness = vRandomness;
    faulty.xSleep = vSleep;
    faulty.xCurrentTime = vCurrentTime;
    faulty.xGetLastError = vLastError;
    faulty.xCurrentTimeInt64 = vCurrentTimeInt64;
    sqlite3_vfs_register(&faulty, 1);
}

void FaultyVfs::remove() {
    if (!real) return;
    sqlite3_vfs_unregister(&faulty);
    // Registering an already registered VFS again with 1 just makes it the default once more.
    sqlite3_vfs_register(real, 1);
    real = nullptr;
    counting = false;
    diskFull = false;
}

// Each call restarts the count. A run with 0 only counts, and operations() then gives the largest
// n that can still hit in an identical run.
void FaultyVfs::killAtOperation(std::int64_t n) {
    counting = true;
    counted = 0;
    killAt = n;
}

std::int64_t FaultyVfs::operations() {
    return counted;
}

void FaultyVfs::setDiskFull(bool full) {
    diskFull = full;
}

}  // namespace testing_support
