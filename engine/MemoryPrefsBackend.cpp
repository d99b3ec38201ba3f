#include "engine/MemoryPrefsBackend.h"

namespace engine {

bool MemoryPrefsBackend::Save(const PrefChanges& changes) {
  ++saveCount_;
  lastChanges_ = changes;
  if (failSaves_) return false;
  // Same order as the durable backend: clear, then set, then remove.
  if (changes.clearedAll) stored_.clear();
  for (const auto& [key, value] : changes.written) stored_.insert_or_assign(key, value);
  for (const std::string& key : changes.deleted) stored_.erase(key);
  return true;
}

}  // namespace engine
