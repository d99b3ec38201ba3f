/*
 * Gives the store file operations meant to survive a kill or a power cut, and reads SQLite's file
 * formats directly, without opening a database. A write goes to a ".part" file beside the target,
 * is synced and then renamed over it, with the folder synced last; copying ends in the same path.
 * A log's owner is judged by walking its frames as a replay would and comparing the id in the last
 * committed page 1 with the one given. A salvage notice becomes lines of text and back, escaped so
 * that each value stays on one line. No state is kept between calls.
 */
#include "platform/services/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform::store_files {

namespace {

bool SyncPath(const std::filesystem::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Each byte is widened before its shift, so the top one cannot run into a signed int's sign bit.
// Bytes 00 00 10 00 give 4096.
std::uint32_t BigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[1]} << 8) |
         std::uint32_t{bytes[0]};
}

// The write-ahead log's running checksum over `size` bytes (a multiple of 8), in the byte
// order its header names.
void AddToChecksum(std::array<std::uint32_t, 2>& sum, const unsigned char* bytes, std::size_t size, bool bigEndian) {
  // Each sum feeds the other, so the order of the words counts: from {0, 0} the words 1, 2 give
  // {1, 3}, and then 3, 4 give {7, 14}. Overflow wraps at 32 bits, which the format relies on.
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    std::uint32_t a = bigEndian ? BigEndian32(bytes + i) : LittleEndian32(bytes + i);
    std::uint32_t b = bigEndian ? BigEndian32(bytes + i + 4) : LittleEndian32(bytes + i + 4);
    sum[0] += a + sum[1];
    sum[1] += b + sum[0];
  }
}

// Line breaks would split a value over two lines of the notice. The backslash is doubled too, so
// that a real backslash followed by an n does not read back as a line break.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end escapes nothing and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char next = text[++i];
    // Characters other than n and r stand for themselves, which is how a doubled backslash becomes
    // one again.
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

constexpr const char* kSalvageHeader = "zuduvo store salvage 1";

}  // namespace

bool SyncFile(const std::filesystem::path& file) { return SyncPath(file, O_RDWR); }

bool SyncFolder(const std::filesystem::path& folder) {
  // The parent path of a bare file name is empty, and open() would refuse that; it means the
  // current folder.
  return SyncPath(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool WriteDurably(const std::filesystem::path& to, const std::string& text, std::string& error) {
  std::filesystem::path partial = to;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      error = std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return false;
    }
  }
  std::error_code code;
  // The stream is closed by now, so its bytes are with the system. They must reach the disk before
  // the rename, or a power cut could leave the final name on an incomplete file.
  if (!SyncFile(partial)) {
    error = std::strerror(errno);
  } else {
    std::filesystem::rename(partial, to, code);
    if (!code) {
      // The new name is an entry in the folder, so it needs a flush of its own. The result does
      // not change the answer, as `to` is already whole.
      SyncFolder(to.parent_path());
      return true;
    }
    error = code.message();
  }
  std::filesystem::remove(partial, code);
  return false;
}

bool CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  std::ifstream in(from, std::ios::binary);
  if (!in) {
    error = "cannot read \"" + from.string() + "\"";
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Only a read error counts. An empty source sets the failbit of `bytes` instead, and is copied
  // as an empty file.
  if (in.bad()) {
    error = "cannot read \"" + from.string() + "\"";
    return false;
  }
  return WriteDurably(to, bytes.str(), error);
}

std::optional<std::int32_t> HeaderId(const std::filesystem::path& file) {
  static constexpr char kHeader[] = "SQLite format 3";
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 64> head{};
  // The id fills bytes 60 to 63, so 64 bytes are enough; a shorter file, an empty one included,
  // has no id.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  // sizeof counts the terminating zero, so all 16 bytes of the signature are compared.
  if (std::memcmp(head.data(), kHeader, sizeof kHeader) != 0) return std::nullopt;
  return static_cast<std::int32_t>(BigEndian32(head.data() + 60));
}

LogOwner OwnerOfLog(const std::filesystem::path& wal, std::int32_t id) {
  std::ifstream in(wal, std::ios::binary);
  if (!in) return LogOwner::NothingCommitted;
  std::vector<unsigned char> log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr std::size_t kHeaderSize = 32;
  constexpr std::size_t kFrameHeaderSize = 24;
  constexpr std::size_t kIdOffset = 60;  // user_version within page 1
  if (log.size() < kHeaderSize) return LogOwner::NothingCommitted;
  const std::uint32_t magic = BigEndian32(log.data());
  if (magic != 0x377f0682 && magic != 0x377f0683) return LogOwner::NothingCommitted;
  // The magic's low bit chooses the byte order of the checksummed words only; the header's own
  // fields are big-endian in both cases.
  const bool bigEndian = (magic & 1) != 0;
  const std::uint32_t pageSize = BigEndian32(log.data() + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return LogOwner::NothingCommitted;
  const std::uint32_t salt[2] = {BigEndian32(log.data() + 16), BigEndian32(log.data() + 20)};
  std::array<std::uint32_t, 2> sum{0, 0};
  // The header's checksum covers its first 24 bytes and is stored in the next 8. `sum` is not
  // reset afterwards: the frames continue from it, so each one vouches for those before it.
  AddToChecksum(sum, log.data(), 24, bigEndian);
  if (sum[0] != BigEndian32(log.data() + 24) || sum[1] != BigEndian32(log.data() + 28)) {
    return LogOwner::NothingCommitted;
  }
  // SQLite replays the frames up to the last valid commit: a frame whose salt or running
  // checksum does not match ends the log.
  bool anyCommit = false;
  // Another program's edit of this very store may leave page 1 alone; what counts is the
  // page 1 the log leaves: written by a commit, and carrying our id.
  std::optional<bool> committedPage1Ours;  // the last committed page 1: ours?
  std::optional<bool> page1Ours;           // within the transaction being read
  // With 4096-byte pages the frames start at 32, 4152, 8272 and so on; a last frame cut short is
  // not looked at.
  for (std::size_t at = kHeaderSize; at + kFrameHeaderSize + pageSize <= log.size(); at += kFrameHeaderSize + pageSize) {
    const unsigned char* frame = log.data() + at;
    // Frames left from before the log was restarted carry older salts, so they end the walk here.
    if (BigEndian32(frame + 8) != salt[0] || BigEndian32(frame + 12) != salt[1]) break;
    AddToChecksum(sum, frame, 8, bigEndian);
    AddToChecksum(sum, frame + kFrameHeaderSize, pageSize, bigEndian);
    if (sum[0] != BigEndian32(frame + 16) || sum[1] != BigEndian32(frame + 20)) break;
    const std::uint32_t page = BigEndian32(frame);
    if (page == 1) page1Ours = static_cast<std::int32_t>(BigEndian32(frame + kFrameHeaderSize + kIdOffset)) == id;
    if (BigEndian32(frame + 4) != 0) {  // a commit frame: the database size after it
      anyCommit = true;
      // A commit that leaves page 1 alone keeps the earlier verdict: page 1 with our id in one
      // commit, then only page 5 in the next, is still ours. Page 1 in a transaction without a
      // commit frame never gets here.
      if (page1Ours) committedPage1Ours = page1Ours;
      page1Ours.reset();
    }
  }
  if (!anyCommit) return LogOwner::NothingCommitted;
  return committedPage1Ours.value_or(false) && id != 0 ? LogOwner::Ours : LogOwner::Foreign;
}

std::string SalvageText(const PendingSalvage& salvage) {
  std::string text = std::string(kSalvageHeader) + "\n";
  text += std::string("kind ") + (salvage.notice.kind == engine::StoreNotice::Kind::StartedAfresh ? "afresh" : "salvaged") +
          "\n";
  text += "built " + Escape(salvage.builtStore) + "\n";
  text += "suffix " + Escape(salvage.keptSuffix) + "\n";
  text += "cause " + Escape(salvage.notice.cause) + "\n";
  text += "kept " + Escape(salvage.notice.keptCopy) + "\n";
  for (const std::string& key : salvage.notice.dropped) text += "dropped " + Escape(key) + "\n";
  return text;
}

std::optional<PendingSalvage> ParseSalvage(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kSalvageHeader) return std::nullopt;
  PendingSalvage salvage;
  salvage.notice.kind = engine::StoreNotice::Kind::Salvaged;
  while (std::getline(in, line)) {
    // Only the first space separates, so values may contain spaces. Unknown fields are passed
    // over, and a missing one keeps its default.
    const std::size_t space = line.find(' ');
    const std::string field = line.substr(0, space);
    const std::string value = space == std::string::npos ? std::string() : Unescape(line.substr(space + 1));
    if (field == "kind") {
      salvage.notice.kind = value == "afresh" ? engine::StoreNotice::Kind::StartedAfresh : engine::StoreNotice::Kind::Salvaged;
    } else if (field == "built") {
      salvage.builtStore = value;
    } else if (field == "suffix") {
      salvage.keptSuffix = value;
    } else if (field == "cause") {
      salvage.notice.cause = value;
    } else if (field == "kept") {
      salvage.notice.keptCopy = value;
    } else if (field == "dropped") {
      salvage.notice.dropped.push_back(value);
    }
  }
  // A built store's name is one of ours beside the store, never a path.
  if (salvage.keptSuffix.empty() || salvage.builtStore.find('/') != std::string::npos) return std::nullopt;
  return salvage;
}

}  // namespace platform::store_files
