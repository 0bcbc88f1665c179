// The game's calls into the page (src/engine/web/WebPage.cpp); pre.js keeps their state.
// SDL's audio calls autoResumeAudioContext and dynCall from its own JavaScript, which the
// linker cannot see: they are kept here.
/* global mergeInto, LibraryManager, Module, UTF8ToString */
mergeInto(LibraryManager.library, {
  fs_web_take_hidden__deps: ['$autoResumeAudioContext', '$dynCall'],
  fs_web_take_hidden: function () { return Module.fsPage ? Module.fsPage.takeHidden() : 0; },
  fs_web_take_back: function () { return Module.fsPage ? Module.fsPage.takeBack() : 0; },
  fs_web_saves_blocked: function () { return Module.fsPage && Module.fsPage.savesBlocked ? 1 : 0; },
  fs_web_sync_saves: function () { if (Module.fsPage) Module.fsPage.syncSaves(); },
  fs_web_share: function (subject, body) {
    return Module.fsPage ? Module.fsPage.share(UTF8ToString(subject), UTF8ToString(body)) : 0;
  },
  fs_web_copy: function (text) { if (Module.fsPage) Module.fsPage.copy(UTF8ToString(text)); },
  fs_web_frame_drawn: function () { if (Module.fsPage) Module.fsPage.frameDrawn(); },
  fs_web_open: function (url) { window.open(UTF8ToString(url), '_blank', 'noopener'); },
});
