// The console lines of one run of the page, as the desktop would print them: for comparing
// a headless run in the browser with the same run on the desktop.
// Usage: node page-log.mjs BUILD_DIR 'headless&autoplay&mode=adventure&seed=5&frames=30000'
import { launch, open, serve, waitFor } from './browser.mjs';

const [dir, query] = process.argv.slice(2);
const server = await serve(dir);
const browser = await launch();
try {
  const page = await open(browser, server.url + 'index.html?' + query);
  await waitFor(page, () => window.fsExit !== undefined, 300000, 'the run to end');
  // Chromium's own warning about SDL's audio node is the browser's, not the game's.
  process.stdout.write(page.lines.filter((l) => !l.includes('ScriptProcessorNode')).map((l) => l + '\n').join(''));
} finally {
  await browser.close();
  server.stop();
}
