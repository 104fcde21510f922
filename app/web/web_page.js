// The bridge between the web face's start-up (web_page.cpp) and the page's own
// script, which the page hands the module as options:
// - page: {notice(text), closed(exitCode)}, what the page shows of the
//   program's notices and of its end;
// - plan: the Plan panel (web/plan.js): restore(inputs) for its inputs as the
//   address brings them ({hours, keep}), show(answer) and closed();
//   showSite(answer) for its site.
// - icons: {pixels: address}, the program's icon at the sizes the site has
//   it, named as the site names them.
// The module offers the page's script, once the program runs, what changes
// on the panel, each answered at once:
// - setHours(text), setKeep(text): an input as the user gave it;
// - pin(keep): keep the window as it stands for comparison, or let it go;
// - addToSite(), renameInSite(index, name), updateInSite(index),
//   removeFromSite(index): the site, its recorders counted as its answer
//   shows them;
// - openInSite(index): the site's recorder in the window, started again from
//   the recorder's address, which is a new entry of the page's history;
// - addressChanged(): the address was changed outside the program (a link
//   followed, Back): the window starts again from it. Returns false when
//   there is no window to start again, and the page is to load the address.
// The address is the program's alone: this file only reads and writes the
// fragment it is given.

mergeInto(LibraryManager.library, {
  // Each change as WebPage::PanelChange numbers it (web_page.h).
  $BrindlePage__postset:
      'Module["setHours"] = function(text) { BrindlePage.changed(0, 0, text); };' +
      'Module["setKeep"] = function(text) { BrindlePage.changed(1, 0, text); };' +
      'Module["pin"] = function(keep) { BrindlePage.changed(keep ? 2 : 3, 0, ""); };' +
      'Module["addToSite"] = function() { BrindlePage.changed(4, 0, ""); };' +
      'Module["renameInSite"] = function(index, name) { BrindlePage.changed(5, index, name); };' +
      'Module["updateInSite"] = function(index) { BrindlePage.changed(6, index, ""); };' +
      'Module["removeFromSite"] = function(index) { BrindlePage.changed(7, index, ""); };' +
      'Module["openInSite"] = function(index) { BrindlePage.changed(8, index, ""); };' +
      'Module["addressChanged"] = function() { return Module["_brindle_address_changed"]() !== 0; };',
  // Texts for the program are Emscripten's stringToNewUTF8, which the program
  // frees.
  $BrindlePage__deps: ['$stringToNewUTF8'],
  $BrindlePage: {
    // What changed on the Plan panel, for the program to answer.
    changed: function(change, index, value) {
      var text = stringToNewUTF8(value);
      try { Module["_brindle_panel_changed"](change, index, text); } finally { _free(text); }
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

  brindle_page_open_panel: function(hours, keep) {
    var plan = Module['plan'];
    if (!plan) return 0;
    plan.restore({ hours: UTF8ToString(hours), keep: UTF8ToString(keep) });
    return 1;
  },

  brindle_page_show_panel: function(answer) {
    var text = UTF8ToString(answer);
    if (text && Module['plan']) Module['plan'].show(JSON.parse(text));
  },

  brindle_page_show_site: function(answer) {
    var text = UTF8ToString(answer);
    if (text && Module['plan'] && Module['plan'].showSite) Module['plan'].showSite(JSON.parse(text));
  },

  brindle_page_icon__deps: ['$stringToNewUTF8'],
  brindle_page_icon: function(pixels) {
    var icons = Module['icons'];
    return icons && icons[pixels] ? stringToNewUTF8(icons[pixels]) : 0;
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
