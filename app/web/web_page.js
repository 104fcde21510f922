// The bridge between the web face's start-up (web_page.cpp) and the page's own
// script, which the page hands the module as options:
// - page: {starting(), notice(text), closed(exitCode)}: a main window starts
//   from the address (what the page showed of the one before goes), the
//   program's notices, and its end;
// - plan: the Plan panel (web/plan.js): restore(inputs) for its inputs as the
//   address brings them ({hours, keep, ...}: kPlanInputs' keys, plan/settings.h),
//   show(answer) and closed(); showSite(answer) for its site.
// - icons: {pixels: address}, the program's icon at the sizes the site has
//   it, named as the site names them.
// The module offers the page's script, once the program runs, what changes
// on the panel, each answered at once and each a function of the program's
// own:
// - setInput(key, text): an input, by its key, as the user gave it;
// - pin(keep): keep the window as it stands for comparison, or let it go;
// - addToSite(), renameInSite(index, name), updateInSite(index),
//   removeFromSite(index), undoRemoveFromSite(): the site, its recorders
//   counted as its answer shows them;
// - openInSite(index): the site's recorder in the window, started again from
//   the recorder's address, which is a new entry of the page's history;
// - addressChanged(): the address was changed outside the program (a link
//   followed, Back): the window starts again from it. Returns false when
//   there is no window to start again, and the page is to load the address.
// - clipOf(answers): what the browser's container library answered of a clip
//   ({fileSize, duration, videoDuration, videoCount, format, truncated}, its
//   texts, the durations in seconds) read as brindle-calc reads it:
//   {bytes, seconds, hasVideo, container}, or {refusal} in its words
//   (web/clip.js). It needs no window: a program made with noInitialRun
//   answers too.
// The address is the program's alone: this file only reads and writes the
// fragment it is given.

mergeInto(LibraryManager.library, {
  // Each of the page's names calls the program's function of its own; one
  // that takes texts has them copied for the program first.
  $BrindlePage__postset:
      'Module["setInput"] = function(key, text) { BrindlePage.withTexts([key, text], _brindle_set_input); };' +
      'Module["pin"] = function(keep) { _brindle_pin(keep ? 1 : 0); };' +
      'Module["addToSite"] = function() { _brindle_site_add(); };' +
      'Module["renameInSite"] = function(index, name) { BrindlePage.withTexts([name], _brindle_site_rename.bind(null, index)); };' +
      'Module["updateInSite"] = function(index) { _brindle_site_update(index); };' +
      'Module["removeFromSite"] = function(index) { _brindle_site_remove(index); };' +
      'Module["undoRemoveFromSite"] = function() { _brindle_site_undo_remove(); };' +
      'Module["openInSite"] = function(index) { _brindle_site_open(index); };' +
      'Module["addressChanged"] = function() { return _brindle_address_changed() !== 0; };' +
      'Module["clipOf"] = function(answers) { return BrindlePage.clipOf(answers); };',
  // Texts for the program are Emscripten's stringToNewUTF8, freed once the
  // program has them.
  $BrindlePage__deps: ['$stringToNewUTF8'],
  $BrindlePage: {
    withTexts: function(values, call) {
      var texts = values.map(stringToNewUTF8);
      try { call.apply(null, texts); } finally { texts.forEach(_free); }
    },
    clipOf: function(answers) {
      var fields = ['fileSize', 'duration', 'videoDuration', 'videoCount', 'format', 'truncated'];
      var texts = fields.map(function(field) { return stringToNewUTF8(String(answers[field] || '')); });
      try {
        var answer = _brindle_clip_of.apply(null, texts);
        var text = UTF8ToString(answer);
        _free(answer);
        var clip = JSON.parse(text);
        if (clip.seconds !== undefined) clip.seconds = Number(clip.seconds);
        return clip;
      } finally {
        texts.forEach(_free);
      }
    },
    call: function(name, args) {
      var page = Module['page'];
      if (page && page[name]) page[name].apply(page, args);
    },
  },

  brindle_page_fragment__deps: ['$stringToNewUTF8'],
  brindle_page_fragment: function() {
    return stringToNewUTF8(location.hash.slice(1));
  },

  brindle_page_set_fragment: function(text) {
    var fragment = UTF8ToString(text);
    if (location.hash === (fragment ? '#' + fragment : '')) return;
    var address = location.pathname + location.search + (fragment ? '#' + fragment : '');
    history.replaceState(history.state, '', address);
  },

  // Back returns to the address as it was before.
  brindle_page_push_fragment: function(text) {
    var fragment = UTF8ToString(text);
    history.pushState(null, '', location.pathname + location.search + (fragment ? '#' + fragment : ''));
  },

  brindle_page_starting__deps: ['$BrindlePage'],
  brindle_page_starting: function(inputs) {
    BrindlePage.call('starting', []);
    var plan = Module['plan'];
    if (!plan) return 0;
    plan.restore(JSON.parse(UTF8ToString(inputs)));
    return 1;
  },

  brindle_page_show: function(panel, site) {
    var plan = Module['plan'];
    if (!plan) return;
    plan.show(JSON.parse(UTF8ToString(panel)));
    if (plan.showSite) plan.showSite(JSON.parse(UTF8ToString(site)));
  },

  brindle_page_icon__deps: ['$stringToNewUTF8'],
  brindle_page_icon: function(pixels) {
    var icons = Module['icons'];
    return icons && icons[pixels] ? stringToNewUTF8(icons[pixels]) : 0;
  },

  brindle_page_today__deps: ['$stringToNewUTF8'],
  brindle_page_today: function() {
    var now = new Date();
    var two = function(n) { return (n < 10 ? '0' : '') + n; };
    return stringToNewUTF8(now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate()));
  },

  brindle_page_notice__deps: ['$BrindlePage'],
  brindle_page_notice: function(text) {
    BrindlePage.call('notice', [UTF8ToString(text)]);
  },

  brindle_page_closed__deps: ['$BrindlePage'],
  brindle_page_closed: function(exitCode) {
    if (Module['plan']) Module['plan'].closed();
    BrindlePage.call('closed', [exitCode]);
  },
});
