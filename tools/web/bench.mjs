// The browser build's figures in the phone's page under Chromium's software GL (SwiftShader):
// navigation to the first drawn frame and to the drawn menu, on a first visit and again with
// the service worker's copy; then a busy adventure game of the built-in player (fast-forwarded
// to tick 20000, then 1800 drawn ticks): the game's frame wall times (tick + draw, its own
// --stats), the browser's frame-to-frame intervals, and the wasm heap at the end (it only
// grows, so that is its peak). Prints one JSON object.
// Usage: node bench.mjs BUILD_DIR
import { launch, open, serve, waitFor } from './browser.mjs';

const [dir] = process.argv.slice(2);
const server = await serve(dir);
const browser = await launch();
const out = {};
const pct = (a, p) => { const s = [...a].sort((x, y) => x - y); return s.length ? s[Math.min(s.length - 1, Math.ceil(p / 100 * s.length) - 1)] : 0; };
const round = (v) => Math.round(v * 100) / 100;
try {
  for (const visit of ['first', 'cached']) {
    const page = await open(browser, server.url + 'index.html?ui-map');
    await waitFor(page, () => Module.fsPage.menuDrawnMs > 0, 60000, 'the menu');
    const t = await page.evaluate(() => ({ first: Module.fsPage.firstFrameMs, menu: Module.fsPage.menuDrawnMs }));
    out[`${visit}_visit_first_frame_ms`] = Math.round(t.first);
    out[`${visit}_visit_menu_drawn_ms`] = Math.round(t.menu);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await new Promise((r) => setTimeout(r, 1000));
    await page.close();
  }
  const page = await browser.newPage();
  page.on('pageerror', (e) => { out.page_error = String(e); });
  await page.evaluateOnNewDocument(() => {
    window.fsIntervals = [];
    let last = 0;
    const step = (t) => { if (last && window.fsCount) window.fsIntervals.push(t - last); last = t; requestAnimationFrame(step); };
    requestAnimationFrame(step);
  });
  await page.goto(server.url + 'index.html?mode=adventure&autoplay&seed=3&no-ads&fast-forward=20000&frames=21800&stats', { waitUntil: 'load' });
  await page.evaluate(() => { window.fsCount = true; });
  await waitFor(page, () => window.fsExit !== undefined, 180000, 'the busy game');
  const r = await page.evaluate(() => ({ stats: window.fsStats, intervals: window.fsIntervals, heap: Module.fsPage.heapBytes() }));
  const s = r.stats || {};
  for (const k of ['frames', 'frame_wall_median_ms', 'frame_wall_p99_ms', 'frame_wall_max_after_warmup_ms', 'frames_over_16_7ms_after_warmup', 'slow_work_after_warmup', 'width', 'height']) out['busy_' + k] = s[k];
  // The first second is the warm-up, as in the game's own figures.
  const iv = r.intervals.slice(60);
  out.busy_raf_interval_median_ms = round(pct(iv, 50));
  out.busy_raf_interval_p95_ms = round(pct(iv, 95));
  out.busy_raf_interval_p99_ms = round(pct(iv, 99));
  out.busy_raf_intervals = iv.length;
  out.busy_raf_intervals_over_20ms = iv.filter((v) => v > 20).length;
  out.wasm_heap_peak_mib = round(r.heap / 1048576);
} finally {
  await browser.close();
  server.stop();
}
console.log(JSON.stringify(out, null, 1));
