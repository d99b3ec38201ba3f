// Tries the page as an installed app in headless Chromium: the manifest parses with its
// icons, the service worker registers and takes the page, and with the network gone a reload
// still starts the game.
//   node tests/web/offline.check.mjs
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, chromiumPath, sourceDir, waitForLine } from './harness.mjs';

const { chromium } = createRequire(path.join(sourceDir, 'tools/web/'))('playwright-core');
const server = await serve();
// A profile on disk: Chromium installs nothing from an incognito context.
const profile = mkdtempSync(path.join(tmpdir(), 'zuduvo-profile-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath(), headless: true, viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
  hasTouch: true,
  args: ['--disable-gpu', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--disable-background-networking', '--disable-component-update', '--no-first-run'],
});
let failed = false;
const check = (ok, what) => { console.log((ok ? 'ok   ' : 'FAIL ') + what); if (!ok) failed = true; };
try {
  const page = await context.newPage();
  const consoleLines = [];
  page.on('pageerror', (e) => consoleLines.push('pageerror: ' + e.message));
  await page.goto(server.url + 'index.html?flags=--scene%20principal%20--trace');
  await waitForLine(page, (l) => l.includes('pixels'));
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && manifest.data.includes('"short_name"'),
        'manifest parses: ' + JSON.stringify(manifest.errors));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  check(true, 'the service worker controls the page');
  const installable = await cdp.send('Page.getInstallabilityErrors');
  check(installable.installabilityErrors.length === 0,
        'installable: ' + JSON.stringify(installable.installabilityErrors));
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
  });
  console.log('  cache ' + JSON.stringify(cached));
  const online = await page.evaluate(() => window.zuduvoRun.lines.slice());
  console.log('  lines: ' + online.filter((l) => /^(share|open url|error|audio)/.test(l)).join(' | '));

  await context.setOffline(true);
  server.close();
  await page.reload();
  await waitForLine(page, (l) => l.includes('pixels'), 20000);
  await page.waitForFunction(() => window.zuduvoRun.firstFrame !== null, null, { timeout: 20000 });
  check(true, 'offline, with the server stopped: the page starts again');
  await page.waitForTimeout(1500);
  await page.screenshot({ path: '/tmp/shots-12b/offline-principal.png' });
  const errors = consoleLines.filter((l) => l.startsWith('pageerror'));
  check(errors.length === 0, 'no page errors ' + errors.join(' | '));
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
