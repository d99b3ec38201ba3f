// The page's saved game when the browser's storage is full, when its store is gone from IndexedDB under its record, when it is
// damaged, and when the copy kept for a closed tab is not a store of ours.
import { openPage, waitForLine, runScriptInPage } from './harness.mjs';

const kName = 'Mi gatito ñ';
const kAdopt = 'script=/scripts/selection_adopt.zs&flags=' +
  encodeURIComponent('--scene seleccionaCriatura --data-dir /data --start-utc 1700000000');
// The main room, from the page's folder; a copy to IndexedDB given up on after 1.5 s and
// tried again 1 s later.
const kPlay = 'flags=' + encodeURIComponent('--scene principal') + '&flushLimitMs=1500&flushRetryMs=1000';
const kStore = '/data/prefs.sqlite3';

function fail(message, lines) {
  throw new Error(message + (lines ? '\n--- page log ---\n' + lines.join('\n') : ''));
}

async function lines(page) {
  return page.evaluate(() => window.zuduvoRun.lines.slice());
}

async function adoptIn(browser, baseUrl) {
  const { page, context } = await openPage(browser, baseUrl, kAdopt);
  const ended = await page.waitForFunction(
    () => (window.zuduvoRun.status !== null ? { status: window.zuduvoRun.status } : null), null, { timeout: 60000 });
  if ((await ended.jsonValue()).status !== 0) fail('the adoption script did not pass', await lines(page));
  // IndexedDB has the save once the copy kept for a closed tab is dropped.
  await page.waitForFunction(() => window.zuduvoStore.stats.flushes > 0 && !window.zuduvoStore.pendingSave, null,
                             { timeout: 10000 });
  await page.close();
  return context;
}

// Changes the page's files as IndexedDB keeps them (a record per file, in the database named
// after the folder), from a page of the same site that does not run the game.
async function editStored(context, baseUrl, source) {
  const page = await context.newPage();
  await page.goto(baseUrl + 'manifest.webmanifest');
  await page.evaluate(([path, code]) => new Promise((resolve, reject) => {
    const edit = new Function('store', 'path', code);
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      edit(tx.objectStore('FILE_DATA'), path);
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), [kStore, source]);
  await page.close();
}

async function storedText(page) {
  await waitForLine(page, (l) => l.startsWith('page: scene "principal"'));
  await page.waitForFunction(() => window.zuduvoRun.firstFrame !== null, null, { timeout: 20000 });
  return page.evaluate(() => new TextDecoder().decode(window.Module.FS.readFile('/data/prefs.sqlite3')));
}

export default async function ({ browser, baseUrl }) {

  // 1. A full quota: IndexedDB aborts the copy's transaction when it commits, and this
  //    emscripten's IndexedDB file system, which waits for the transaction's "complete", never
  //    hears of it. (Chromium's own quota override, Storage.overrideQuotaForOrigin, is taken
  //    but not applied by this Chromium, so the abort is made here as a full quota makes it:
  //    the writes succeed, then the transaction aborts instead of completing.) Each such copy is
  //    a failed save, told, and tried again; once there is room the save reaches IndexedDB and
  //    the pet is there on reopening.
  {
    const context = await adoptIn(browser, baseUrl);
    await context.addInitScript(() => {
      window.zuduvoFullQuota = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        if (window.zuduvoFullQuota) {
          const tx = this.transaction;
          request.addEventListener('success', () => {
            try { tx.abort(); } catch (e) { /* ended already */ }
          });
        }
        return request;
      };
    });
    const { page } = await openPage(browser, baseUrl, kPlay, { context });
    await waitForLine(page, (l) => l.includes('could not be copied to the browser\'s storage'), 20000)
      .catch(async () => fail('an unanswered copy was not reported as a failed save', await lines(page)));
    // Not stuck: the copy is tried again by itself.
    await page.waitForFunction(() => window.zuduvoStore.stats.failures >= 2, null, { timeout: 15000 })
      .catch(async () => fail('the failed copy was not tried again', await lines(page)));
    await page.evaluate(() => { window.zuduvoFullQuota = false; });
    await page.waitForFunction(() => window.zuduvoStore.stats.flushes > window.zuduvoStore.stats.failures, null,
                               { timeout: 15000 })
      .catch(async () => fail('with room again the save never reached IndexedDB', await lines(page)));
    await page.close();
    const again = await openPage(browser, baseUrl, kPlay, { context });
    await again.page.evaluate(() => { window.zuduvoFullQuota = false; });
    if (!(await storedText(again.page)).includes(kName)) fail('the pet is gone after a full quota', await lines(again.page));
    await context.close();
  }

  // 2. The store removed from IndexedDB, its record of saves kept: the player is told.
  {
    const context = await adoptIn(browser, baseUrl);
    await editStored(context, baseUrl, 'store.delete(path);');
    const { page } = await openPage(browser, baseUrl, kPlay, { context });
    await waitForLine(page, (l) => l.includes('keeps the record of the saved game but not the game itself'), 20000)
      .catch(async () => fail('a record without its store was not told', await lines(page)));
    await context.close();
  }

  // 3. A damaged store: the notice points to the backups, not to a file path.
  {
    const context = await adoptIn(browser, baseUrl);
    await editStored(context, baseUrl,
      'const get = store.get(path); get.onsuccess = () => { const r = get.result; ' +
      'r.contents = new TextEncoder().encode("no es una base de datos"); store.put(r, path); };');
    const run = await runScriptInPage(browser, baseUrl, '/web-scripts/damaged_notice.zs', ['--data-dir', '/data'],
                                      { context });
    if (run.status !== 0) fail('the damaged store\'s notice is not as it should be', run.lines);
    await context.close();
  }

  // 4. A copy kept for a closed tab that is not a store of ours never replaces the saved game.
  {
    const context = await adoptIn(browser, baseUrl);
    const page = await context.newPage();
    await page.goto(baseUrl + 'manifest.webmanifest');
    await page.evaluate(() => {
      const bytes = new TextEncoder().encode('SQLite format 3\0 but not a store of ours');
      let h = 0x811c9dc5;
      for (let i = 0; i < bytes.length; i++) { h ^= bytes[i]; h = Math.imul(h, 0x01000193); }
      let text = '';
      for (const b of bytes) text += String.fromCharCode(b);
      localStorage.setItem('zuduvo.pendingStore',
                           JSON.stringify({ save: 1000000, check: (h >>> 0).toString(16), bytes: btoa(text) }));
    });
    await page.close();
    const opened = await openPage(browser, baseUrl, kPlay, { context });
    const text = await storedText(opened.page);
    const log = await lines(opened.page);
    if (!text.includes(kName)) fail('a foreign copy kept for a closed tab replaced the pet', log);
    if (!log.some((l) => l.includes('is not a store of ours'))) fail('the foreign copy was not refused', log);
    await context.close();
  }
}
