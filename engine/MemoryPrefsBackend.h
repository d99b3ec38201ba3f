#pragma once

#include "engine/PrefStore.h"

namespace engine {

// A PrefsBackend that keeps the stored map in memory, so tests can see what each save
// handed over and make saves fail on purpose.
class MemoryPrefsBackend : public PrefsBackend {
 public:
  MemoryPrefsBackend() = default;
  explicit MemoryPrefsBackend(PrefMap stored) : stored_(std::move(stored)) {}

  PrefMap Load() override { return unreadable_ ? PrefMap{} : stored_; }
  bool Readable() const override { return !unreadable_; }
  // While set, the stored map cannot be read (as a store locked by another program).
  void SetUnreadable(bool unreadable) { unreadable_ = unreadable; }
  // Applies the changes unless saves are set to fail; every call is counted either way.
  bool Save(const PrefChanges& changes) override;

  void SetFailSaves(bool fail) { failSaves_ = fail; }
  int SaveCount() const { return saveCount_; }
  const PrefChanges& LastChanges() const { return lastChanges_; }
  const PrefMap& Stored() const { return stored_; }

 private:
  PrefMap stored_;
  PrefChanges lastChanges_;
  int saveCount_ = 0;
  bool failSaves_ = false;
  bool unreadable_ = false;
};

}  // namespace engine
