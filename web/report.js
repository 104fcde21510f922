// What the site gives out: the printed report, every recorder's figures with
// a QR code of the plan's address, and the site as CSV. The program writes
// every figure and the CSV; this module lays the report out when it is to be
// printed, since a site may hold many recorders and the window changes at
// every step.

import { byId, element, table } from './dom.js';
import { channelNotes, siteTable } from './site.js';

// The site as the program last answered.
let answer = null;

function recorderBlock(r, hoursPerDay) {
  const f = r.figures;
  const block = element('section', undefined, 'report-recorder');
  block.append(element('h2', r.name), element('p', f.model + ', ' + f.disk));
  // A channel that does not record records no sound either, whatever its
  // Audio box (or the recorder's) says.
  block.append(table(['Channel', 'Records', 'Resolution', 'fps', 'Quality', 'Audio'], 9,
                     r.settings.map((s) => [s.channel, s.records, s.resolution, s.fps, s.quality,
                                            s.records === 'yes' ? s.audio : ''])));
  if (r.choices.length) {
    block.append(element('p', r.choices.map((c) => c.name + ': ' + c.value).join('; ')));
  }
  for (const note of channelNotes(f)) block.append(element('p', note));
  block.append(element('p', f.estimated ? f.result : 'These settings cannot be estimated.',
                       'report-result'));
  if (!f.estimated) return block;
  block.append(element('p', f.days + ' at ' + hoursPerDay + ' hours a day'));
  block.append(element('h3', 'Days on every Disk Size'));
  block.append(table(['Disk Size', 'Hours', 'Days'], 1, f.disks.map((d) => [d.disk, d.result, d.days])));
  block.append(element('h3', 'Data rate per channel'));
  const rates = f.pal ? ' NTSC (PAL)' : '';
  const rows = f.channels.map((c) => [c.channel, c.resolution, c.fps, c.quality, c.audio, c.mbps,
                                      c.gib_per_day, c.share]);
  for (const [name, part] of [['Overhead', f.overhead], ['Total', f.total]]) {
    rows.push([name, '', '', '', '', part.mbps, part.gib_per_day, part.share]);
  }
  block.append(table(['Channel', 'Resolution', 'fps', 'Quality', 'Audio', 'Mbit/s' + rates,
                      'GB/day', 'Share'], 5, rows));
  block.append(element('p', f.video));
  return block;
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

// The report as it prints, with the QR code drawn once the promise settles.
function showReport() {
  if (!answer) return Promise.resolve();
  const recorders = answer.recorders;
  const head = element('header');
  head.append(element('h1', 'Brindle storage plan'));
  const today = new Date();
  const date = today.getFullYear() + '-' + String(today.getMonth() + 1).padStart(2, '0') + '-' +
               String(today.getDate()).padStart(2, '0');
  head.append(element('p', date + ' \u00b7 Brindle ' + answer.version + ' \u00b7 ' +
                           answer.hours_per_day + ' hours a day'));
  const parts = [head];
  if (!recorders.length) {
    parts.push(element('p', 'The site has no recorders yet.'));
  } else {
    parts.push(siteTable(recorders, answer.total, true));
    for (const r of recorders) parts.push(recorderBlock(r, answer.hours_per_day));
  }
  const link = element('section', undefined, 'report-link');
  link.dataset.address = planAddress();
  const img = element('img');
  img.hidden = true;
  link.append(element('h2', 'This plan'), element('p', link.dataset.address, 'report-address'), img);
  parts.push(link);
  byId('report').replaceChildren(...parts);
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
  byId('site-print').addEventListener('click', () => {
    showReport().then(() => window.print(), () => window.print());
  });
  byId('site-csv').addEventListener('click', download);
  window.addEventListener('beforeprint', () => { showReport(); });
}
