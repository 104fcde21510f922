// The Plan panel beside the window: hours recorded a day, the days every Disk
// Size keeps, the disk that keeps a number of days, each channel's part of the
// data rate, a configuration kept for comparison, and the site (site.js) with
// its report (report.js). Every figure and text comes from the program, the
// same WebAssembly core as the window; the panel keeps only its own inputs,
// its settings, which the program puts in the address after the window's
// actions ("&hours=12&keep=30&pin=tab.4,click.1129") and gives back when the
// page opens.

import { byId, row, tableParts } from './dom.js';
import * as report from './report.js';
import * as site from './site.js';

const kDefaultHours = '24';
let inputs = { hours: kDefaultHours, keep: '', pin: null };  // pin: null, or action lines
let program = null;

// The screen's width the tables were fitted to; 0: to do.
let fittedWidth = 0;

// A table that would show the same stays, rather than be drawn again.
function fill(table, heads, firstFigure, rows, lead) {
  const [thead, tbody] = tableParts(heads, firstFigure, rows, lead);
  const same = table.childNodes.length === 2 && table.firstChild.isEqualNode(thead) &&
               table.lastChild.isEqualNode(tbody);
  if (!same) {
    table.replaceChildren(thead, tbody);
    fittedWidth = 0;
  }
}

function changed() {
  if (program) program.panelChanged(settings());
}

function neededDisk(config) {
  return config.needed ? (config.needed.disk || 'none') : '';
}

// Kept and current side by side, with what changed.
function showSummary(now, kept, difference) {
  const heads = kept ? ['', 'Kept', 'Now', 'Difference'] : ['', 'Now'];
  const lines = [
    ['Recorder', 'model'], ['Disk Size', 'disk'], ['Hours', 'result', 'hours'],
    ['Days', 'days', 'days'], ['Mbit/s', 'mbps', 'mbps'],
  ];
  const rows = lines.map(([name, figure, change]) => {
    const cells = [name];
    if (kept) cells.push(kept[figure] || '');
    cells.push(now[figure] || '');
    if (kept) cells.push(difference && change ? difference[change] : '');
    const tr = row(cells, 1);
    tr.dataset.figure = figure;
    return tr;
  });
  if (now.needed) {
    const cells = ['Keeps ' + inputs.keep + ' days'];
    if (kept) cells.push(neededDisk(kept));
    cells.push(neededDisk(now));
    if (kept) cells.push('');
    const tr = row(cells, 1);
    tr.dataset.figure = 'needed';
    rows.push(tr);
  }
  fill(byId('plan-summary'), heads, 1, rows);
}

function showDisks(now, kept) {
  const heads = ['Disk Size', 'Hours', 'Days'];
  if (kept) heads.push('Kept: days');
  const rows = now.disks.map((disk, i) => {
    const cells = [disk.disk, disk.result, disk.days];
    if (kept) cells.push(kept.disks[i] ? kept.disks[i].days : '');
    const tr = row(cells, 1);
    tr.dataset.disk = disk.disk;
    if (disk.disk === now.disk) tr.setAttribute('aria-current', 'true');
    if (now.needed && disk.disk === now.needed.disk) tr.classList.add('needed');
    return tr;
  });
  // What the disk keeps is read first where a row is a block.
  fill(byId('plan-disks'), heads, 1, rows, heads.indexOf('Days'));
}

function showChannels(now) {
  const rates = now.pal ? ' NTSC (PAL)' : '';
  const heads = ['Channel', 'Resolution', 'fps', 'Quality', 'Audio', 'Mbit/s' + rates,
                 'GB/day', 'Share'];
  const rows = now.channels.map((c) => row([c.channel, c.resolution, c.fps, c.quality, c.audio,
                                            c.mbps, c.gb_per_day, c.share], 5));
  for (const [name, part] of [['Overhead', now.overhead], ['Total', now.total]]) {
    const tr = row([name, '', '', '', '', part.mbps, part.gb_per_day, part.share], 5);
    tr.className = 'sum';
    rows.push(tr);
  }
  fill(byId('plan-channels'), heads, 5, rows);
}

// A table wider than the room the screen leaves it is laid out as blocks, a
// row each (brindle.css): no figure is left out of view or behind a
// scroll bar. The panel is as wide as its widest table, up to the screen's
// width, so each is measured at its own width first: again only when a
// table or the screen's width has changed, since measuring lays the panel
// out.
function fitTables() {
  const width = document.documentElement.clientWidth;
  if (fittedWidth === width) return;
  fittedWidth = width;
  const tables = [...byId('plan').querySelectorAll('.plan-table')];
  for (const table of tables) table.classList.remove('stacked');
  const wide = tables.filter((table) => table.offsetWidth > table.parentElement.clientWidth);
  for (const table of wide) table.classList.add('stacked');
}

// The settings in the address's form, without what is as a new page has it.
function settings() {
  const list = [];
  if (inputs.hours !== kDefaultHours) list.push('hours=' + inputs.hours);
  if (inputs.keep) list.push('keep=' + inputs.keep);
  if (inputs.pin !== null) list.push('pin=' + inputs.pin);
  const siteSetting = site.setting();
  if (siteSetting) list.push('site=' + siteSetting);
  return list.join('&');
}

// What the program calls (app/web/web_page.js).
export const panel = {
  // The settings as the address carries them, when the page opens. The
  // site's names stay percent-encoded: its entries are for the program to
  // read.
  restore(part) {
    inputs = { hours: kDefaultHours, keep: '', pin: null };
    site.restore('');
    for (const pair of part.split('&')) {
      const cut = pair.indexOf('=');
      const key = cut < 0 ? pair : pair.slice(0, cut);
      const value = cut < 0 ? '' : pair.slice(cut + 1);
      if (key === 'site') site.restore(value);
      if (key === 'hours') inputs.hours = value;
      else if (key === 'keep') inputs.keep = value;
      else if (key === 'pin') inputs.pin = value;
    }
    byId('plan-hours').value = inputs.hours;
    byId('plan-keep').value = inputs.keep;
  },
  settings,
  show(answer) {
    const now = answer.now;
    const kept = answer.kept || null;
    byId('plan').hidden = false;
    byId('plan-notes').textContent = answer.notes.join('\n');
    byId('plan-notes').hidden = answer.notes.length === 0;
    byId('plan-unpin').hidden = !kept;
    byId('plan-needed').textContent = now.needed ? now.needed.text : '';
    byId('plan-needed').hidden = !now.needed;
    byId('plan-needed').dataset.disk = now.needed ? now.needed.disk : '';
    byId('plan-estimate').hidden = !now.estimated;
    byId('plan-unestimated').hidden = now.estimated;
    showSummary(now, kept, answer.difference);
    if (now.estimated) {
      showDisks(now, kept);
      showChannels(now);
    }
    fitTables();
  },
  showSite(answer) {
    // The report first: showing the site may change the address (entries
    // the program left out go from it), and the program answers that at once,
    // before site.show returns.
    report.show(answer);
    site.show(answer);
    fittedWidth = 0;  // the site's table is made anew
    fitTables();
  },
  // The window has closed: its figures are gone with it.
  closed() { byId('plan').hidden = true; },
};

// The program, once it runs: the panel tells it of every change.
export function connect(module) {
  program = module;
}

export function attach() {
  site.attach({ changed, settings });
  report.attach(settings);
  window.addEventListener('resize', fitTables);
  byId('plan-hours').addEventListener('change', (event) => {
    inputs.hours = event.target.value.trim() || kDefaultHours;
    changed();
  });
  byId('plan-keep').addEventListener('change', (event) => {
    inputs.keep = event.target.value.trim();
    changed();
  });
  // What is kept is the window's actions as the program took them.
  byId('plan-pin').addEventListener('click', () => {
    inputs.pin = program ? program.windowActions() : '';
    changed();
  });
  byId('plan-unpin').addEventListener('click', () => {
    inputs.pin = null;
    changed();
  });
}

// The panel index.html brings was left out of the window's first paint. It
// is drawn once the page's font is there: its width follows its tables',
// which in another font would move the window beside it.
export function release() {
  delete byId('plan').dataset.held;
  fitTables();
}
