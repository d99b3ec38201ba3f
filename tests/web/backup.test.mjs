// The backup in the page goes out through the browser's own HTTP: with an endpoint set, the
// main room's exit sends the record to it and the reply comes back into the game.
import { createServer } from 'node:http';

export default async function ({ browser, baseUrl, harness, log }) {
  const requests = [];
  const endpoint = createServer((request, reply) => {
    requests.push(request.url);
    // Another origin than the page's: the endpoint must allow the page to read its reply.
    reply.writeHead(200, { 'content-type': 'text/plain', 'access-control-allow-origin': '*' });
    reply.end('guardado');
  });
  await new Promise((resolve) => endpoint.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${endpoint.address().port}/`;
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 });
  try {
    const flags = `--scene principal --trace --set backup_base_url=${base}`;
    const { page } = await harness.openPage(browser, baseUrl, 'flags=' + encodeURIComponent(flags), { context });
    await page.waitForFunction(() => window.zuduvoRun && window.zuduvoRun.frames >= 30, null, { timeout: 30000 });
    const from = (await harness.pageLines(page)).length;
    // "Salir", the bottom right button of the main room.
    await page.mouse.click(360 * 0.867, 640 * 0.941);
    await harness.waitForLine(page, (l) => l === 'Resultado de la consulta web: guardado', 15000, from);
    if (requests.length !== 1) throw new Error(`the endpoint should get one request, got ${requests.length}`);
    log(`the exit's backup reached the endpoint (${requests[0].slice(0, 40)}…) and its reply came back`);
  } finally {
    await context.close();
    endpoint.close();
  }
}
