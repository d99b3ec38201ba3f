// The saved game survives the page going away straight after a save: a reload at once, a
// tab closed at once (a new one opened in the same browser profile), and a tab closed before
// IndexedDB could take the save at all (its writes refused), which only the copy kept in
// localStorage can bring back. A second tab of the game shows the saved game and saves nothing.
import { openPage, waitForLine } from './harness.mjs';

const kName = 'Mi gatito ñ';
// Adopts the default creature and names it, from an empty folder, in the page's own data
// folder (the one kept in the browser), then the run ends with the game's closing save.
const kAdopt = 'script=/scripts/selection_adopt.zs&flags=' +
  encodeURIComponent('--scene seleccionaCriatura --data-dir /data --start-utc 1700000000');
// The main room in real time, playing from whatever the page's folder holds.
const kPlay = 'flags=' + encodeURIComponent('--scene principal --trace');

function fail(message, lines) {
  throw new Error(message + (lines ? '\n--- page log ---\n' + lines.join('\n') : ''));
}

async function lines(page) {
  return page.evaluate(() => window.zuduvoRun.lines.slice());
}

// The main room opened: what it read back of the creature, from the page's own store.
async function storedName(page) {
  await waitForLine(page, (l) => l.startsWith('page: scene "principal"'));
  // The store is read before the first frame is drawn.
  await page.waitForFunction(() => window.zuduvoRun.firstFrame !== null, null, { timeout: 20000 });
  return page.evaluate(() => {
    const bytes = window.Module.FS.readFile('/data/prefs.sqlite3');
    return new TextDecoder().decode(bytes);
  });
}

async function expectPet(page, what) {
  const text = await storedName(page);
  const log = await lines(page);
  if (!text.includes(kName)) fail(what + ': the stored creature is not "' + kName + '"', log);
  if (log.some((l) => l.includes('no creature stored'))) fail(what + ': the main room found no creature', log);
  return log;
}

async function adopt(page) {
  const ended = await page.waitForFunction(
    () => (window.zuduvoRun.status !== null ? { status: window.zuduvoRun.status } : null), null, { timeout: 60000 });
  if ((await ended.jsonValue()).status !== 0) fail('the adoption script did not pass', await lines(page));
}

export default async function (ctx) {
  const { browser, baseUrl } = ctx;

  // 1. Adopt, then reload the same tab the moment the run has saved.
  {
    const { page, context } = await openPage(browser, baseUrl, kAdopt);
    await adopt(page);
    await page.goto(baseUrl + 'index.html?' + kPlay);
    await expectPet(page, 'reload straight after the save');
    await page.reload();
    await expectPet(page, 'a second reload');
    await context.close();
  }

  // 2. Adopt, close the tab the moment the run has saved, open the game in a new tab.
  {
    const { page, context } = await openPage(browser, baseUrl, kAdopt);
    await adopt(page);
    await page.close();
    const again = await openPage(browser, baseUrl, kPlay, { context });
    await expectPet(again.page, 'a new tab after the closed one');
    // Once IndexedDB has the save, the copy kept for a closed tab goes.
    await again.page.waitForFunction(() => window.zuduvoStore.stats.flushes > 0 && !window.zuduvoStore.pendingSave,
      null, { timeout: 10000 }).catch(async () => fail('the pending copy was never dropped', await lines(again.page)));
    const left = await again.page.evaluate(() => localStorage.getItem('zuduvo.pendingStore'));
    if (left !== null) fail('a pending copy is left after IndexedDB confirmed the save');
    await context.close();
  }

  // 3. IndexedDB refuses every write of the first tab (as when it closes before they land):
  //    the next tab gets the pet from the copy kept in localStorage.
  {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
    const blocked = await context.newPage();
    await blocked.addInitScript(() => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('refused by the test', 'UnknownError');
      };
    });
    const consoleLines = [];
    blocked.on('console', (m) => consoleLines.push(m.text()));
    await blocked.goto(baseUrl + 'index.html?' + kAdopt);
    await adopt(blocked);
    await blocked.waitForFunction(() => window.zuduvoStore.stats.failures > 0, null, { timeout: 10000 })
      .catch(() => fail('the refused writes were not reported', consoleLines));
    await blocked.close();
    const again = await openPage(browser, baseUrl, kPlay, { context });
    const log = await expectPet(again.page, 'a new tab after IndexedDB refused the save');
    if (!log.some((l) => l.startsWith('store: save ') && l.includes('came back from the copy kept'))) {
      fail('the pet did not come from the pending copy', log);
    }

    // 4. A second tab while the first is open: it shows the pet and writes nothing.
    const second = await openPage(browser, baseUrl, kPlay, { context });
    const secondLog = await expectPet(second.page, 'a second tab');
    if (!secondLog.some((l) => l.includes('another tab of the game has the saved game open'))) {
      fail('the second tab did not say that another tab holds the saved game', secondLog);
    }
    const secondStats = await second.page.evaluate(() => window.zuduvoStore.stats);
    if (secondStats.flushes !== 0 || secondStats.keeps !== 0) fail('the second tab wrote the saved game', secondLog);
    await context.close();
  }
}
