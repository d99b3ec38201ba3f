// Tries the page's sound in headless Chromium: silent and suspended until the first tap, then
// the script node pulls the game's mixer; hidden pauses it, showing resumes it.
//   node tests/web/audio.check.mjs
import { serve, launch, openPage, waitForLine } from './harness.mjs';

const server = await serve();
const browser = await launch();
let failed = false;
const check = (ok, what) => { console.log((ok ? 'ok   ' : 'FAIL ') + what); if (!ok) failed = true; };
const status = (page) => page.evaluate(() => ({ ...window.zuduvoAudio.status }));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
try {
  const { page, consoleLines } = await openPage(browser, server.url, 'flags=--scene%20principal%20--trace');
  await waitForLine(page, (l) => l.includes('pixels'));
  const audioLine = await waitForLine(page, (l) => l.startsWith('audio: '));
  console.log('  ' + audioLine);
  await sleep(1000);
  let s = await status(page);
  check(s.state === 'suspended' && s.blocks === 0, `before a gesture: ${JSON.stringify(s)}`);
  await page.touchscreen.tap(180, 600);
  await sleep(1500);
  s = await status(page);
  check(s.state === 'running' && s.blocks > 10, `after a tap: ${JSON.stringify(s)}`);
  const sounds = await page.evaluate(() => window.zuduvoRun.lines.filter((l) => l.startsWith('sound: ')));
  console.log('  sound lines: ' + sounds.join(' | '));
  // Hidden: the page's visibility as a phone reports it when the player switches apps.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await sleep(500);
  const hidden = await status(page);
  await sleep(1000);
  const later = await status(page);
  check(hidden.state === 'suspended' && later.blocks === hidden.blocks, `hidden: ${JSON.stringify(hidden)} then ${later.blocks} blocks`);
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await sleep(1000);
  s = await status(page);
  check(s.state === 'running' && s.blocks > later.blocks, `shown again: ${JSON.stringify(s)}`);
  const errors = consoleLines.filter((l) => l.startsWith('pageerror'));
  check(errors.length === 0, 'no page errors ' + errors.join(' | '));
  await page.screenshot({ path: '/tmp/shots-12b/audio-principal.png' });
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
