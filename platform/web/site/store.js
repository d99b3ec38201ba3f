// The page's saved game (see platform/web/WebStore.cpp). The game keeps its SQLite store in
// the data folder /data, in the page's memory; here that folder is mounted from IndexedDB
// before the game starts and copied back to it after every change the game makes.
//
// IndexedDB writes finish later, and a tab closed meanwhile may drop them. So each change
// also leaves, at once, a copy of the store file in localStorage (the "pending" copy),
// numbered by a save counter that also goes into IndexedDB beside the store; it is removed
// once IndexedDB holds that save, and on the next start the newer of the two is used.
//
// Only one tab writes the saved game (each tab holds its own copy in memory, and the last
// one copied would win whole): the first tab holds a Web Lock on it for as long as it lives;
// another tab shows the saved game and saves nothing.
'use strict';

(function () {
  const folder = '/data';
  const storeFile = folder + '/prefs.sqlite3';
  // The save number and a check of the store file it belongs to, in IndexedDB with it.
  const stampFile = folder + '/prefs.sqlite3.saved';
  const pendingKey = 'zuduvo.pendingStore';
  const lockName = 'zuduvo-saved-game';
  // A reload frees the lock as the old page goes; waiting this long covers that.
  const lockWaitMs = 2000;

  const stats = { loadMs: 0, flushes: 0, failures: 0, lastFlushMs: 0, maxFlushMs: 0, totalFlushMs: 0,
                  keeps: 0, lastKeepMs: 0, maxKeepMs: 0, fileBytes: 0, restoredPending: false };
  const store = (window.zuduvoStore = {
    access: 'own',   // 'own', 'other-page' or 'unreadable' (read by WebStore.cpp)
    save: 0,         // the number of the last save made (in this page or before)
    pendingSave: 0,  // the save whose pending copy is in localStorage (0: none)
    stats,
    keep,
    flush,
  });

  function log(text) {
    (window.Module && Module.print ? Module.print : console.log)('store: ' + text);
  }

  function errorText(error) {
    if (!error) return 'unknown error';
    if (error.target && error.target.error) error = error.target.error;
    return error.message || error.name || String(error);
  }

  // FNV-1a over the bytes: tells a whole store file from one that does not match its stamp.
  function checkOf(bytes) {
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) {
      h ^= bytes[i];
      h = Math.imul(h, 0x01000193);
    }
    return (h >>> 0).toString(16);
  }

  function encode(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  function decode(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function readFile(path) {
    try {
      return Module.FS.readFile(path);
    } catch (e) {
      return null;  // not there
    }
  }

  function readStamp() {
    const bytes = readFile(stampFile);
    if (!bytes) return null;
    try {
      const stamp = JSON.parse(new TextDecoder().decode(bytes));
      return Number.isInteger(stamp.save) ? stamp : null;
    } catch (e) {
      return null;
    }
  }

  function writeStamp(save, bytes) {
    Module.FS.writeFile(stampFile, JSON.stringify({ save, size: bytes.length, check: checkOf(bytes) }));
  }

  function readPending() {
    try {
      const pending = JSON.parse(localStorage.getItem(pendingKey) || 'null');
      return pending && Number.isInteger(pending.save) && typeof pending.bytes === 'string' ? pending : null;
    } catch (e) {
      log('the copy kept for a closed tab cannot be read (' + errorText(e) + '); it is not used');
      return null;
    }
  }

  function dropPending() {
    try {
      localStorage.removeItem(pendingKey);
    } catch (e) {
      // nothing to drop where there is no storage
    }
    store.pendingSave = 0;
  }

  // After IndexedDB is read: the pending copy wins when it is a later save than IndexedDB
  // holds, or when what IndexedDB holds is not the file its stamp describes.
  function usePending(own) {
    const stamp = readStamp();
    const stored = readFile(storeFile);
    const whole = stamp ? stored !== null && stamp.size === stored.length && stamp.check === checkOf(stored)
                        : true;
    const pending = readPending();
    store.save = Math.max(stamp ? stamp.save : 0, pending ? pending.save : 0);
    if (!pending) {
      if (!whole) log('the saved game in IndexedDB does not match its record of save ' + stamp.save);
      if (stamp && stored === null) {
        // A record of saves with no store behind it: the store was removed from the browser.
        store.missing = true;
        log('the record of save ' + stamp.save + ' is in IndexedDB but the saved game is not');
      }
      return;
    }
    if (pending.save <= (stamp ? stamp.save : 0) && whole) {
      if (own) dropPending();  // IndexedDB has it already
      return;
    }
    let bytes = null;
    try {
      bytes = decode(pending.bytes);
    } catch (e) {
      bytes = null;
    }
    if (!bytes || checkOf(bytes) !== pending.check) {
      log('the copy kept for a closed tab is damaged; it is not used');
      if (own) dropPending();
      return;
    }
    // Offered beside the store, not written over it: the game opens and checks it first and
    // puts it in place only when it is a store of its own (WebStore.cpp).
    Module.FS.writeFile(storeFile + '.pending', bytes);
    stats.restoredPending = true;
    if (own) store.pendingSave = pending.save;  // dropped once IndexedDB confirms it
    log('save ' + pending.save + ' is offered from the copy kept when the page last closed (IndexedDB had ' +
        (stamp ? 'save ' + stamp.save + (whole ? '' : ', not whole') : 'none') + ')');
  }

  // Called by the game after each change to its files: the pending copy, at once.
  function keep() {
    if (store.access !== 'own') return;
    const started = performance.now();
    const bytes = readFile(storeFile);
    if (!bytes) return;
    store.save += 1;
    const check = checkOf(bytes);
    writeStamp(store.save, bytes);
    try {
      localStorage.setItem(pendingKey, JSON.stringify({ save: store.save, check, bytes: encode(bytes) }));
      store.pendingSave = store.save;
    } catch (e) {
      // An older pending copy stays: it is still newer than what IndexedDB may hold.
      if (!store.keepFailed) {
        log('no room to keep a copy of the save for a tab closed at once (' + errorText(e) +
            '); the save is kept only once its copy to IndexedDB succeeds');
      }
      store.keepFailed = true;
    }
    const ms = performance.now() - started;
    stats.keeps += 1;
    stats.lastKeepMs = ms;
    stats.maxKeepMs = Math.max(stats.maxKeepMs, ms);
    stats.fileBytes = bytes.length;
  }

  // How long a copy to IndexedDB may take before it counts as failed: an aborted write (a
  // full quota) may never be answered by the file system at all.
  const flushLimitMs = Number(new URLSearchParams(location.search).get('flushLimitMs')) || 15000;
  // After a failed copy, the next try (space may have been freed meanwhile).
  const retryMs = Number(new URLSearchParams(location.search).get('flushRetryMs')) || 10000;

  // Called by the game (one at a time): copies the data folder to IndexedDB, then reports
  // once, whether the copy ended, failed or was never answered.
  function flush() {
    const covers = store.save;
    const started = performance.now();
    let answered = false;
    const end = (error) => {
      if (answered) return;
      answered = true;
      clearTimeout(limit);
      const ms = performance.now() - started;
      stats.flushes += 1;
      stats.lastFlushMs = ms;
      stats.maxFlushMs = Math.max(stats.maxFlushMs, ms);
      stats.totalFlushMs += ms;
      if (error) {
        stats.failures += 1;
        log('save ' + covers + ' could not be copied to IndexedDB (' + errorText(error) + '); ' +
            (store.pendingSave ? 'the copy kept in localStorage stands in; ' : 'IndexedDB keeps the last save it took; ') +
            'tried again in ' + Math.round(retryMs / 1000) + ' s');
        setTimeout(() => {
          if (Module._zuduvo_store_retry) Module._zuduvo_store_retry();
        }, retryMs);
      } else if (store.pendingSave && covers >= store.pendingSave) {
        dropPending();
      }
      // 0: saved; 1: no room (a full quota, or no answer, which is how an aborted write ends);
      // 2: another failure.
      const text = error ? errorText(error) : '';
      const noRoom = error && (/quota/i.test(text) || (error.name || '') === 'QuotaExceededError' ||
                               /did not answer/.test(text));
      if (Module._zuduvo_store_flushed) Module._zuduvo_store_flushed(error ? (noRoom ? 1 : 2) : 0);
    };
    const limit = setTimeout(() => end(new Error('IndexedDB did not answer in ' + flushLimitMs + ' ms')), flushLimitMs);
    try {
      Module.FS.syncfs(false, (error) => end(error));
    } catch (e) {
      end(e);
    }
  }

  // Resolves true when this tab holds the saved game, false when another tab keeps it.
  function claim() {
    if (!navigator.locks) {
      log('this browser cannot tell whether another tab has the game open; this page saves as the only one');
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      const giveUp = new AbortController();
      const timer = setTimeout(() => giveUp.abort(), lockWaitMs);
      navigator.locks
        .request(lockName, { signal: giveUp.signal }, () => {
          clearTimeout(timer);
          resolve(true);
          return new Promise(() => {});  // held while the page lives
        })
        .catch(() => {
          resolve(false);
          // Read-only while the other tab lives: told when it has closed.
          navigator.locks.request(lockName, { mode: 'shared' }, () => {
            store.otherClosed = true;
            log('the other tab of the game has closed; a reload lets this page save');
          });
        });
    });
  }

  function mountAndLoad(done) {
    const FS = Module.FS;
    FS.mkdirTree(folder);
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      store.access = 'unreadable';
      log('this browser gives the page no IndexedDB; the saved game cannot be kept');
      done();
      return;
    }
    // A phone short of space may evict a site's storage unless it is asked to keep it.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((kept) => {
        store.persisted = kept;
        log(kept ? 'the browser keeps this page\'s storage' : 'the browser may clear this page\'s storage when short of space');
      }, () => {});
    }
    claim().then((own) => {
      FS.mount(Module.IDBFS, {}, folder);
      const started = performance.now();
      FS.syncfs(true, (error) => {
        stats.loadMs = performance.now() - started;
        if (error) {
          store.access = 'unreadable';
          log('the saved game could not be read from IndexedDB (' + errorText(error) + '); this page saves nothing');
        } else {
          store.access = own ? 'own' : 'other-page';  // the game says which
          usePending(own);
        }
        done();
      });
    });
  }

  // A play script runs in a scratch folder of its own (page.js), unless told to use the
  // page's: then the saved game is neither read nor claimed from other tabs.
  const params = new URLSearchParams(location.search);
  const scratch = params.has('script') && !/(^|\s)--data-dir\s+\/data(\s|$)/.test(params.get('flags') || '');

  Module.preRun.push(function () {
    if (scratch) return;
    Module.addRunDependency('store');
    mountAndLoad(() => Module.removeRunDependency('store'));
  });

  // A closing tab may skip turning hidden: save on the way out too (a save with nothing new
  // costs nothing). pagehide comes on every way out (reload, close, navigation, the back-
  // forward cache); beforeunload is not sent reliably on phones and would keep some
  // browsers from caching the page.
  addEventListener('pagehide', () => {
    if (Module.calledRun && Module._zuduvo_save_now) Module._zuduvo_save_now();
  });
})();
