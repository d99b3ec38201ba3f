// Touch in the page, as a phone's finger gives it (touch events, not a mouse): a tap on the
// start menu's play button opens the creature selection, and a finger held on the creature
// in the main room pets it (the ray hits "criatura" every frame while the finger is down and
// the mood tile climbs) and letting go ends it.
import { writeFile } from 'node:fs/promises';
import path from 'node:path';

const viewport = { width: 360, height: 640 };
const deviceScaleFactor = 2;

// Touch points through the DevTools protocol: real touchstart/touchmove/touchend events on
// the page, with no mouse events made from them.
async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    down: (x, y) => send('touchStart', [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }]),
    move: (x, y) => send('touchMove', [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }]),
    up: () => send('touchEnd', []),
  };
}

async function waitForFrames(page, count) {
  await page.waitForFunction((n) => window.zuduvoRun && window.zuduvoRun.frames >= n, count, { timeout: 30000 });
}

function count(lines, text) {
  return lines.filter((l) => l === text).length;
}

export default async function ({ browser, baseUrl, harness, log }) {
  const outDir = harness.ensureOutputDir('touch');
  // A phone's context for each part, so that what the first saves cannot reach the second.
  const phone = () => browser.newContext({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
  let context = await phone();
  try {
    // The start menu's "JUGAR" sits at the middle of the screen, 110 of 1280 reference
    // pixels below its centre, 460x160 in size: a tap at (50 %, 58.6 %) of the canvas.
    {
      const { page } = await harness.openPage(browser, baseUrl, 'flags=' + encodeURIComponent('--scene Intro --trace'),
                                              { context });
      await waitForFrames(page, 30);
      const from = (await harness.pageLines(page)).length;
      await page.touchscreen.tap(viewport.width * 0.5, viewport.height * (0.5 + 110 / 1280));
      try {
        await harness.waitForLine(page, (l) => l.startsWith('bixo n: '), 10000, from);
      } catch {
        await page.screenshot({ path: path.join(outDir, 'tap.png') });
        const after = (await harness.pageLines(page)).slice(from);
        throw new Error('a tap on the play button did not open the creature selection; log after the tap: ' +
                        JSON.stringify(after.slice(0, 12)));
      }
      log('tap on JUGAR: the creature selection opened');
      await context.close();
      context = await phone();
    }

    // The creature stands in the middle of the main room, its body around (50 %, 55 %).
    {
      const { page } = await harness.openPage(browser, baseUrl, 'flags=' + encodeURIComponent('--scene principal --trace'),
                                              { context });
      await waitForFrames(page, 30);
      const tile = { x: 0, y: 70, width: 80, height: 80 };  // the mood tile, top left, under the banner
      const before = await page.screenshot({ clip: tile });
      const touch = await finger(page);
      const x = viewport.width * 0.5;
      const y = viewport.height * 0.55;
      const from = (await harness.pageLines(page)).length;
      await touch.down(x, y);
      for (let i = 0; i < 20; i += 1) {
        await page.waitForTimeout(100);
        await touch.move(x + (i % 2), y);  // a finger never holds quite still
      }
      const held = (await harness.pageLines(page)).slice(from);
      await touch.up();
      await page.waitForTimeout(300);
      const released = (await harness.pageLines(page)).length;
      await page.waitForTimeout(500);
      const afterRelease = (await harness.pageLines(page)).slice(released);
      const after = await page.screenshot({ clip: tile });
      await writeFile(path.join(outDir, 'mood-before.png'), before);
      await writeFile(path.join(outDir, 'mood-after.png'), after);
      await page.screenshot({ path: path.join(outDir, 'petting.png') });

      const hits = count(held, 'criatura');
      if (hits < 10) {
        throw new Error(`a finger held 2 s on the creature hit it in ${hits} frames (log while held: ` +
                        JSON.stringify(held.slice(0, 12)) + ')');
      }
      if (count(afterRelease, 'criatura') > 0) throw new Error('the creature was still pressed after the finger left');
      if (before.equals(after)) throw new Error('the mood tile did not change while the creature was petted');
      log(`hold on the creature: ${hits} petting frames, the mood tile changed (${outDir})`);
    }
  } finally {
    await context.close();
  }
}
