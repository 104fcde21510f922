// Starts the web face, the page's one entry module: the dialog font first (the
// window's dialog units are measured with it), then the program, which builds
// the window itself and fills the Plan panel beside it. The page shows the
// rest: the window's commands as links under it, the program's notices, and
// a way back once the window has closed.
//
// The program, brindle.js, is Emscripten's ES module: its default export
// makes the program's module, handed the page's parts as options.

import createBrindle from './brindle.js';
import { byId } from './dom.js';
import * as phone from './phone.js';
import * as plan from './plan.js';
import * as report from './report.js';

// The worker fetches every file of the site as it installs: it is
// registered once the page has loaded and the program's window is up, so
// that neither waits for it.
function registerWorker() {
  if (!('serviceWorker' in navigator)) return;
  const register = () => {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('Brindle works online only: ' + error);
    });
  };
  if (document.readyState === 'complete') setTimeout(register);
  else window.addEventListener('load', register);
}

const notice = byId('notice');
byId('notice-close').addEventListener('click', () => { notice.hidden = true; });

// The program, once it runs.
let program = null;

// An address given while the page is open (a shared link followed, the
// address edited, Back or Forward) is replayed from the start, as opening it
// would: the program starts its window again from it, in place, and the page
// shows what a fresh load of it would. The program writes the address
// without a hashchange, so this is never its own. Until its window is up, or
// once it has closed, the page loads the address instead.
window.addEventListener('hashchange', () => {
  if (!program || !program.addressChanged()) location.reload();
});
byId('reopen').addEventListener('click', () => location.reload());

// Links for touch screens, which have no context menu to offer them.
function showWindowCommands(commands) {
  byId('window-commands').replaceChildren(...commands.map((command) => {
    const link = document.createElement('button');
    link.type = 'button';
    link.className = 'link';
    link.textContent = command.text;
    link.addEventListener('click', command.choose);
    return link;
  }));
}

const page = {
  // A main window starts from the address, the first or another the page
  // opens in place: the page's own notice goes.
  starting() { notice.hidden = true; },
  notice(text) {
    notice.querySelector('.text').textContent = text;
    notice.hidden = false;
  },
  closed(exitCode) {
    byId('closed').hidden = false;
    document.body.dataset.exitCode = exitCode;
  },
};
report.onNotice(page.notice);

// index.html arrives with a picture of the window's start state, which the
// program takes over as its window as soon as it runs
// (framework/web/web_takeover.js). What the user does to the picture until the
// window first waits for the user is kept and done again to the window, in
// order.
const view = byId('window-view');
let early = [];
function keepEarly(event) {
  if (!view.querySelector('[data-prerendered]')) return;
  const target = event.target;
  const tab = target.closest('[role="tab"]');
  if (tab && event.type === 'click') {
    early.push({ tab: [...tab.parentNode.children].indexOf(tab) });
  } else if (target.matches('select[data-id]') && event.type === 'change') {
    early.push({ id: target.dataset.id, index: target.selectedIndex });
  } else if (target.matches('button[data-id], input[type="checkbox"][data-id]') &&
             event.type === 'click') {
    early.push({ id: target.dataset.id });
  }
}
view.addEventListener('click', keepEarly, true);
view.addEventListener('change', keepEarly, true);
function doEarly() {
  for (const action of early) {
    if (action.tab !== undefined) {
      const tab = view.querySelectorAll('[data-id="1000"] [role="tab"]')[action.tab];
      if (tab) tab.click();
      continue;
    }
    const control = [...view.querySelectorAll('[data-id="' + action.id + '"]')]
      .find((el) => el.getClientRects().length > 0);
    if (!control || control.disabled) continue;
    if (action.index !== undefined) {
      control.selectedIndex = action.index;
      control.dispatchEvent(new Event('change'));
    } else {
      control.click();
    }
  }
  early = [];
}

// The window waits for the user for the first time.
let started = false;
function windowUp() {
  if (started) return;
  started = true;
  // The early actions are the window's first: the view queues them.
  doEarly();
  registerWorker();
  report.loadQrCode().catch(() => {});
  report.loadPaper().catch(() => {});
}

// The window's picture is painted before anything else is done: the
// program and the Plan panel start once it is on the screen (a page that
// is not shown paints nothing, so there they start at once).
function start() {
  // The font and the program load side by side; the program starts when both
  // are there.
  const fonts = Promise.all(['9pt "Liberation Sans"', '8pt "Liberation Sans"']
    .map((font) => document.fonts.load(font)));
  plan.attach();
  fonts.then(plan.release);
  const made = createBrindle({
    noInitialRun: true,
    container: view,
    onWindowCommands: showWindowCommands,
    // phone.js lays the windows out on a narrow screen: where the view would
    // zoom the windows to fit, phone.js has them flow instead, unzoomed.
    zoomToFit: false,
    onSettled() {
      phone.settled();
      windowUp();
    },
    page,
    plan: plan.panel,
    // The program's icon at the sizes its About box shows it; the build puts
    // the hash of each file's content into these names.
    icons: { 32: 'icons/32x32/org.brindleproject.Brindle.png',
             64: 'icons/64x64/org.brindleproject.Brindle.png' },
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  });
  Promise.all([made, fonts]).then(([module]) => {
    program = module;
    plan.connect(module);
    // In a task of its own, not in the one that made the program ready.
    setTimeout(() => module.callMain([]));
  });
}

// The picture as the phone's layout finds it: on a narrow screen it is
// arranged already, and stays so.
phone.settled();
if (document.visibilityState === 'hidden') {
  start();
} else {
  requestAnimationFrame(() => setTimeout(start));
}
