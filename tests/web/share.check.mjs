// Tries the page's share in headless Chromium: the "Foto" button's picture goes to the Web
// Share API when the browser says it takes files (stubbed here: Chromium on Linux has none),
// and is offered as a download when it does not.
//   node tests/web/share.check.mjs
import { serve, launch, openPage, waitForLine } from './harness.mjs';

const server = await serve();
const browser = await launch();
let failed = false;
const check = (ok, what) => { console.log((ok ? 'ok   ' : 'FAIL ') + what); if (!ok) failed = true; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The "Foto" button of the main room in a 360x640 page.
const kFoto = { x: 317, y: 131 };

async function pressFoto(withShareSheet) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true });
  if (withShareSheet) {
    await context.addInitScript(() => {
      window.zuduvoShared = [];
      navigator.canShare = (data) => !!(data && data.files && data.files.length && data.files[0] instanceof File);
      navigator.share = async (data) => {
        const f = data.files[0];
        const head = new Uint8Array(await f.slice(0, 8).arrayBuffer());
        window.zuduvoShared.push({ name: f.name, type: f.type, size: f.size, text: data.text, title: data.title,
                                   png: head[1] === 0x50 && head[2] === 0x4e && head[3] === 0x47 });
      };
    });
  }
  const { page } = await openPage(browser, server.url, 'flags=--scene%20principal%20--trace', { context });
  await waitForLine(page, (l) => l.includes('pixels'));
  await sleep(800);
  const download = withShareSheet ? null : page.waitForEvent('download', { timeout: 10000 });
  await page.touchscreen.tap(kFoto.x, kFoto.y);
  const line = await waitForLine(page, (l) => l.startsWith('share: '), 10000);
  return { page, context, line, download };
}

try {
  {
    const { page, context, line } = await pressFoto(true);
    await sleep(500);
    const shared = await page.evaluate(() => window.zuduvoShared);
    check(line.startsWith('share: share sheet opened for tarvelon'), line);
    check(shared.length === 1 && shared[0].png && shared[0].type === 'image/png' && shared[0].size > 1000,
          'the share sheet got the PNG: ' + JSON.stringify(shared));
    const after = await page.evaluate(() => window.zuduvoRun.lines.filter((l) => l.startsWith('share: ')));
    check(after.some((l) => l.startsWith('share: the share sheet sent')), after.join(' | '));
    await page.screenshot({ path: '/tmp/shots-12b/share-sheet.png' });
    await context.close();
  }
  {
    const { page, context, line, download } = await pressFoto(false);
    const file = await download;
    check(line.startsWith('share: picture offered as a download'), line);
    check(/^tarvelon.*\.png$/.test(file.suggestedFilename()), 'download named ' + file.suggestedFilename());
    await file.saveAs('/tmp/shots-12b/shared-download.png');
    const told = await page.evaluate(() => window.zuduvoRun.lines.filter((l) => /^(share|open url|error)/.test(l)));
    console.log('  lines: ' + told.join(' | '));
    await sleep(300);
    await page.screenshot({ path: '/tmp/shots-12b/share-download.png' });
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
