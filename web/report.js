// What the site gives out: the printed report, every recorder's figures with
// a QR code of the plan's address, and the site as CSV. The program writes
// every figure and the CSV; this module lays the report out when it is to be
// printed, since a site may hold many recorders and the window changes at
// every step.

import { byId, element, table } from './dom.js';
import { siteTable } from './site.js';

// The site as the program last answered.
let answer = null;

function recorderBlock(r, hoursPerDay) {
  const f = r.figures;
  const block = element('section', undefined, 'report-recorder');
  block.append(element('h2', r.name), element('p', f.model + ', ' + f.disk));
  block.append(table(['Channel', 'Records', 'Resolution', 'fps', 'Quality', 'Audio'], 9,
                     r.settings.map((s) => [s.channel, s.records, s.resolution, s.fps, s.quality,
                                            s.audio])));
  if (r.choices.length) {
    block.append(element('p', r.choices.map((c) => c.name + ': ' + c.value).join('; ')));
  }
  block.append(element('p', f.estimated ? f.result : 'These settings cannot be estimated.',
                       'report-result'));
  if (!f.estimated) return block;
  block.append(element('p', f.days + ' at ' + hoursPerDay + ' hours a day'));
  block.append(element('h3', 'Days on every Disk Size'));
  block.append(table(['Disk Size', 'Hours', 'Days'], 1, f.disks.map((d) => [d.disk, d.result, d.days])));
  block.append(element('h3', 'Data rate per channel'));
  const rates = f.pal ? ' NTSC (PAL)' : '';
  const rows = f.channels.map((c) => [c.channel, c.resolution, c.fps, c.quality, c.audio, c.mbps,
                                      c.gb_per_day, c.share]);
  for (const [name, part] of [['Overhead', f.overhead], ['Total', f.total]]) {
    rows.push([name, '', '', '', '', part.mbps, part.gb_per_day, part.share]);
  }
  block.append(table(['Channel', 'Resolution', 'fps', 'Quality', 'Audio', 'Mbit/s' + rates,
                      'GB/day', 'Share'], 5, rows));
  return block;
}

// The QR code comes from a library, a classic script that defines the global
// qrcode(), loaded the first time a report needs one.
let qrLoading = null;
function qrLibrary() {
  if (window.qrcode) return Promise.resolve(window.qrcode);
  if (!qrLoading) {
    qrLoading = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'qrcode.js';
      script.onload = () => resolve(window.qrcode);
      script.onerror = reject;
      document.head.append(script);
    });
  }
  return qrLoading;
}

// The plan's own address, as the program gives it: the panel's settings and
// the site, without the window's actions, so that the QR code stays small
// whatever the window went through.
function planAddress() {
  return location.origin + location.pathname + location.search + '#' + answer.plan_address;
}

function drawCode(place, qrcode) {
  const img = place.querySelector('img');
  try {
    const code = qrcode(0, 'L');
    code.addData(place.dataset.address, 'Byte');
    code.make();
    img.src = code.createDataURL(4, 16);
    img.alt = 'QR code of the address above';
    img.hidden = false;
  } catch {
    img.hidden = true;
    place.querySelector('.report-address').textContent += ' (too long for a QR code)';
  }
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
  return qrLibrary().then((qrcode) => drawCode(link, qrcode));
}

function download() {
  if (!answer) return;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([answer.csv], { type: 'text/csv;charset=utf-8' }));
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
  // A site to print: the QR code's library comes now, so that the
  // browser's own Print finds it.
  if (!none) qrLibrary().catch(() => {});
}

export function attach() {
  byId('site-print').addEventListener('click', () => {
    showReport().then(() => window.print(), () => window.print());
  });
  byId('site-csv').addEventListener('click', download);
  window.addEventListener('beforeprint', () => { showReport(); });
}
