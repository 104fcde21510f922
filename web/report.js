// What the site gives out: the printed report, every recorder's figures with
// a QR code of the plan's address, and the site as CSV. The program writes
// every figure and the CSV; the report is laid out when it is to be printed
// (paper.js), since a site may hold many recorders and the window changes at
// every step.

import { byId, element } from './dom.js';

// The site as the program last answered.
let answer = null;

// The report's layout comes as the QR code's library does, once the window
// is up and for the same reason (below): a first visit does not wait for it,
// and the browser's own Print, which lays the page out at once, finds it
// there.
let paper = null;
let paperLoading = null;
export function loadPaper() {
  if (paper) return Promise.resolve(paper);
  if (!paperLoading) {
    paperLoading = import('./paper.js').then((module) => {
      paper = module;
      return module;
    }, (error) => {
      paperLoading = null;
      throw error;
    });
  }
  return paperLoading;
}

// The QR code comes from a library, a classic script that defines the global
// qrcode(). The page loads it once its window is up (loadQrCode), not when a
// report first needs it: after a deploy the server has the next build's files
// only, and the next build's worker, which takes over a page left open, keeps
// only those, so the last build's library would be asked for in vain. A load
// that failed is tried again when a report is drawn.
let qrLoading = null;
// The last try found no library.
let qrFailed = false;
export function loadQrCode() {
  if (window.qrcode) return Promise.resolve(window.qrcode);
  if (!qrLoading) {
    qrLoading = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'qrcode.js';
      script.onload = () => {
        qrFailed = false;
        resolve(window.qrcode);
      };
      script.onerror = () => {
        script.remove();
        qrLoading = null;
        qrFailed = true;
        reject(new Error('the QR code library could not be loaded'));
      };
      document.head.append(script);
    });
  }
  return qrLoading;
}

// What the page shows the user when the report cannot have its QR code.
let notify = () => {};
export function onNotice(show) {
  notify = show;
}

const kNoLibrary = 'The report\'s QR code could not be loaded, perhaps because Brindle has been ' +
                   'updated since this page was opened. Reload the page to print the report with ' +
                   'its QR code: the address keeps the plan.';

// The plan's own address, as the program gives it: the panel's settings and
// the site, without the window's actions, so that the QR code stays small
// whatever the window went through.
function planAddress() {
  return location.origin + location.pathname + location.search + '#' + answer.plan_address;
}

function drawCode(place, qrcode) {
  const img = place.querySelector('img');
  const address = place.querySelector('.report-address');
  try {
    const code = qrcode(0, 'L');
    code.addData(place.dataset.address, 'Byte');
    code.make();
    img.src = code.createDataURL(4, 16);
    img.alt = 'QR code of the address above';
    img.hidden = false;
    address.textContent = place.dataset.address;
  } catch {
    img.hidden = true;
    address.textContent = place.dataset.address + ' (too long for a QR code)';
  }
}

// On paper too, where the notice is not.
function noCode(place) {
  place.querySelector('img').hidden = true;
  place.querySelector('.report-address').textContent =
    place.dataset.address + ' (the QR code could not be loaded: reload the page to draw it)';
}

const kNoPaper = 'The report could not be loaded, perhaps because Brindle has been updated since ' +
                'this page was opened. Reload the page to print it: the address keeps the plan.';

// The report as it prints, with the QR code drawn once the promise settles.
function showReport() {
  if (!answer) return Promise.resolve();
  if (!paper) {
    // On paper too, where the notice is not.
    byId('report').replaceChildren(element('p', kNoPaper));
    loadPaper().catch(() => notify(kNoPaper));
    return Promise.resolve();
  }
  const link = paper.draw(byId('report'), answer, planAddress());
  if (window.qrcode) {
    drawCode(link, window.qrcode);
    return Promise.resolve();
  }
  // The browser's own Print lays the page out before the library could come:
  // it prints what the last try found.
  if (qrFailed) noCode(link);
  return loadQrCode().then((qrcode) => drawCode(link, qrcode), () => {
    noCode(link);
    notify(kNoLibrary);
  });
}

function download() {
  if (!answer) return;
  const link = document.createElement('a');
  // The byte-order mark is what makes the spreadsheet most Windows users have
  // read a CSV as UTF-8 (without it, names in Hangul come out garbled); after
  // it the file is brindle-calc's --csv byte for byte.
  link.href = URL.createObjectURL(new Blob(['\uFEFF', answer.csv],
    { type: 'text/csv;charset=utf-8' }));
  link.download = 'brindle-site.csv';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

export function show(site) {
  answer = site;
  const none = site.recorders.length === 0;
  byId('site-print').disabled = none;
  byId('site-csv').disabled = none;
}

export function attach() {
  // Print report waits for the report's layout where it has not come yet.
  byId('site-print').addEventListener('click', () => {
    loadPaper().catch(() => {}).then(showReport).then(() => window.print(), () => window.print());
  });
  byId('site-csv').addEventListener('click', download);
  window.addEventListener('beforeprint', () => { showReport(); });
}
