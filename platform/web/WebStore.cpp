#include "platform/web/WebStore.h"

#include <emscripten/emscripten.h>

#include "platform/services/SqlitePrefsBackend.h"

namespace platform {

namespace {

// The page's script (store.js) does the browser's side; without it the store stays in the
// page's memory and every copy "succeeds" at once.
EM_JS(int, zuduvo_store_access, (), {
  const store = window.zuduvoStore;
  if (!store) return 0;
  return store.access === 'other-page' ? 1 : store.access === 'unreadable' ? 2 : 0;
});

EM_JS(int, zuduvo_store_missing, (), { return window.zuduvoStore && window.zuduvoStore.missing ? 1 : 0; });

EM_JS(int, zuduvo_store_other_closed, (), { return window.zuduvoStore && window.zuduvoStore.otherClosed ? 1 : 0; });

EM_JS(void, zuduvo_store_keep, (), {
  if (window.zuduvoStore) window.zuduvoStore.keep();
});

EM_JS(void, zuduvo_store_flush, (), {
  if (window.zuduvoStore) {
    window.zuduvoStore.flush();
  } else {
    Module._zuduvo_store_flushed(0);
  }
});

// The one page store whose copies are under way (a page has one saved game).
WebStoreCopies* current = nullptr;

}  // namespace

StoreAccess PageStoreAccess() {
  switch (zuduvo_store_access()) {
    case 1: return StoreAccess::OtherPage;
    case 2: return StoreAccess::Unreadable;
    default: return StoreAccess::Own;
  }
}

WebStoreCopies::WebStoreCopies() : flushes_([] { zuduvo_store_flush(); }) { current = this; }

WebStoreCopies::~WebStoreCopies() {
  if (current == this) current = nullptr;
}

void WebStoreCopies::Changed() {
  zuduvo_store_keep();
  flushes_.Request();
}

void WebStoreCopies::Finished(bool ok, const std::string& cause) {
  if (!current) return;
  current->flushes_.Finished(ok);
  if (!ok && current->onFailure_) current->onFailure_(cause);
}

void WebStoreCopies::Retry() {
  if (current) current->flushes_.Request();
}

std::unique_ptr<engine::PrefsBackend> MakePageStore(const std::filesystem::path& file, engine::Log& log) {
  auto sqlite = std::make_unique<SqlitePrefsBackend>(file, log);
  // The copy kept for a closed tab, when the page's script found it newer than IndexedDB's.
  std::filesystem::path offered = file;
  offered += ".pending";
  sqlite->AdoptOffered(offered);
  // The write-ahead log's index lives in memory mapped from a file, which the page's file
  // system only copies: a second connection (the backend opens some) would not see it. A
  // rollback journal needs no shared memory, and leaves the store file whole after each save.
  sqlite->UseJournal(SqlitePrefsBackend::Journal::Rollback);
  auto copies = std::make_shared<WebStoreCopies>();
  auto backend = std::make_unique<PersistedPrefsBackend>(std::move(sqlite), [copies] { copies->Changed(); }, log,
                                                         PageStoreAccess());
  // The copies live inside the backend (its persist callback holds them), so it outlives them.
  PersistedPrefsBackend* told = backend.get();
  copies->OnFailure([told](const std::string& cause) { told->CopyFailed(cause); });
  told->WatchPage([] { return zuduvo_store_missing() != 0; }, [] { return zuduvo_store_other_closed() != 0; });
  return backend;
}

}  // namespace platform

// 0: the copy is in IndexedDB; 1: it was refused for room (or never answered); 2: it failed.
extern "C" EMSCRIPTEN_KEEPALIVE void zuduvo_store_flushed(int result) {
  platform::WebStoreCopies::Finished(result == 0, result == 1 ? "the browser's storage is full" : "IndexedDB refused it");
}

extern "C" EMSCRIPTEN_KEEPALIVE void zuduvo_store_retry() { platform::WebStoreCopies::Retry(); }
