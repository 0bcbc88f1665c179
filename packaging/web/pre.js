// The page's side of the game (src/engine/web/WebPage.h is the game's side): the query
// string as the command line, the save folder in IndexedDB, the log in the console, the
// page going hidden, the back gesture, sharing, and the screen map for tests.
/* global Module, FS, IDBFS, ENV, addRunDependency, removeRunDependency */
(function () {
  'use strict';
  // "?mode=classic&seed=3&autoplay" is "--mode classic --seed 3 --autoplay". The two
  // testing aids that name a file get one in the page's memory, read back below.
  const files = { 'ui-map': '/ui-map.txt', stats: '/stats.json' };
  function argsFromQuery(search) {
    const args = [];
    for (const part of search.replace(/^\?/, '').split('&')) {
      if (!part) continue;
      const eq = part.indexOf('=');
      const decode = (s) => decodeURIComponent(s.replace(/\+/g, ' '));
      const name = decode(eq < 0 ? part : part.slice(0, eq));
      args.push('--' + name);
      if (eq >= 0) args.push(decode(part.slice(eq + 1)));
      else if (files[name]) args.push(files[name]);
    }
    return args;
  }
  // navigator.language "de-DE" is the desktop's LANG=de_DE.UTF-8.
  function posixLocale(tag) {
    const [lang, ...rest] = (tag || 'en').split('-');
    const region = rest.find((p) => /^([A-Za-z]{2}|[0-9]{3})$/.test(p));
    const script = rest.find((p) => /^[A-Za-z]{4}$/.test(p));
    // A script alone tells Chinese apart: zh-Hant is Taiwan's, zh-Hans the mainland's.
    const r = region || (script === 'Hant' ? 'TW' : script === 'Hans' ? 'CN' : '');
    return lang.toLowerCase() + (r ? '_' + r.toUpperCase() : '') + '.UTF-8';
  }

  const page = {
    hidden: 0,
    back: 0,
    savesBlocked: false,
    syncing: false,
    again: false,
    syncReported: false,
    log: [],
    framesDrawn: 0,
    firstFrameMs: 0, // from navigation to the first frame the game drew
    menuDrawnMs: 0, // ... and to the first drawn while the screen map said the menu
    frameDrawn() {
      const now = performance.now();
      if (!this.framesDrawn++) this.firstFrameMs = now;
      if (!this.menuDrawnMs && (window.fsUiMap || '').startsWith('screen MainMenu')) this.menuDrawnMs = now;
    },
    heapBytes() { return HEAP8.length; },
    takeHidden() { const n = this.hidden; this.hidden = 0; return n; },
    takeBack() { const n = this.back; this.back = 0; return n; },
    syncSaves() {
      if (this.savesBlocked || typeof FS === 'undefined') return;
      if (this.syncing) { this.again = true; return; }
      this.syncing = true;
      try {
        FS.syncfs(false, (err) => {
          this.syncing = false;
          if (err && !this.syncReported) {
            this.syncReported = true;
            Module.printErr('Cannot write the saves to this browser\'s storage (' + err + '); ' +
                            'they last until the page closes');
          }
          if (this.again) { this.again = false; this.syncSaves(); }
        });
      } catch (e) {
        this.syncing = false;
      }
    },
    share(subject, body) {
      if (!navigator.share) return 0;
      navigator.share({ title: subject, text: body }).catch(() => {});
      return 1;
    },
    copy(text) {
      if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
    },
  };
  Module.fsPage = page;
  window.fsLog = page.log;
  Module.arguments = argsFromQuery(location.search);
  Module.print = (line) => { page.log.push(line); console.log(line); };
  Module.printErr = (line) => { page.log.push(line); console.log(line); };
  Module.onExit = (status) => {
    window.fsExit = status;
    document.body.classList.add('ended');
    try { window.fsStats = JSON.parse(FS.readFile(files.stats, { encoding: 'utf8' })); } catch (e) {}
  };

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'hidden') return;
    page.hidden++;
    page.syncSaves();
  });
  // The back gesture would leave the page: one step of history of our own takes it.
  if (!history.state || !history.state.fs) history.pushState({ fs: 1 }, '');
  window.addEventListener('popstate', () => {
    page.back++;
    history.pushState({ fs: 1 }, '');
  });

  // The screen map in CSS pixels of the page (the game's is in the canvas's own pixels).
  let mapStamp = -1;
  function watchMap() {
    try {
      const stat = FS.stat(files['ui-map']);
      const stamp = stat.mtime.getTime() + ':' + stat.size;
      if (stamp !== mapStamp) {
        mapStamp = stamp;
        const canvas = Module.canvas;
        const scale = canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : 1;
        const text = FS.readFile(files['ui-map'], { encoding: 'utf8' });
        window.fsUiMap = text.split('\n').map((line) => {
          const f = line.split(' ');
          if (f.length >= 4 && /^-?\d+(\.\d+)?$/.test(f[2]) && /^-?\d+(\.\d+)?$/.test(f[3])) {
            f[2] = String(Math.round(Number(f[2]) / scale));
            f[3] = String(Math.round(Number(f[3]) / scale));
          }
          return f.join(' ');
        }).join('\n');
      }
    } catch (e) { /* not written yet */ }
    requestAnimationFrame(watchMap);
  }
  if (Module.arguments.includes(files['ui-map'])) requestAnimationFrame(watchMap);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The game draws only when the picture changes; the browser must keep the last one.
    if (typeof EGL !== 'undefined') EGL.contextAttributes.preserveDrawingBuffer = true;
    ENV.LANG = posixLocale(navigator.language);
    ENV.HOME = '/home/web_user';
    ENV.XDG_DATA_HOME = '/save';
    ENV.FS_ASSETS = '/assets';
    ENV.ICU_DATA = '/icu';
    FS.mkdir('/save');
    // Without IndexedDB (blocked by the browser's settings) IDBFS would end the program.
    let idb = null;
    try { idb = window.indexedDB; } catch (e) { idb = null; }
    if (!idb) {
      page.savesBlocked = true;
      return;
    }
    try {
      FS.mount(IDBFS, {}, '/save');
    } catch (e) {
      page.savesBlocked = true;
      return;
    }
    addRunDependency('fs-saves');
    const done = (err) => {
      if (err) page.savesBlocked = true;
      removeRunDependency('fs-saves');
    };
    try {
      FS.syncfs(true, done);
    } catch (e) {
      done(e);
    }
  });
})();
