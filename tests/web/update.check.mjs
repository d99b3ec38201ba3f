// Tries a new build reaching an installed page in headless Chromium: the page is served from
// a copy of the site, the service worker caches it, the copy changes (a new build: its page
// script and a rewritten service worker), and after the next opening the page runs the new files.
//   node tests/web/update.check.mjs
import { cpSync, appendFileSync, mkdtempSync, rmSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = mkdtempSync(path.join(tmpdir(), 'zuduvo-site-'));
cpSync(path.join(source, 'build-web/site'), site, { recursive: true });
process.env.ZUDUVO_SITE = site;
const { serve, launch, openPage, waitForLine } = await import('./harness.mjs');

const server = await serve();
const browser = await launch();
let failed = false;
const check = (ok, what) => { console.log((ok ? 'ok   ' : 'FAIL ') + what); if (!ok) failed = true; };
const cacheNames = (page) => page.evaluate(() => caches.keys());
try {
  // A small canvas: at a phone's size the software renderer here keeps the page so busy that
  // Chromium holds the worker's update back for about a minute (a real GPU leaves it room).
  const { page } = await openPage(browser, server.url, 'flags=--scene%20principal%20--trace',
                                  { viewport: { width: 90, height: 160 }, deviceScaleFactor: 1 });
  await waitForLine(page, (l) => l.includes('pixels'));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  const before = await cacheNames(page);
  // The next build: a changed file, and the service worker the build writes for it.
  appendFileSync(path.join(site, 'page.js'), '\nwindow.zuduvoBuild = 2;\n');
  execFileSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${path.join(source, 'platform/web/site/sw.js')}`,
                         `-DOUTPUT=${path.join(site, 'sw.js')}`, '-P', path.join(source, 'cmake/WebServiceWorker.cmake')]);
  console.log('  served: ' + (await (await fetch(server.url + 'sw.js')).text()).match(/kVersion = '(\w+)'/)[1]);
  await page.reload();
  let after = before;
  for (let tries = 0; tries < 150 && (after.length !== 1 || after[0] === before[0]); ++tries) {
    await page.waitForTimeout(200);
    after = await cacheNames(page);
  }
  check(after[0] !== before[0], `a new cache ${after} replaces ${before}`);
  await page.reload();
  await waitForLine(page, (l) => l.includes('pixels'));
  check(await page.evaluate(() => window.zuduvoBuild === 2), 'the page runs the new build\'s script');
} finally {
  await browser.close();
  server.close();
  rmSync(site, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
