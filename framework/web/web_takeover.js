// The takeover of a copy of the main window (web_view.js): the view's
// container may hold a copy of the main window as the view made it, its
// element marked data-prerendered, the places perhaps in a style sheet rather
// than in style attributes, and perhaps without what labels each control
// (data-row, data-column and the labels' ids), which the window names again.
// The main window then takes the copy's elements over as it makes its own,
// page by page and control by control in the order it makes them, so that a
// window already on the screen is not made and drawn again. An element that
// does not match what the window makes is left for one made anew, and
// whatever the window has not taken when it first waits for the user is
// removed, the mark with it.
//
// Until then the copy is what the user sees and acts on: the view takes no
// input from it (the page may keep what the user does and do it again once the
// window waits), it lets the browser run between the steps of the program's
// start-up (brindle_view_yield), and what the program does to the window is
// held until then, to be done in one step: each step shows the copy as it is.

mergeInto(LibraryManager.library, {
  $BrindleTakeover__deps: ['$BrindleView'],
  $BrindleTakeover: {
    copy: null,      // the copy of the main window being taken over
    held: null,      // meanwhile, the changes to the page held for later
    untaken: null,   // the copy's pages not taken over yet
    controls: null,  // dialog's handle → the copy's controls it has yet to take, in order
    strips: null,    // the handles of tab strips whose tabs are still the copy's

    // The copy of the main window in the view's container, if it holds one:
    // the main window, `handle`, takes it over.
    takeCopy: function(handle) {
      var container = Module['container'];
      var copy = container && container.querySelector(':scope > .dialog.main[data-prerendered]');
      if (!copy) return null;
      BrindleTakeover.copy = copy;
      BrindleTakeover.untaken = new Set(copy.querySelectorAll('.dialog'));
      BrindleTakeover.held = [];
      BrindleTakeover.controls = new Map();
      BrindleTakeover.strips = new Set();
      BrindleTakeover.controls.set(handle, BrindleTakeover.controlsOf(copy));
      return copy;
    },
    // Holds a change to the page while the copy is taken over; false when
    // none is, and the change is the caller's to make now.
    hold: function(change) {
      if (!BrindleTakeover.held) return false;
      BrindleTakeover.held.push(change);
      return true;
    },
    // The copy's page for a page the program makes: the view names each page
    // by its handle, which is the same for the same window made again.
    copiedPage: function(handle, id) {
      var copy = BrindleTakeover.copy;
      var page = copy && document.getElementById('page-' + handle);
      if (!page || !BrindleTakeover.untaken.has(page) ||
          (page.dataset.id || '') !== (id > 0 ? String(id) : '')) {
        return null;
      }
      BrindleTakeover.untaken.delete(page);
      BrindleTakeover.controls.set(handle, BrindleTakeover.controlsOf(page));
      return page;
    },
    // The controls of a dialog of the copy, in the order the view made them.
    controlsOf: function(dialog) {
      return Array.prototype.filter.call(dialog.children, function(el) {
        return el.classList.contains('w') && !el.classList.contains('dialog');
      });
    },
    // The dialog's next control of the copy, if it is the one the program
    // makes now as `handle`; once one is not, the rest are made anew.
    copiedControl: function(handle, dialog, name, id, marked) {
      var rest = BrindleTakeover.controls && BrindleTakeover.controls.get(dialog);
      var el = rest && rest[0];
      if (!el) return null;
      var control = name === 'check' ? el.querySelector('input[type="checkbox"]') : el;
      var mark = {push: 'default', static: 'centred'}[name];
      if (el.classList.contains(name) && control &&
          (control.dataset.id || '') === (id > 0 ? String(id) : '') &&
          (!mark || el.classList.contains(mark) === !!marked)) {
        rest.shift();
        if (name === 'tabs') BrindleTakeover.strips.add(handle);
        return el;
      }
      BrindleTakeover.controls.delete(dialog);
      BrindleView.later(function() {
        rest.forEach(function(other) { other.remove(); });
      });
      return null;
    },
    // The tab buttons of the copy's strip, while the strip's tabs are still
    // the copy's: the strip takes them over as it gets tabs of the same texts,
    // one by one, say. The copy's tabs it has yet to get wait for it (finish).
    copiedTabs: function(handle, strip) {
      return BrindleTakeover.strips && BrindleTakeover.strips.has(handle) ? strip.children : [];
    },
    // The strip has a tab of its own: its tabs are shown as they are.
    leaveTabs: function(handle) {
      if (BrindleTakeover.strips) BrindleTakeover.strips.delete(handle);
    },
    keepsTabs: function(handle) {
      return !!BrindleTakeover.strips && BrindleTakeover.strips.has(handle);
    },
    // The window of `handle` has gone.
    forget: function(handle) {
      if (!BrindleTakeover.copy) return;
      BrindleTakeover.controls.delete(handle);
      BrindleTakeover.strips.delete(handle);
    },
    // The window waits for the user: the held changes are made, and what it
    // has not taken of the copy goes.
    finish: function() {
      var copy = BrindleTakeover.copy;
      if (!copy) return;
      var held = BrindleTakeover.held;
      BrindleTakeover.held = null;
      held.forEach(function(change) { change(); });
      BrindleTakeover.controls.forEach(function(rest) {
        rest.forEach(function(el) { el.remove(); });
      });
      BrindleTakeover.strips.forEach(function(handle) {
        BrindleView.showTabs(BrindleView.windows[handle]);
      });
      BrindleTakeover.untaken.forEach(function(page) { page.remove(); });
      copy.removeAttribute('data-prerendered');
      BrindleTakeover.copy = null;
      BrindleTakeover.untaken = null;
      BrindleTakeover.controls = null;
      BrindleTakeover.strips = null;
    },

    // The copy keeps its elements' places and fonts in style sheet rules
    // ([data-p="N"] selectors) rather than in style attributes, which the
    // page's policy may refuse.
    rules: null,  // data-p → the rule's style, once looked for
    ruleOf: function(el) {
      if (!el.dataset.p) return null;
      if (!BrindleTakeover.rules) {
        BrindleTakeover.rules = {};
        Array.prototype.forEach.call(document.styleSheets, function(sheet) {
          var rules;
          try {
            rules = sheet.cssRules;
          } catch (e) {
            return;  // a sheet from elsewhere, which the copy does not use
          }
          Array.prototype.forEach.call(rules, function(rule) {
            var number = /^\[data-p="(\d+)"\]$/.exec(rule.selectorText || '');
            if (number) BrindleTakeover.rules[number[1]] = rule.style;
          });
        });
      }
      return BrindleTakeover.rules[el.dataset.p] || null;
    },
  },
});
