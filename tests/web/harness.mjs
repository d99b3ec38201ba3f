// What the browser tests share: a static server for the built site (and the scenario
// scripts) on 127.0.0.1, the system's Chromium driven by playwright-core, and helpers to
// open the page, run a play script in it and wait for its log.
import { createServer } from 'node:http';
import { mkdirSync, readFileSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');
export const siteDir = path.resolve(process.env.ZUDUVO_SITE || path.join(sourceDir, 'build-web/site'));
// Where the tests leave what a human may want to look at (screenshots, diffs, logs).
export const outputDir = path.resolve(process.env.ZUDUVO_TEST_OUTPUT || path.join(sourceDir, 'build-web/test-output'));
const require = createRequire(path.join(sourceDir, 'tools/web/'));
const { chromium } = require('playwright-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.zs': 'text/plain; charset=utf-8',
};

// The folders the server gives out, most specific first: the scenario scripts, the browser
// tests' own play scripts, and the site.
const roots = [
  ['/scripts/', path.join(sourceDir, 'tests/scripts')],
  ['/web-scripts/', path.join(sourceDir, 'tests/web/scripts')],
  ['/', siteDir],
];

// Serves the site at / and tests/scripts at /scripts/ on 127.0.0.1 (any free port unless
// `port` is given); resolves to { url, close }.
export function serve(port = 0) {
  const server = createServer(async (request, reply) => {
    const address = new URL(request.url, 'http://127.0.0.1');
    const [prefix, root] = roots.find(([p]) => address.pathname.startsWith(p));
    let relative;
    try {
      relative = decodeURIComponent(address.pathname.slice(prefix.length)) || 'index.html';
    } catch {
      reply.writeHead(400).end();
      return;
    }
    const file = path.resolve(root, relative);
    if (!file.startsWith(root + path.sep)) {
      reply.writeHead(403).end();
      return;
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      reply.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream',
                             'cache-control': 'no-store' });
      reply.end(await readFile(file));
    } catch {
      reply.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

// The system's Chromium: on PATH, or where ZUDUVO_CHROMIUM says.
export function chromiumPath() {
  if (process.env.ZUDUVO_CHROMIUM) return process.env.ZUDUVO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found on PATH (install the chromium package or set ZUDUVO_CHROMIUM)');
}

// A headless Chromium that draws WebGL in software and reaches nothing outside.
export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic',
           // A made-up camera, allowed without asking: the camera room's test sees its picture.
           '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'],
  });
}

// Opens the page with `query` in a context of its own (unless options.context is given) and
// collects its console; the page's own record of the run is window.zuduvoRun
// ({ lines, status, firstFrame, firstShown, frames }). Close the returned context when done.
export async function openPage(browser, baseUrl, query = '', options = {}) {
  const context = options.context || (await browser.newContext({
    viewport: options.viewport || { width: 360, height: 640 },
    deviceScaleFactor: options.deviceScaleFactor || 2,
    hasTouch: options.hasTouch ?? true,
    isMobile: options.isMobile ?? false,
  }));
  const page = await context.newPage();
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('pageerror: ' + e.message));
  await page.goto(baseUrl + 'index.html' + (query ? '?' + query : ''));
  return { page, context, consoleLines };
}

// Waits until the page's log has a line for which `test` holds (a function of the line, run
// in the page); the line. `from` skips the lines logged before it (a count of lines).
export async function waitForLine(page, test, timeoutMs = 20000, from = 0) {
  const handle = await page.waitForFunction(
    ([source, start]) => {
      const match = new Function('line', 'return (' + source + ')(line)');
      return window.zuduvoRun && window.zuduvoRun.lines.slice(start).find((l) => match(l));
    },
    [test.toString(), from], { timeout: timeoutMs, polling: 50 });
  return handle.jsonValue();
}

// The page's log so far.
export async function pageLines(page) {
  try {
    return await page.evaluate(() => (window.zuduvoRun ? window.zuduvoRun.lines.slice() : []));
  } catch (error) {
    return ['(the page cannot be read: ' + error.message + ')'];
  }
}

// The flags a scenario script asks for in its "#!" header lines (the first five lines), as
// tests/run_script.cmake reads them.
export function scriptFlags(text) {
  const flags = [];
  for (const line of text.split('\n').slice(0, 5)) {
    const header = /^#!(.*)$/.exec(line.replace(/\r$/, ''));
    if (!header) continue;
    for (const match of header[1].matchAll(/"((?:[^"\\]|\\.)*)"|(\S+)/g)) {
      flags.push(match[1] !== undefined ? match[1].replace(/\\(.)/g, '$1') : match[2]);
    }
  }
  return flags;
}

// The page's address query for a play script served at `url` with these flags.
export function scriptQuery(url, flags) {
  return 'script=' + encodeURIComponent(url) + '&flags=' + encodeURIComponent(flags.join(' '));
}

// Runs a play script in a page and waits for its end: { status, lines, page, context }
// (status null when it did not finish in time). The caller closes the context.
export async function runScriptInPage(browser, baseUrl, url, flags, options = {}) {
  const opened = await openPage(browser, baseUrl, scriptQuery(url, flags), options);
  let status = null;
  try {
    // An object, so that status 0 counts as an answer.
    const handle = await opened.page.waitForFunction(
      () => window.zuduvoRun && window.zuduvoRun.status !== null && { status: window.zuduvoRun.status },
      null, { timeout: options.timeoutMs || 120000, polling: 100 });
    status = (await handle.jsonValue()).status;
  } catch {
    // it did not finish in time: status stays null
  }
  return { status, lines: await pageLines(opened.page), consoleLines: opened.consoleLines, ...opened };
}

export function ensureOutputDir(...parts) {
  const dir = path.join(outputDir, ...parts);
  mkdirSync(dir, { recursive: true });
  return dir;
}

export function readText(file) {
  return readFileSync(file, 'utf8');
}
