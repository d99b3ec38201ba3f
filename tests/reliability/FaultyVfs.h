#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

// An SQLite VFS named "faulty" that passes everything to the default one, except what a
// test switches on: writes that fail as on a full disk, or a folder that cannot be written.
namespace faulty_vfs {

enum class DiskFull { No, FullCode };

struct Faults {
  DiskFull diskFull = DiskFull::No;
  bool readOnlyFolder = false;  // files open for reading only, none can be made
};

inline Faults& Current() {
  static Faults faults;
  return faults;
}

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the default VFS's file, allocated right after this struct
};

inline sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

inline int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
inline int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  switch (Current().diskFull) {
    case DiskFull::FullCode: return SQLITE_FULL;
    case DiskFull::No: break;
  }
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); }
inline int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
inline int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); }
inline int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
inline int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
inline int CheckReserved(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
inline int FileControl(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
inline int ShmMap(sqlite3_file* f, int i, int s, int e, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), i, s, e, p);
}
inline int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); }
inline void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
inline int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); }
inline int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

inline const sqlite3_io_methods kMethods = {3,        Close,    Read,      Write,    Truncate,      Sync,
                                            FileSize, Lock,     Unlock,    CheckReserved, FileControl, SectorSize,
                                            Device,   ShmMap,   ShmLock,   ShmBarrier,    ShmUnmap,    Fetch,
                                            Unfetch};

inline sqlite3_vfs* Default() {
  static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  return real;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->base.pMethods = nullptr;
  if (Current().readOnlyFolder && (flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))) {
    return SQLITE_CANTOPEN;  // as the system answers EACCES
  }
  int rc = Default()->xOpen(Default(), name, file->real, flags, outFlags);
  if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
  return rc;
}
inline int Delete(sqlite3_vfs*, const char* name, int sync) {
  if (Current().readOnlyFolder) return SQLITE_IOERR_DELETE;
  return Default()->xDelete(Default(), name, sync);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  int rc = Default()->xAccess(Default(), name, flags, out);
  if (Current().readOnlyFolder && flags == SQLITE_ACCESS_READWRITE) *out = 0;
  return rc;
}
inline int FullPath(sqlite3_vfs*, const char* n, int size, char* out) {
  return Default()->xFullPathname(Default(), n, size, out);
}
inline void* DlOpen(sqlite3_vfs*, const char* n) { return Default()->xDlOpen(Default(), n); }
inline void DlError(sqlite3_vfs*, int n, char* m) { Default()->xDlError(Default(), n, m); }
inline void (*DlSym(sqlite3_vfs*, void* h, const char* s))(void) { return Default()->xDlSym(Default(), h, s); }
inline void DlClose(sqlite3_vfs*, void* h) { Default()->xDlClose(Default(), h); }
inline int Randomness(sqlite3_vfs*, int n, char* out) { return Default()->xRandomness(Default(), n, out); }
inline int Sleep(sqlite3_vfs*, int us) { return Default()->xSleep(Default(), us); }
inline int CurrentTime(sqlite3_vfs*, double* t) { return Default()->xCurrentTime(Default(), t); }
inline int LastError(sqlite3_vfs*, int n, char* m) { return Default()->xGetLastError(Default(), n, m); }
inline int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return Default()->xCurrentTimeInt64(Default(), t); }

// Registers the VFS once; returns its name for the backend.
inline const char* Name() {
  static sqlite3_vfs v{};
  static const bool registered = [] {
    v.iVersion = 2;
    v.szOsFile = static_cast<int>(sizeof(File)) + Default()->szOsFile;
    v.mxPathname = Default()->mxPathname;
    v.zName = "faulty";
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPath;
    v.xDlOpen = DlOpen;
    v.xDlError = DlError;
    v.xDlSym = DlSym;
    v.xDlClose = DlClose;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = LastError;
    v.xCurrentTimeInt64 = CurrentTimeInt64;
    return sqlite3_vfs_register(&v, 0) == SQLITE_OK;
  }();
  return registered ? v.zName : nullptr;
}

// Switches faults on for one scope.
struct Scoped {
  explicit Scoped(Faults faults) { Current() = faults; }
  ~Scoped() { Current() = {}; }
};

}  // namespace faulty_vfs
