/*
 * Exercises the key-value preference store against an in-memory backend, and the two helpers that
 * turn a value into text. Reads and writes work on the store's own map; the backend is touched by
 * Load, which fills that map, and by Save, which hands over the changes gathered since the last
 * load or successful save. Most backend tests therefore follow one path: seed the backend, load,
 * change, save, then compare both the change set that was sent and what the backend ends up
 * holding. A store built without a backend keeps working from memory alone.
 */
#include "engine/PrefStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/MemoryPrefsBackend.h"

namespace engine {
namespace {

TEST(PrefStoreTest, AbsentKeysReadAsTheGivenDefault) {
  PrefStore store;
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins"), 0);
  EXPECT_EQ(store.GetInt("coins", 7), 7);
  EXPECT_EQ(store.GetFloat("hunger"), 0.0f);
  EXPECT_EQ(store.GetFloat("hunger", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("name"), "");
  EXPECT_EQ(store.GetString("name", "Pip"), "Pip");
  EXPECT_EQ(store.Find("coins"), nullptr);
}

// A getter never converts between types. Key "i" holds the int 5, yet GetFloat("i", -1.0f) gives
// -1, not 5.0. HasKey looks at the name alone, so it can be true while a typed read still falls
// back to its default.
TEST(PrefStoreTest, KeyOfAnotherTypeReadsAsDefaultButExists) {
  PrefStore store;
  store.SetInt("i", 5);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "x");
  for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(store.HasKey(key)) << key;
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt("i"), 5);
  EXPECT_EQ(store.GetFloat("f"), 2.5f);
  EXPECT_EQ(store.GetString("s"), "x");
  EXPECT_FALSE(store.HasKey("I"));  // keys are case-sensitive
}

// One key holds one value of one type: after the string is set, the old int 1 is gone rather than
// kept beside it.
TEST(PrefStoreTest, SettingAnotherTypeReplacesTheValue) {
  PrefStore store;
  store.SetInt("k", 1);
  store.SetString("k", "now text");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "now text");
}

TEST(PrefStoreTest, SaveHandsOverOnlyWhatChanged) {
  MemoryPrefsBackend backend({{"coins", 10}, {"name", std::string("Pip")}, {"old", 1}});
  PrefStore store(&backend);
  store.Load();
  EXPECT_EQ(store.GetInt("coins"), 10);
  // Filling the map from the backend is not itself a change, so a save right after a load would
  // have nothing to send.
  EXPECT_FALSE(store.HasPendingChanges());

  store.SetInt("coins", 11);
  store.DeleteKey("old");
  store.SetFloat("hunger", 0.25f);
  store.SetFloat("hunger", 0.5f);  // only the last value goes out
  ASSERT_TRUE(store.Save());

  const PrefChanges& sent = backend.LastChanges();
  EXPECT_FALSE(sent.clearedAll);
  EXPECT_EQ(sent.written, (PrefMap{{"coins", 11}, {"hunger", 0.5f}}));
  EXPECT_EQ(sent.deleted, (std::set<std::string>{"old"}));
  // "name" was neither set nor deleted, so it is missing from the sent changes but must still be
  // stored: a save patches the backend's map instead of replacing it.
  EXPECT_EQ(backend.Stored(), (PrefMap{{"coins", 11}, {"hunger", 0.5f}, {"name", std::string("Pip")}}));
  EXPECT_FALSE(store.HasPendingChanges());

  // Nothing pending: the backend is not even asked.
  int saves = backend.SaveCount();
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(backend.SaveCount(), saves);
}

TEST(PrefStoreTest, DeleteAndSetOfOneKeyCancelOut) {
  MemoryPrefsBackend backend({{"a", 1}, {"b", 2}});
  PrefStore store(&backend);
  store.Load();

  store.DeleteKey("a");
  store.SetInt("a", 3);  // a set after a delete is a write
  // Both keys start out stored, so the order of the two calls decides the outcome: "a" must appear
  // only under written and "b" only under deleted. A key listed in both would leave the result to
  // the order in which the backend applies them.
  store.SetInt("b", 4);
  store.DeleteKey("b");  // a delete after a set is a delete
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(backend.LastChanges().written, (PrefMap{{"a", 3}}));
  EXPECT_EQ(backend.LastChanges().deleted, (std::set<std::string>{"b"}));
  EXPECT_EQ(backend.Stored(), (PrefMap{{"a", 3}}));
}

TEST(PrefStoreTest, DeleteAllDropsEarlierPendingChanges) {
  MemoryPrefsBackend backend({{"a", 1}, {"b", 2}});
  PrefStore store(&backend);
  store.Load();

  store.SetInt("c", 3);
  store.DeleteKey("a");
  // Clearing makes the earlier set of "c" and delete of "a" pointless, so both are dropped and one
  // clearedAll flag stands for them. Changes made afterwards are recorded on top of the clear.
  store.DeleteAll();
  EXPECT_TRUE(store.All().empty());
  store.SetString("d", "after");
  store.DeleteKey("d");
  store.SetInt("e", 5);
  ASSERT_TRUE(store.Save());

  const PrefChanges& sent = backend.LastChanges();
  EXPECT_TRUE(sent.clearedAll);
  EXPECT_EQ(sent.written, (PrefMap{{"e", 5}}));
  // "d" was set and deleted after the clear. The clear already removes it from the backend, so no
  // separate delete is sent.
  EXPECT_TRUE(sent.deleted.empty());
  EXPECT_EQ(backend.Stored(), (PrefMap{{"e", 5}}));
}

TEST(PrefStoreTest, FailedSaveKeepsChangesForTheNextSave) {
  MemoryPrefsBackend backend({{"gone", 1}});
  PrefStore store(&backend);
  store.Load();
  store.SetInt("coins", 5);
  store.DeleteKey("gone");

  backend.SetFailSaves(true);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.HasPendingChanges());
  store.SetInt("stock", 2);  // later changes join the pending ones

  backend.SetFailSaves(false);
  ASSERT_TRUE(store.Save());
  // The second save sends the union of both rounds: "coins" from before the failure and "stock"
  // from after it. Clearing the pending set before knowing the result would lose "coins" and the
  // delete of "gone".
  EXPECT_EQ(backend.LastChanges().written, (PrefMap{{"coins", 5}, {"stock", 2}}));
  EXPECT_EQ(backend.LastChanges().deleted, (std::set<std::string>{"gone"}));
  EXPECT_EQ(backend.Stored(), (PrefMap{{"coins", 5}, {"stock", 2}}));
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST(PrefStoreTest, WithoutBackendSaveJustClearsPending) {
  PrefStore store;
  store.SetInt("a", 1);
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(PrefStoreTest, LoadReplacesTheMapAndForgetsPending) {
  MemoryPrefsBackend backend({{"a", 1}});
  PrefStore store(&backend);
  // This set is made before the load and never saved, so the load discards both the value and its
  // pending mark.
  store.SetInt("unsaved", 9);
  store.Load();
  EXPECT_EQ(store.All(), (PrefMap{{"a", 1}}));
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST(PrefValueTextTest, WritesEachTypeInItsShortestExactForm) {
  struct Case {
    PrefValue value;
    const char* text;
    const char* type;
  };
  // The float rows ask for the fewest digits that still identify the value: 0.1f is "0.1" although
  // the stored number is slightly larger, and the smallest denormal, about 1.4e-45, needs just one
  // digit. Whole floats carry no decimal point, so 1.0f and the int 1 share the text "1" and only
  // the type name tells them apart.
  const Case cases[] = {
      {0, "0", "int"},
      {-42, "-42", "int"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648", "int"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647", "int"},
      {0.1f, "0.1", "float"},
      {1.0f, "1", "float"},
      {-2.5f, "-2.5", "float"},
      {16777216.0f, "16777216", "float"},
      {std::numeric_limits<float>::denorm_min(), "1e-45", "float"},
      {std::string("Mi gatito ñ"), "Mi gatito ñ", "string"},
      {std::string(), "", "string"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrefValueText(c.value), c.text);
    EXPECT_EQ(PrefTypeName(c.value), c.type) << c.text;
  }
}

}  // namespace
}  // namespace engine
