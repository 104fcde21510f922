// Starts the web face: the dialog font first (the window's dialog units are
// measured with it), then the program, which builds the window itself and
// fills the Plan panel beside it. The page shows the rest: the window's
// commands as links under it, the program's notices, and a way back once the
// window has closed.
'use strict';

(function () {
  // The worker fetches every file of the site as it installs: it is
  // registered once the page has loaded and the program's window is up, so
  // that neither waits for it.
  function registerWorker() {
    if (!('serviceWorker' in navigator)) return;
    var register = function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('Brindle works online only: ' + error);
      });
    };
    if (document.readyState === 'complete') setTimeout(register);
    else window.addEventListener('load', register);
  }

  // An address given while the page is open (a shared link) is replayed from
  // the start, as opening it would.
  window.addEventListener('hashchange', function () { location.reload(); });

  var notice = document.getElementById('notice');
  document.getElementById('notice-close').addEventListener('click', function () {
    notice.hidden = true;
  });
  document.getElementById('reopen').addEventListener('click', function () { location.reload(); });

  // Links for touch screens, which have no context menu to offer them.
  function showWindowCommands(commands) {
    var place = document.getElementById('window-commands');
    place.replaceChildren.apply(place, commands.map(function (command) {
      var link = document.createElement('button');
      link.type = 'button';
      link.className = 'link';
      link.textContent = command.text;
      link.addEventListener('click', command.choose);
      return link;
    }));
  }

  var page = {
    notice: function (text) {
      notice.querySelector('.text').textContent = text;
      notice.hidden = false;
    },
    closed: function (exitCode) {
      document.getElementById('closed').hidden = false;
      document.body.dataset.exitCode = exitCode;
    },
  };

  // index.html arrives with a picture of the window's start state, which the
  // program takes over as its window as soon as it runs (web_view.js). What
  // the user does to the picture until the window first waits for the user is
  // kept and done again to the window, in order.
  var view = document.getElementById('window-view');
  var early = [];
  function keepEarly(event) {
    if (!view.querySelector('[data-prerendered]')) return;
    var target = event.target;
    var tab = target.closest('[role="tab"]');
    if (tab && event.type === 'click') {
      early.push({tab: Array.prototype.indexOf.call(tab.parentNode.children, tab)});
    } else if (target.matches('select[data-id]') && event.type === 'change') {
      early.push({id: target.dataset.id, index: target.selectedIndex});
    } else if (target.matches('button[data-id], input[type="checkbox"][data-id]') &&
               event.type === 'click') {
      early.push({id: target.dataset.id});
    }
  }
  view.addEventListener('click', keepEarly, true);
  view.addEventListener('change', keepEarly, true);
  function doEarly() {
    early.forEach(function (action) {
      if (action.tab !== undefined) {
        var tab = view.querySelectorAll('[data-id="1000"] [role="tab"]')[action.tab];
        if (tab) tab.click();
        return;
      }
      var shown = Array.prototype.filter.call(
        view.querySelectorAll('[data-id="' + action.id + '"]'),
        function (el) { return el.getClientRects().length > 0; });
      var control = shown[0];
      if (!control || control.disabled) return;
      if (action.index !== undefined) {
        control.selectedIndex = action.index;
        control.dispatchEvent(new Event('change'));
      } else {
        control.click();
      }
    });
    early = [];
  }

  // The window waits for the user for the first time.
  var started = false;
  function windowUp() {
    if (started) return;
    started = true;
    // The early actions are the window's first: the view queues them.
    doEarly();
    registerWorker();
  }

  // The window's picture is painted before anything else is done: the
  // program and the Plan panel start once it is on the screen (a page that
  // is not shown paints nothing, so there they start at once).
  function start() {
    // The font and the program load side by side; the program starts when both
    // are there.
    var fonts = Promise.all(['9pt "Liberation Sans"', '8pt "Liberation Sans"'].map(function (font) {
      return document.fonts.load(font);
    }));
    BrindlePlan.attach();
    fonts.then(BrindlePlan.release);
    var program = createBrindle({
      noInitialRun: true,
      container: document.getElementById('window-view'),
      onWindowCommands: showWindowCommands,
      // phone.js, loaded after this file, lays the windows out on a narrow
      // screen (and looks for them itself when it comes): where the view would
      // zoom the windows to fit, phone.js has them flow instead, unzoomed.
      zoomToFit: false,
      onSettled: function () {
        if (window.BrindlePhone) BrindlePhone.settled();
        windowUp();
      },
      page: page,
      plan: BrindlePlan,
      // The program's icon at the sizes its About box shows it; the build puts
      // the hash of each file's content into these names.
      icons: {32: 'icons/32x32/org.brindleproject.Brindle.png',
              64: 'icons/64x64/org.brindleproject.Brindle.png'},
      print: function (text) { console.log(text); },
      printErr: function (text) { console.error(text); },
    });
    Promise.all([program, fonts]).then(function (loaded) {
      BrindlePlan.connect(loaded[0]);
      // In a task of its own, not in the one that made the program ready.
      setTimeout(function () { loaded[0].callMain([]); });
    });
  }
  if (document.visibilityState === 'hidden') {
    start();
  } else {
    requestAnimationFrame(function () { setTimeout(start); });
  }
})();
