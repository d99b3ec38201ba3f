// Tries the page's input by hand in headless Chromium (not part of CI): a tap, a mouse
// click, keys, the device's motion, typing a name in the selection's naming panel, and the
// browser's back. Prints what it saw and writes screenshots to $SHOTS (default /tmp).
//
//   node tests/web/input.check.mjs
import { serve, launch, openPage, waitForLine } from './harness.mjs';

const shots = process.env.SHOTS || '/tmp';
const server = await serve();
const browser = await launch();
let failed = 0;
function check(what, ok) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failed = 1;
}
const lines = (page) => page.evaluate(() => window.zuduvoRun.lines.slice());
const count = async (page, text) => (await lines(page)).filter((l) => l === text).length;

try {
  // An iOS-style browser: the motion sensor is there once the player allows it.
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
                                             hasTouch: true });
  await context.addInitScript(() => {
    window.motionAsked = 0;
    DeviceMotionEvent.requestPermission = () => {
      window.motionAsked += 1;
      return Promise.resolve('granted');
    };
  });
  const { page, consoleLines } = await openPage(browser, server.url,
    'flags=' + encodeURIComponent('--scene seleccionaCriatura --trace'), { context });
  await waitForLine(page, (l) => l.startsWith('page: ') && l.includes('pixels'));
  await page.waitForTimeout(1500);

  // A tap on ">" moves one candidate on: once, though the browser may copy it as a click.
  await page.touchscreen.tap(320, 320);
  await waitForLine(page, (l) => l === 'bixo n: 1');
  await page.waitForTimeout(1500);
  check('a tap presses once', (await count(page, 'bixo n: 1')) === 1 && (await count(page, 'bixo n: 2')) === 0);
  check('the motion sensor is asked for on the first tap', (await page.evaluate(() => window.motionAsked)) === 1 &&
        consoleLines.includes('input: motion sensor granted'));

  // The mouse on "<", released off the canvas's button: no click; then a real click.
  await page.mouse.move(40, 320);
  await page.mouse.down();
  await page.mouse.move(40, 100);
  await page.mouse.up();
  await page.waitForTimeout(300);
  check('a press dragged off the button does not click', (await count(page, 'bixo n: 0')) === 1);
  await page.mouse.click(40, 320);
  await page.waitForTimeout(500);
  check('a mouse click presses', (await count(page, 'bixo n: 0')) === 2);
  check('and only then', (await page.evaluate(() => window.motionAsked)) === 1);

  // The device tilted with its left edge down reads as the left arrow does.
  await page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
    accelerationIncludingGravity: { x: 4.903, y: 0, z: 8.49 }, interval: 16 })));
  const motion = await waitForLine(page, (l) => l.startsWith('input: the device'), 3000).catch(() => '');
  check('motion: ' + motion, /\(-0\.50, -?0\.00, -0\.87\)/.test(motion));

  // Adopt: the naming panel comes in; the name field takes the phone's keyboard.
  await page.touchscreen.tap(180, 560);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: shots + '/naming-panel.png' });
  const focusedAfterAdopt = await page.evaluate(() => document.activeElement && document.activeElement.id);
  console.log('focused after adopting: ' + focusedAfterAdopt);
  if (focusedAfterAdopt !== 'zuduvo-text') {
    // Tap the name field (at the top of the panel).
    await page.touchscreen.tap(180, 110);
    await page.waitForTimeout(300);
  }
  check('the text element has the focus',
    (await page.evaluate(() => document.activeElement && document.activeElement.id)) === 'zuduvo-text');
  await page.keyboard.type('Mi gatito');
  await page.keyboard.insertText(' ñx');   // as a phone's keyboard gives text: no keys
  await page.keyboard.press('Backspace');
  await page.waitForTimeout(500);
  check('the element is kept empty', (await page.evaluate(() => window.zuduvoInput.field.value)) === '');
  await page.screenshot({ path: shots + '/naming-typed.png' });

  // The browser's back: Escape for the game (the selection goes back to "Intro"), and the
  // page stays.
  const before = page.url();
  await page.goBack();
  await page.waitForTimeout(1500);
  check('back stays on the page', page.url() === before);
  check('back is the game\'s back key', (await lines(page)).includes('sound: Musica Intro'));
  check('the back entry is pushed again', await page.evaluate(() => !!(history.state && history.state.zuduvoBack)));
  check('the text element let go of the focus',
    (await page.evaluate(() => document.activeElement && document.activeElement.id)) !== 'zuduvo-text');
  await page.screenshot({ path: shots + '/after-back.png' });
  console.log((await lines(page)).join('\n'));
  for (const l of consoleLines) if (l.startsWith('pageerror')) check(l, false);

  // A phone's keyboard composing a word (its suggestions): the name reaches the game as it
  // is composed, and the adopted creature keeps it.
  const second = await openPage(browser, server.url, 'flags=' + encodeURIComponent('--scene seleccionaCriatura --trace'));
  const phone = second.page;
  await waitForLine(phone, (l) => l.startsWith('page: ') && l.includes('pixels'));
  await phone.waitForTimeout(1500);
  await phone.touchscreen.tap(180, 560);
  await phone.waitForTimeout(1500);
  await phone.touchscreen.tap(180, 110);
  await phone.waitForTimeout(300);
  const cdp = await second.context.newCDPSession(phone);
  for (const text of ['L', 'Lu', 'Lun']) {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await phone.waitForTimeout(50);
  }
  await phone.waitForTimeout(300);
  await phone.screenshot({ path: shots + '/naming-composing.png' });
  await cdp.send('Input.insertText', { text: 'Luna' });
  await phone.waitForTimeout(300);
  await phone.screenshot({ path: shots + '/naming-composed.png' });
  await phone.touchscreen.tap(255, 185);  // "Aceptar"
  const named = await waitForLine(phone, (l) => l.startsWith('El nombre:'), 5000).catch(() => '');
  check('the composed name reaches the game: ' + named, named === 'El nombre: Luna');

  // A desktop browser's wide window: the canvas fills it, laid out turned, and the mouse lands on it.
  const wide = await openPage(browser, server.url, 'flags=' + encodeURIComponent('--scene seleccionaCriatura --trace'),
    { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false });
  await waitForLine(wide.page, (l) => l.startsWith('page: ') && l.includes('pixels'));
  await wide.page.waitForTimeout(1500);
  const box = await wide.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  // ">" sits 80 pixels in from the right edge, half way down (1280x720 is laid out at scale 1).
  await wide.page.mouse.click(box.left + box.width - 80, box.top + box.height / 2);
  const moved = await waitForLine(wide.page, (l) => l === 'bixo n: 1', 3000).catch(() => '');
  check('a click on a canvas filling a wide window (' + box.width + ' wide)', moved === 'bixo n: 1');
  // Escape is the back key, as on the desktop.
  await wide.page.keyboard.press('Escape');
  const left = await waitForLine(wide.page, (l) => l === 'sound: Musica Intro', 3000).catch(() => '');
  check('Escape is the back key', left !== '');
} finally {
  await browser.close();
  server.close();
}
process.exit(failed);
