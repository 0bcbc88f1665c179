// The browser build's screens in the phone's page (844x390 CSS pixels; the game draws at a
// pixel ratio of 2, the files are kept at 844x390 to stay small): the menu, a busy kitchen,
// the shop (as the adventure tutorial opens it, by touch) and the end panel of the built-in
// player's adventure game.
// Usage: node screenshots.mjs BUILD_DIR OUT_DIR   (tools/web.sh screenshots [OUT_DIR])
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launch, open, phone, serve, waitFor } from './browser.mjs';

const [dir, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const server = await serve(dir);
const browser = await launch();
// A moment of the built-in player's game: fast-forwarded to near it, then watched for.
async function moment(name, query, seen, settle = 400) {
  const page = await open(browser, server.url + 'index.html?ui-map&no-ads&' + query);
  await waitFor(page, seen, 120000, name);
  await take(page, name, settle);
}
async function take(page, name, settle) {
  await sleep(settle);
  const file = path.join(out, name + '.png');
  await page.screenshot({ path: file, clip: { x: 0, y: 0, width: phone.width, height: phone.height, scale: 0.5 } });
  console.log(file);
  await page.close();
}
try {
  const adventure = 'mode=adventure&autoplay&seed=3';
  await moment('menu', '', () => (window.fsUiMap || '').startsWith('screen MainMenu'), 1500);
  // A fresh page (before any adventure game) runs the adventure tutorial, whose panels lead into the shop.
  const page = await open(browser, server.url + 'index.html?ui-map&no-ads&mode=adventure');
  for (let i = 0; i < 20; i++) {
    const next = await waitFor(page, () => (window.fsUiMap || '').split('\n').find((l) => l.startsWith('tutorial ')), 30000, 'the tutorial');
    const [, panel, x, y] = next.split(' ');
    if (panel === 'PanelInShop') break;
    await page.touchscreen.tap(Number(x), Number(y));
    await sleep(1200);
  }
  await take(page, 'shop', 800);
  await moment('kitchen', adventure + '&fast-forward=20000',
    () => (window.fsUiMap || '').split('\n').filter((l) => / busy$/.test(l)).length >= 2, 1000);
  await moment('end', adventure + '&fast-forward=40000',
    () => (window.fsUiMap || '').startsWith('screen EndPanel'), 1000);
} finally {
  await browser.close();
  server.stop();
}
