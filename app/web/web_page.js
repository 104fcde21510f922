// The bridge between the web face's start-up (web_page.cpp) and the page's own
// script, which the page hands the module as options:
// - page: {notice(text), closed(exitCode)}, what the page shows of the
//   program's notices and of its end;
// - plan: the Plan panel (web/plan.js): restore(settings) and settings() for
//   its inputs, show(answer) and closed(); showSite(answer) for its site.
// - icons: {pixels: address}, the program's icon at the sizes the site has
//   it, named as the site names them.
// The module offers the page's script, once the program runs:
// - windowActions(): the main window's actions so far, in the address's form;
// - panelChanged(settings): the panel's inputs changed.
// The address is the program's: this file only reads and writes the fragment.

mergeInto(LibraryManager.library, {
  $BrindlePage__postset:
      'Module["windowActions"] = function() {' +
      '  return UTF8ToString(Module["_brindle_window_actions"]());' +
      '};' +
      'Module["panelChanged"] = function(settings) {' +
      '  var text = BrindlePage.newCString(settings);' +
      '  try { Module["_brindle_panel_changed"](text); } finally { _free(text); }' +
      '};',
  $BrindlePage: {
    // A text for the program, which frees it.
    newCString: function(value) {
      var size = lengthBytesUTF8(value) + 1;
      var text = _malloc(size);
      stringToUTF8(value, text, size);
      return text;
    },
    call: function(name, args) {
      var page = Module['page'];
      if (page && page[name]) page[name].apply(page, args);
    },
  },

  brindle_page_fragment__deps: ['$BrindlePage'],
  brindle_page_fragment: function() {
    return BrindlePage.newCString(location.hash.slice(1));
  },

  brindle_page_set_fragment: function(text) {
    var fragment = UTF8ToString(text);
    if (location.hash === (fragment ? '#' + fragment : '')) return;
    var address = location.pathname + location.search + (fragment ? '#' + fragment : '');
    history.replaceState(history.state, '', address);
  },

  brindle_page_open_panel__deps: ['$BrindlePage'],
  brindle_page_open_panel: function(settings) {
    var plan = Module['plan'];
    if (!plan) return 0;
    plan.restore(UTF8ToString(settings));
    return BrindlePage.newCString(plan.settings());
  },

  brindle_page_show_panel: function(answer) {
    var text = UTF8ToString(answer);
    if (text && Module['plan']) Module['plan'].show(JSON.parse(text));
  },

  brindle_page_show_site: function(answer) {
    var text = UTF8ToString(answer);
    if (text && Module['plan'] && Module['plan'].showSite) Module['plan'].showSite(JSON.parse(text));
  },

  brindle_page_icon__deps: ['$BrindlePage'],
  brindle_page_icon: function(pixels) {
    var icons = Module['icons'];
    return icons && icons[pixels] ? BrindlePage.newCString(icons[pixels]) : 0;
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
