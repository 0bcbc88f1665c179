// Debian's Chromium through puppeteer-core, as a phone: a landscape page of 844x390 CSS
// pixels at a pixel ratio of 2 with touch, software GL. Used by browser-test.mjs and the
// bench; serve() starts tools/web/serve.py on a free port of 8100-8199.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

// puppeteer-core lives in the web cache (tools/web/setup.sh test), not in the tree.
const nodeCache = process.env.NODE_CACHE || path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'frying-station-web', 'node');
const puppeteer = createRequire(path.join(nodeCache, 'node_modules') + '/')('puppeteer-core');

const here = path.dirname(new URL(import.meta.url).pathname);

async function freePort(from = 8150, to = 8199) {
  for (let p = from; p <= to; p++) {
    const ok = await new Promise((resolve) => {
      const s = net.createServer().once('error', () => resolve(false))
        .once('listening', () => s.close(() => resolve(true))).listen(p, '127.0.0.1');
    });
    if (ok) return p;
  }
  throw new Error('no free port in 8150-8199');
}

export async function serve(dir) {
  const port = await freePort();
  const child = spawn('python3', [path.join(here, 'serve.py'), String(port), dir], { stdio: 'inherit' });
  for (let i = 0; i < 50; i++) {
    const up = await new Promise((resolve) => {
      const c = net.connect(port, '127.0.0.1').once('connect', () => { c.end(); resolve(true); })
        .once('error', () => resolve(false));
    });
    if (up) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  return { url: `http://127.0.0.1:${port}/`, stop: () => child.kill() };
}

export const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

// A fresh profile, removed at close; or the given one, kept (a browser restart).
export async function launch(keptProfile) {
  const profile = keptProfile || mkdtempSync(path.join(os.tmpdir(), 'fs-web-chromium-'));
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check',
    `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args, defaultViewport: phone });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    if (!keptProfile) rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page and collects its console lines and errors.
// before, when given, runs in the page ahead of its own scripts (stubs of browser APIs).
export async function open(browser, url, before) {
  const page = await browser.newPage();
  if (before) await page.evaluateOnNewDocument(before);
  page.lines = [];
  page.errors = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

export async function waitFor(page, fn, timeout = 30000, what = 'the page') {
  const t0 = Date.now();
  for (;;) {
    const v = await page.evaluate(fn).catch(() => undefined);
    if (v) return v;
    if (Date.now() - t0 > timeout) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}
