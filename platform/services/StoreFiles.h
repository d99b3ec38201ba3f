#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/PrefStore.h"

// File-level pieces of the SQLite store that SQLite itself does not offer: durable copies and
// renames, the store's id read from its header, whose commits a write-ahead log holds, and the
// salvage notice that must outlive a killed run.
namespace platform::store_files {

// Flushes a file's bytes, or a folder's entries (a rename in it), to the disk.
bool SyncFile(const std::filesystem::path& file);
bool SyncFolder(const std::filesystem::path& folder);
// Copies `from` to `to` under a temporary name, synced, then renamed: `to` is whole or absent.
bool CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
// Writes `text` to `to` the same way.
bool WriteDurably(const std::filesystem::path& to, const std::string& text, std::string& error);

// The id kept in a database file's header (its user_version); nullopt when the file is
// missing or has no database header.
std::optional<std::int32_t> HeaderId(const std::filesystem::path& file);

// What the committed transactions of a write-ahead log say about whose they are. Every save
// of ours rewrites page 1 with the store's id, so a log of ours leaves page 1 carrying it; a
// log whose commits leave page 1 alone, or leave it with another id, came from another store.
enum class LogOwner {
  NothingCommitted,  // empty, or no valid commit: SQLite replays nothing from it
  Ours,              // the last page 1 it commits carries `id` (never when `id` is 0)
  Foreign,           // no commit writes page 1, or the last one carries another id
};
LogOwner OwnerOfLog(const std::filesystem::path& wal, std::int32_t id);

// A salvage whose notice the player has not seen yet, kept beside the store so a killed run
// still tells them at the next start, and so a salvage cut short is finished from it.
struct PendingSalvage {
  engine::StoreNotice notice;
  std::string builtStore;  // file name (beside the store) of the whole salvaged store to put in place
  std::string keptSuffix;  // what the damaged files' names gained
};
std::string SalvageText(const PendingSalvage& salvage);
std::optional<PendingSalvage> ParseSalvage(const std::string& text);

}  // namespace platform::store_files
