// The Plan panel beside the window: hours recorded a day, the days every Disk
// Size keeps, the disk that keeps a number of days, each channel's part of the
// data rate, a configuration kept for comparison, and the site (site.js) with
// its report (report.js). Every figure and text comes from the program, the
// same WebAssembly core as the window, and so do the address and what it
// keeps: the panel tells the program each change of its inputs and shows the
// answer.

import { byId, row, tableParts } from './dom.js';
import * as report from './report.js';
import * as site from './site.js';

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

function neededDisk(config) {
  return config.needed ? (config.needed.disk || 'none') : '';
}

// Kept and current side by side, with what changed, and the disk that keeps
// `keepDays`.
function showSummary(now, kept, difference, keepDays) {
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
    const cells = ['Keeps ' + keepDays + ' days'];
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
                                            c.mbps, c.gib_per_day, c.share], 5));
  for (const [name, part] of [['Overhead', now.overhead], ['Total', now.total]]) {
    const tr = row([name, '', '', '', '', part.mbps, part.gib_per_day, part.share], 5);
    tr.className = 'sum';
    rows.push(tr);
  }
  fill(byId('plan-channels'), heads, 5, rows);
  byId('plan-video').textContent = now.video;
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

// The inputs the user types, each named by the key the program names it by.
// They are text fields, which hand the program what was typed: a number
// field drops a comma it takes for a thousands separator, and gives "75" for
// seven and a half days typed as "7,5". The report's date is a date field,
// which gives a date as YYYY-MM-DD or nothing, and its notes a text area.
function textInputs() {
  return byId('plan').querySelectorAll('.plan-inputs [name]');
}

// The window's label, which only Calculation writes, beside the panel's
// figures for the window as it stands: when it shows a result from before
// the last change, the panel says so, so that no two answers look current.
function showLabel(label, now) {
  const earlier = label.shown !== '' && !label.current;
  byId('plan-label').hidden = !earlier;
  byId('plan-label').textContent = earlier ? 'The window\'s label, "' + label.shown +
    '", is from before the last change' +
    (now.estimated ? ': press Calculation to bring it up to date.' : '.') : '';
}

// What the program calls (app/web/web_page.js).
export const panel = {
  // The inputs as the address brings them, by their keys, when the page
  // opens.
  restore(inputs) {
    for (const input of textInputs()) input.value = inputs[input.name];
  },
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
    // The limits the window's recorder is checked against; the days to keep
    // are said above.
    const limits = (now.checks || []).filter((c) => c.rule !== 'keep').map((c) => c.text);
    byId('plan-checks').textContent = limits.join('\n');
    byId('plan-checks').hidden = limits.length === 0;
    byId('plan-estimate').hidden = !now.estimated;
    byId('plan-unestimated').hidden = now.estimated;
    showLabel(answer.label, now);
    const rules = site.channelNotes(now);
    byId('plan-rules').textContent = rules.join('\n');
    byId('plan-rules').hidden = rules.length === 0;
    showSummary(now, kept, answer.difference, answer.keep_days);
    if (now.estimated) {
      showDisks(now, kept);
      showChannels(now);
    }
    fitTables();
  },
  showSite(answer) {
    report.show(answer);
    site.show(answer);
    fittedWidth = 0;  // the site's table is made anew
    fitTables();
  },
  // The window has closed: its figures are gone with it.
  closed() { byId('plan').hidden = true; },
};

// The program, once it runs: the panel and its site tell it of every change.
export function connect(module) {
  program = module;
  site.connect(module);
}

// A clip of a channel, read by clip.js, which comes with the first clip:
// {bytes, seconds, hasVideo, container}, or {refusal}.
export function readClip(file) {
  if (!program) return Promise.resolve({ refusal: 'the program is not running yet' });
  return import('./clip.js').then((clip) => clip.readClip(file, program));
}

export function attach() {
  site.attach();
  report.attach();
  window.addEventListener('resize', fitTables);
  // The panel answers once typing pauses, and at once when the field is left
  // or Enter is pressed: an answer at every key would redraw the tables
  // under a number half typed.
  for (const input of textInputs()) {
    let pause = 0;
    const tell = () => {
      clearTimeout(pause);
      if (program) program.setInput(input.name, input.value.trim());
    };
    input.addEventListener('input', () => {
      clearTimeout(pause);
      pause = setTimeout(tell, 350);
    });
    input.addEventListener('change', tell);
    input.addEventListener('keydown', (event) => { if (event.key === 'Enter') tell(); });
  }
  byId('plan-pin').addEventListener('click', () => { if (program) program.pin(true); });
  byId('plan-unpin').addEventListener('click', () => { if (program) program.pin(false); });
}

// The panel index.html brings was left out of the window's first paint. It
// is drawn once the page's font is there: its width follows its tables',
// which in another font would move the window beside it.
export function release() {
  delete byId('plan').dataset.held;
  fitTables();
}
