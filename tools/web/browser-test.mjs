// The browser build as a phone plays it: Debian's Chromium, a landscape page of 844x390 at
// a pixel ratio of 2 with touch. The menu shows; touches on New game, Classic and every
// panel of the classic tutorial play it; the page going hidden pauses the game and the
// back gesture is the back key; a headless game of the built-in player started by the query
// string ends with its final score; after a reload, and after a browser restart, ?scores
// lists that score; a page seen once shows its menu with no network; without IndexedDB the
// game says so once and plays; no page error on the way.
// Usage: node browser-test.mjs BUILD_DIR [SHOTS_DIR]   (tools/web.sh test)
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, open, serve, waitFor } from './browser.mjs';

const [dir, shots] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : '\n     ' + detail}`);
  if (!ok) failures.push(what);
}
function entry(map, kind, name) {
  const line = (map || '').split('\n').find((l) => {
    const f = l.split(' ');
    return f[0] === kind && (!name || f[1] === name);
  });
  if (!line) return null;
  const f = line.split(' ');
  return { name: f[1], x: Number(f[2]), y: Number(f[3]) };
}
const map = (page) => page.evaluate(() => window.fsUiMap || '');
async function waitForEntry(page, kind, name, timeout = 20000) {
  const t0 = Date.now();
  for (;;) {
    const e = entry(await map(page), kind, name);
    if (e) return e;
    if (Date.now() - t0 > timeout) return null;
    await sleep(100);
  }
}
async function shot(page, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, name + '.png') });
}

const server = await serve(dir);
const profile = mkdtempSync(path.join(os.tmpdir(), 'fs-web-profile-'));
let browser = await launch(profile);
const errors = [];
const screen = async (page) => (await map(page)).split('\n')[0];
async function waitForScreen(page, want, timeout = 5000) {
  const t0 = Date.now();
  while (Date.now() - t0 < timeout) {
    if ((await screen(page)) === want) return true;
    await sleep(100);
  }
  return false;
}
async function scoresListed(score) {
  const page = await open(browser, server.url + 'index.html?scores');
  await waitFor(page, () => window.fsExit !== undefined, 30000, 'the score listing');
  const listed = page.lines.filter((l) => /^(classic|adventure) \d+ /.test(l));
  errors.push(...page.errors);
  await page.close();
  return listed.length === 40 && listed.some((l) => l.startsWith('classic ') && l.endsWith(' ' + score));
}
try {
  // The menu, by touch into a classic game and through its tutorial.
  // The share sheet and new pages are stubbed: they only note what they were given.
  let page = await open(browser, server.url + 'index.html?ui-map', () => {
    window.fsShared = [];
    window.fsOpened = [];
    navigator.share = (data) => { window.fsShared.push(data); return Promise.resolve(); };
    window.open = (url) => { window.fsOpened.push(url); return null; };
  });
  const menuAt = await waitForEntry(page, 'button', 'NewGame');
  check(!!menuAt, 'the menu shows', await map(page));
  await shot(page, 'menu');
  // The menu's Share: the browser's share sheet, not a mail draft.
  const share = entry(await map(page), 'button', 'Share');
  if (share) await page.touchscreen.tap(share.x, share.y);
  await sleep(800);
  const shared = await page.evaluate(() => ({ shared: window.fsShared, opened: window.fsOpened }));
  check(shared.shared.length === 1 && shared.shared[0].title === 'Frying Station' &&
    /^https:\/\//.test(shared.shared[0].text) && shared.opened.length === 0,
  'Share goes to the share sheet', JSON.stringify(shared));
  await page.touchscreen.tap(menuAt.x, menuAt.y);
  const classic = await waitForEntry(page, 'button', 'Classic');
  check(!!classic, 'New game opens the mode panel', await map(page));
  if (classic) await page.touchscreen.tap(classic.x, classic.y);
  const panels = [];
  let next = await waitForEntry(page, 'tutorial', '');
  check(!!next, 'Classic starts the tutorial', await map(page));
  for (let presses = 0; next && presses < 40; presses++) {
    if (panels[panels.length - 1] !== next.name) panels.push(next.name);
    if (panels.length === 3) await shot(page, 'kitchen');
    await page.touchscreen.tap(next.x, next.y);
    await sleep(600);
    next = await waitForEntry(page, 'tutorial', '', 8000);
  }
  check(!next && panels[panels.length - 1] === 'PanelShowEnding',
    'touches play the tutorial to its end', panels.join(' '));
  // Hidden (a tab switch, a locked phone) is focus loss: the game pauses.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  check(await waitForScreen(page, 'screen PausePanel'), 'the page going hidden pauses the game', await screen(page));
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  // The browser's back is the back key, and the page stays.
  const here = page.url();
  await page.evaluate(() => history.back());
  check(await waitForScreen(page, 'screen Kitchen') && page.url() === here,
    'the back gesture is the back key (it leaves the pause)', await screen(page));
  // The tutorial's flag reaches IndexedDB before the page goes.
  await sleep(500);
  errors.push(...page.errors);
  await page.close();

  // A headless game of the built-in player, from the query string. Without a data folder a
  // demo plays on a copy of the saves in memory; naming the page's own folder keeps its score.
  page = await open(browser, server.url +
    'index.html?headless&autoplay&mode=classic&until-game-over&seed=3&no-ads&data-dir=/save/frying-station');
  await waitFor(page, () => window.fsExit !== undefined, 240000, 'the headless game to end');
  const final = page.lines.find((l) => /^Final score: \d+$/.test(l));
  check(!!final, 'a headless autoplay game ends with its final score', page.lines.slice(-5).join(' | '));
  const score = final ? final.split(': ')[1] : 'none';
  errors.push(...page.errors);
  await page.close();

  // After a reload, and after the browser is closed and started again, ?scores lists it.
  check(await scoresListed(score), `after a reload ?scores lists both tables and the score ${score}`);
  await browser.close();
  browser = await launch(profile);
  check(await scoresListed(score), 'after a browser restart ?scores still lists it');

  // Seen once, the page starts with no network.
  page = await open(browser, server.url + 'index.html?ui-map');
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await waitForEntry(page, 'button', 'NewGame');
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  const offline = await waitForEntry(page, 'button', 'NewGame');
  check(!!offline, 'offline after one visit the menu still shows', await map(page));
  await page.setOfflineMode(false);
  errors.push(...page.errors);
  await page.close();

  // IndexedDB refused (a browser's privacy setting): one line, and the game plays.
  page = await browser.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await page.goto(server.url + 'index.html?ui-map', { waitUntil: 'load' });
  const blockedMenu = await waitForEntry(page, 'button', 'NewGame');
  const said = page.lines.filter((l) => l.includes('keeps no saves'));
  check(!!blockedMenu && said.length === 1, 'without IndexedDB one line says so and the menu shows', said.join(' | '));
  await page.close();

  check(errors.length === 0, 'no page error', errors.join(' | '));
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  server.stop();
}
console.log(failures.length ? `web test: ${failures.length} failed` : 'web test: all passed');
process.exit(failures.length ? 1 : 0);
