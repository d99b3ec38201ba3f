// The canvas follows the phone's screen: its backing store is its size on the page times the
// device pixel ratio, a phone turned on its side fills the screen turned, and after the turn
// the game's buttons sit where the turned layout draws them (a tap there still lands).
const ratio = 2;

async function canvasNow(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height };
  });
}

async function waitForFrames(page, count) {
  await page.waitForFunction((n) => window.zuduvoRun && window.zuduvoRun.frames >= n, count, { timeout: 30000 });
}

// The backing store has caught up with the canvas's size on the page.
async function waitForBackingStore(page) {
  await page.waitForFunction((r) => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return c.width === Math.round(box.width * r) && c.height === Math.round(box.height * r);
  }, ratio, { timeout: 10000 });
}

export default async function ({ browser, baseUrl, harness, log }) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: ratio,
                                             hasTouch: true, isMobile: true });
  try {
    const { page } = await harness.openPage(browser, baseUrl, 'flags=' + encodeURIComponent('--scene Intro --trace'),
                                            { context });
    await waitForFrames(page, 20);
    let canvas = await canvasNow(page);
    if (canvas.width !== 720 || canvas.height !== 1280) {
      throw new Error(`a 360x640 screen at ratio 2 should draw 720x1280, drew ${canvas.width}x${canvas.height}`);
    }
    log('upright: 720x1280 pixels');

    // Turned on its side: the picture fills the turned screen.
    await page.setViewportSize({ width: 640, height: 360 });
    await waitForBackingStore(page);
    await waitForFrames(page, (await page.evaluate(() => window.zuduvoRun.frames)) + 10);
    canvas = await canvasNow(page);
    if (canvas.width !== 1280 || canvas.height !== 720) {
      throw new Error(`turned, the canvas should fill the screen at 1280x720 pixels, it is ${canvas.width}x${canvas.height}`);
    }
    log(`turned: ${canvas.width}x${canvas.height} pixels, the whole screen`);

    // The play button of the turned layout: 73 % across, 55 of 640 reference pixels above the
    // middle (a banner, if one shows, moves it less than half the button's height).
    const from = (await harness.pageLines(page)).length;
    await page.touchscreen.tap(canvas.left + canvas.cssWidth * 0.73, canvas.top + canvas.cssHeight * (0.5 - 55 / 720));
    await harness.waitForLine(page, (l) => l.startsWith('bixo n: '), 10000, from);
    log('a tap on the play button where the turned screen draws it opened the selection');
  } finally {
    await context.close();
  }
}
