// The camera room shows the phone's camera: the browser's camera (here Chromium's made-up
// one, allowed without asking) fills the room's backdrop and keeps moving.
import { decodePng } from './png.mjs';
import path from 'node:path';
import { writeFile } from 'node:fs/promises';

// The share of pixels in a strip down the left of the picture that are the made-up camera's
// bright green, and the strip's bytes to compare two moments.
function greenStrip(png) {
  const image = decodePng(png);
  let green = 0;
  let total = 0;
  const strip = [];
  for (let y = Math.floor(image.height * 0.3); y < image.height * 0.7; y += 4) {
    for (let x = Math.floor(image.width * 0.05); x < image.width * 0.3; x += 4) {
      const i = (y * image.width + x) * 4;
      const [r, g, b] = [image.data[i], image.data[i + 1], image.data[i + 2]];
      if (g > r + 80 && g > b + 80) green += 1;
      total += 1;
      strip.push(r, g, b);
    }
  }
  return { green: green / total, strip };
}

export default async function ({ browser, baseUrl, harness, log }) {
  const outDir = harness.ensureOutputDir('camera');
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 });
  try {
    const { page } = await harness.openPage(browser, baseUrl, 'flags=' + encodeURIComponent('--scene realidad --trace'),
                                            { context });
    await harness.waitForLine(page, (l) => l === 'camera', 20000);
    await page.waitForFunction(() => window.zuduvoRun && window.zuduvoRun.frames >= 60, null, { timeout: 30000 });
    const first = await page.screenshot();
    await page.waitForTimeout(1500);
    const second = await page.screenshot();
    await writeFile(path.join(outDir, 'camera-room.png'), second);
    const a = greenStrip(first);
    const b = greenStrip(second);
    if (b.green < 0.5) throw new Error(`the camera's picture should fill the backdrop: ${(b.green * 100).toFixed(0)} % green`);
    const changed = a.strip.some((v, i) => v !== b.strip[i]);
    const lines = await harness.pageLines(page);
    const refused = lines.find((l) => l.startsWith('camera: the browser gives no camera'));
    if (refused) throw new Error(refused);
    log(`the backdrop is the camera's picture (${(b.green * 100).toFixed(0)} % of the strip in its green)` +
        (changed ? ', and it moves' : ''));
    if (!changed) throw new Error('the camera picture did not change in 1.5 s');
  } finally {
    await context.close();
  }
}
