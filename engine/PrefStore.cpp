#include "engine/PrefStore.h"

#include <charconv>
#include <system_error>
#include <type_traits>

namespace engine {

void PrefStore::Load() {
  values_ = backend_ ? backend_->Load() : PrefMap{};
  pending_ = PrefChanges{};
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

const PrefValue* PrefStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const PrefValue* value = Find(key);
  const auto* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
  return stored ? *stored : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  const PrefValue* value = Find(key);
  const auto* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  const PrefValue* value = Find(key);
  const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(fallback);
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  std::string name(key);
  // A set after a delete of the same key is just a write: the upsert replaces the row.
  pending_.deleted.erase(name);
  pending_.written.insert_or_assign(name, value);
  values_.insert_or_assign(std::move(name), std::move(value));
}

void PrefStore::DeleteKey(std::string_view key) {
  std::string name(key);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  pending_.written.erase(name);
  // After a pending delete-all the row is going anyway; otherwise the backend may hold it
  // even when this map does not (for example before the first Load), so always say so.
  if (!pending_.clearedAll) pending_.deleted.insert(std::move(name));
}

void PrefStore::DeleteAll() {
  values_.clear();
  pending_ = PrefChanges{};
  pending_.clearedAll = true;
}

bool PrefStore::Save() {
  if (pending_.Empty()) return true;
  if (backend_ && !backend_->Save(pending_)) return false;  // keep them for the next save
  pending_ = PrefChanges{};
  return true;
}

std::string PrefValueText(const PrefValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          char buffer[32];
          auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
          return error == std::errc{} ? std::string(buffer, end) : std::string("?");
        }
      },
      value);
}

std::string_view PrefTypeName(const PrefValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

}  // namespace engine
