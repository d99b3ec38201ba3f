#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

// One stored value: a 32-bit int, a 32-bit float or a string.
using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// What one save hands to the backend: the keys that changed since the last save.
struct PrefChanges {
  bool clearedAll = false;              // every stored key goes first
  PrefMap written;                      // then these are set
  std::set<std::string> deleted;        // and these removed
  bool Empty() const { return !clearedAll && written.empty() && deleted.empty(); }
};

// Where the store lives between runs (an SQLite file on desktop, memory in tests).
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  // Everything stored. A backend that finds its storage unusable recovers by itself
  // (logging why) and returns what it can, possibly nothing.
  virtual PrefMap Load() = 0;
  // Makes the changes durable, all or none. Returns false (and logs) when it could not.
  virtual bool Save(const PrefChanges& changes) = 0;
};

// The game's persistent preference store: a typed map under case-sensitive keys, kept in
// memory; Save() makes every change since the last save durable at once.
class PrefStore {
 public:
  explicit PrefStore(PrefsBackend* backend = nullptr) : backend_(backend) {}

  // Replaces the map with what the backend holds and forgets pending changes.
  void Load();

  bool HasKey(std::string_view key) const;
  // A key stored with another type reads as the default, like an absent one.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  const PrefValue* Find(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the pending changes through the backend; true when they are durable (or there
  // were none). On failure the changes stay pending for the next save.
  bool Save();
  bool HasPendingChanges() const { return !pending_.Empty(); }

  const PrefMap& All() const { return values_; }

 private:
  void Set(std::string_view key, PrefValue value);

  PrefsBackend* backend_ = nullptr;
  PrefMap values_;
  PrefChanges pending_;
};

// Text form of a value for logs and checks: ints in decimal, floats shortest round-trip.
std::string PrefValueText(const PrefValue& value);
std::string_view PrefTypeName(const PrefValue& value);  // "int", "float" or "string"

}  // namespace engine
