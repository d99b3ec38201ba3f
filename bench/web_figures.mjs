// The browser build's figures: the page's download (wasm and js, raw and gzipped), the time
// from navigation to the first frame the game drew on the screen, the main room's frame rate on a phone's
// 1080x1920 canvas, and the memory the tab holds, all in headless Chromium (SwiftShader's
// software WebGL). Run by `tools/web.sh --figures`, or `node bench/web_figures.mjs` on a
// built site. These are figures to read, not a test: nothing here passes or fails. It also
// leaves the page's pictures of the start menu, the naming panel and the main room in
// build-web/test-output/figures/ (tests/web/scripts/tour.zs drawn in the page).
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import * as harness from '../tests/web/harness.mjs';

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const mb = (bytes) => `${(bytes / (1024 * 1024)).toFixed(2)} MiB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes() {
  console.log('== download (build-web/site)');
  let raw = 0;
  let packed = 0;
  for (const name of readdirSync(harness.siteDir).sort()) {
    const file = path.join(harness.siteDir, name);
    if (!statSync(file).isFile()) continue;
    const bytes = readFileSync(file);
    const gz = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    if (/\.(wasm|js)$/.test(name)) console.log(`${name.padEnd(14)} ${kb(bytes.length).padStart(10)} raw  ${kb(gz).padStart(10)} gzip -9`);
  }
  console.log(`${'whole site'.padEnd(14)} ${kb(raw).padStart(10)} raw  ${kb(packed).padStart(10)} gzip -9`);
}

// Navigation start to the game's first frame on the screen: window.zuduvoRun.firstShown is
// performance.now() in the animation frame after the one the game first drew in, that is
// once that picture was presented; firstFrame, when that first main-loop step ended, is
// printed beside it.
async function firstFrame(browser, baseUrl, runs = 5) {
  console.log('== first frame (the splash, 360x640 CSS pixels at 2x, a fresh context each run)');
  const shown = [];
  const stepped = [];
  const wasmReady = [];
  for (let i = 0; i < runs; i += 1) {
    const { page, context } = await harness.openPage(browser, baseUrl, '', { viewport: { width: 360, height: 640 } });
    const handle = await page.waitForFunction(() => window.zuduvoRun.firstShown, null, { timeout: 30000 });
    shown.push(await handle.jsonValue());
    stepped.push(await page.evaluate(() => window.zuduvoRun.firstFrame));
    wasmReady.push(await page.evaluate(() => {
      const wasm = performance.getEntriesByType('resource').find((e) => e.name.endsWith('.wasm'));
      return wasm ? wasm.responseEnd : NaN;
    }));
    await context.close();
  }
  console.log(`first frame shown after navigation: median ${median(shown).toFixed(0)} ms ` +
              `(runs: ${shown.map((t) => t.toFixed(0)).join(', ')} ms); its main-loop step ended by ` +
              `${median(stepped).toFixed(0)} ms; the wasm downloaded by ${median(wasmReady).toFixed(0)} ms`);
}

// The memory of the tab's renderer process (Linux), found among this program's descendants
// as the one Chromium process with --type=renderer: resident, and proportional (shared pages
// such as Chromium's own code counted by their share).
function rendererMemory() {
  const children = new Map();
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
    } catch {
      // gone meanwhile
    }
  }
  let rss = 0;
  let pss = 0;
  const stack = [process.pid];
  while (stack.length) {
    const pid = stack.pop();
    for (const child of children.get(pid) || []) stack.push(child);
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      const field = (file, name) => {
        const line = readFileSync(file, 'utf8').split('\n').find((l) => l.startsWith(name));
        return line ? Number(line.split(/\s+/)[1]) * 1024 : 0;
      };
      rss += field(`/proc/${pid}/status`, 'VmRSS:');
      pss += field(`/proc/${pid}/smaps_rollup`, 'Pss:');
    } catch {
      // gone meanwhile
    }
  }
  return { rss, pss };
}

async function mainRoom(browser, baseUrl, viewport, memory, seconds = 5) {
  console.log(`== the main room at ${viewport.width * 2}x${viewport.height * 2} (${viewport.width}x${viewport.height} CSS pixels at 2x)`);
  const { page, context } = await harness.openPage(browser, baseUrl, 'flags=' + encodeURIComponent('--scene principal'),
                                                   { viewport, deviceScaleFactor: 2 });
  await page.waitForFunction(() => window.zuduvoRun.frames >= 120, null, { timeout: 60000 });
  const canvas = (await harness.pageLines(page)).find((l) => / pixels at /.test(l));
  const counted = await page.evaluate((ms) => new Promise((resolve) => {
    // The time the game's own work takes in each frame (its step and its GL calls; the
    // browser's compositing of the canvas comes after).
    let work = 0;
    let began = 0;
    const after = window.Module.postMainLoop;
    window.Module.preMainLoop = () => { began = performance.now(); };
    window.Module.postMainLoop = () => { work += performance.now() - began; after(); };
    const start = { frames: window.zuduvoRun.frames, at: performance.now() };
    let animationFrames = 0;
    requestAnimationFrame(function tick(now) {
      animationFrames += 1;
      if (now - start.at < ms) {
        requestAnimationFrame(tick);
        return;
      }
      const elapsed = (performance.now() - start.at) / 1000;
      const frames = window.zuduvoRun.frames - start.frames;
      resolve({ game: frames / elapsed, browser: animationFrames / elapsed, work: work / frames });
    });
  }), seconds * 1000);
  console.log(`canvas: ${canvas}`);
  console.log(`frame rate over ${seconds} s: ${counted.game.toFixed(1)} game frames a second ` +
              `(the browser's animation frames: ${counted.browser.toFixed(1)} a second); the game's own ` +
              `work ${counted.work.toFixed(1)} ms a frame`);
  if (!memory) {
    await context.close();
    return;
  }

  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const metric = (name) => (metrics.find((m) => m.name === name) || { value: NaN }).value;
  const wasm = await page.evaluate(() => window.Module.HEAPU8.buffer.byteLength);
  const renderer = rendererMemory();
  console.log(`memory: JS heap ${mb(metric('JSHeapUsedSize'))} used of ${mb(metric('JSHeapTotalSize'))}, ` +
              `wasm memory ${mb(wasm)}, ${metric('Nodes')} DOM nodes; the tab's renderer process ` +
              `${mb(renderer.rss)} resident, ${mb(renderer.pss)} proportional`);
  await context.close();
}

async function pictures(browser, baseUrl) {
  console.log('== pictures (720x1280, tests/web/scripts/tour.zs drawn in the page)');
  const flags = harness.scriptFlags(harness.readText(path.join(harness.sourceDir, 'tests/web/scripts/tour.zs')));
  const run = await harness.runScriptInPage(browser, baseUrl, '/web-scripts/tour.zs', flags,
                                            { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 });
  const dir = harness.ensureOutputDir('figures');
  for (const name of ['intro', 'naming', 'principal']) {
    const bytes = await run.page.evaluate((n) => {
      try {
        return Array.from(window.Module.FS.readFile(`/shots/${n}.png`));
      } catch {
        return null;
      }
    }, name);
    if (bytes) writeFileSync(path.join(dir, `${name}.png`), Buffer.from(bytes));
    console.log(bytes ? path.join(dir, `${name}.png`) : `${name}: not taken (the run's status ${run.status})`);
  }
  await run.context.close();
}

const server = await harness.serve();
const browser = await harness.launch();
try {
  console.log(`Chromium ${browser.version()}, headless, SwiftShader WebGL`);
  sizes();
  await firstFrame(browser, server.url);
  await mainRoom(browser, server.url, { width: 540, height: 960 }, true);
  await mainRoom(browser, server.url, { width: 360, height: 640 }, false);
  await pictures(browser, server.url);
} finally {
  await browser.close();
  server.close();
}
