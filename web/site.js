// The site in the Plan panel: the recorders an installer plans for one
// customer, each under a name. The program keeps the site, reads every
// recorder's settings, estimates it and writes every figure; this module
// tells it what the user changes and shows what it answers, in a table the
// report prints too (report.js).

import { byId, element, row, tableParts } from './dom.js';

// The site as the program last answered.
let answer = null;
// The program, once it runs: told of every change, which it answers at once.
let program = null;

function button(text, label, action) {
  const b = element('button', text);
  b.type = 'button';
  b.setAttribute('aria-label', label);
  b.addEventListener('click', action);
  return b;
}

const heads = ['Name', 'Recorder', 'Disk Size', 'Hours', 'Days', 'Mbit/s', 'GB/day'];
// The days lead where a row is a block.
const kDays = heads.indexOf('Days');
const kHours = heads.indexOf('Hours');

// What the page's rules keep from recording, and a recorder on which nothing
// records.
export function channelNotes(figures) {
  return [...figures.channel_notes, figures.nothing_records].filter(Boolean);
}

// Lines of checks under a name, those that fail marked, as wide as the name's
// cell makes them.
function checkLines(lines) {
  const place = element('div', undefined, 'site-checks');
  for (const [text, short] of lines) place.append(element('span', text, short ? 'short' : ''));
  return place;
}

// The recorder's name and, on the page, a field to change it and what can be
// done to the recorder, under its name.
function nameCell(r, i, onPaper) {
  const name = element('th');
  name.scope = 'row';
  if (onPaper) {
    name.textContent = r.name;
    return name;
  }
  const input = element('input');
  input.type = 'text';
  input.defaultValue = r.name;
  input.className = 'site-name';
  input.setAttribute('aria-label', 'Name of recorder ' + (i + 1));
  input.addEventListener('change', () => {
    if (program) program.renameInSite(i, input.value.trim());
  });
  const actions = element('div', undefined, 'site-actions');
  actions.append(
    // Opening a recorder is opening the address the program gives it, in the
    // page as it stands: the window replays its actions from the start, and
    // the panel keeps its settings and the site.
    button('Open', 'Open ' + r.name + ' in the window', () => {
      if (program) program.openInSite(i);
    }),
    button('Update', 'Update ' + r.name + ' from the window', () => {
      if (program) program.updateInSite(i);
    }),
    button('Remove', 'Remove ' + r.name, () => { if (program) program.removeFromSite(i); }));
  name.append(input, actions);
  return name;
}

// The site's recorders and its total, on the page or on paper; with the
// heads of the days asked for (`checks`), whether each recorder keeps them
// and which Disk Size would, and in the total how many do not. On paper each
// is a column; on the page, where the panel shares the screen with the
// window, a line under the recorder's name.
export function siteTable(recorders, total, onPaper = false, checks = []) {
  const rows = recorders.map((r, i) => {
    const f = r.figures;
    const tr = row(['', f.model, f.disk, r.hours || '', r.day_count || '', f.mbps || '',
                    r.gib_per_day || ''], 3);
    tr.firstChild.replaceWith(nameCell(r, i, onPaper));
    tr.dataset.recorder = String(i);
    if (f.nothing_records) tr.cells[1].append(element('span', f.nothing_records, 'site-note'));
    const results = f.checks || [];
    if (onPaper) {
      // Yes or no, and under it which Disk Size would do.
      checks.forEach((_, c) => {
        const check = results[c];
        const cell = element('td', check ? check.answer : '', check && !check.met ? 'short' : '');
        if (check) cell.append(element('span', check.which, 'site-note'));
        tr.append(cell);
      });
    } else if (results.length) {
      tr.firstChild.append(checkLines(results.map((c) => [c.line, !c.met])));
    }
    return tr;
  });
  let shortest = null;
  if (total) {
    shortest = element('td', 'Shortest: ' + total.shortest_name);
    const sum = row(['Site total'], 1);
    sum.className = 'sum';
    sum.append(shortest);
    // On the page the shortest recorder's name spans the columns with
    // nothing to show here, rather than widen its own.
    if (onPaper) sum.append(element('td', ''), element('td', ''));
    else shortest.colSpan = 3;
    for (const figure of [total.shortest_days, total.mbps, total.gib_per_day]) {
      sum.append(element('td', figure, 'figure'));
    }
    if (onPaper) {
      for (const count of total.checks) {
        sum.append(element('td', count.cell, count.failing ? 'short' : ''));
      }
    } else if (total.checks.length) {
      sum.firstChild.append(checkLines(total.checks.map((c) => [c.text, c.failing > 0])));
    }
    rows.push(sum);
  }
  const table = element('table', undefined, 'plan-table');
  const columns = onPaper ? checks : [];
  table.append(...tableParts([...heads, ...columns], 3, rows, kDays));
  // A check's head may take two lines, its cells being narrow.
  [...table.tHead.rows[0].cells].slice(heads.length).forEach((th) => th.classList.add('check'));
  // "Shortest: NAME" says what it is.
  if (shortest) delete shortest.dataset.label;
  // An eight-channel recorder's figures are NTSC's with PAL's in
  // parentheses, as its label says: a head over the figures' columns says it
  // once, and a row read as a block beside the figure it shows first.
  if (recorders.some((r) => r.figures.pal)) {
    const over = element('tr');
    const family = element('th', 'NTSC (PAL)', 'family');
    family.colSpan = heads.length - kHours;
    over.append(element('td'), family);
    over.firstChild.colSpan = kHours;
    if (columns.length) {
      over.append(element('td'));
      over.lastChild.colSpan = columns.length;
    }
    table.tHead.prepend(over);
    recorders.forEach((r, i) => {
      if (r.figures.pal) rows[i].cells[kDays].dataset.label += ' NTSC (PAL)';
    });
    if (total) {
      const sum = rows.at(-1).cells;
      sum[sum.length - 2 - columns.length].dataset.label += ' NTSC (PAL)';
    }
  }
  return table;
}

export function show(site) {
  answer = site;
  const recorders = site.recorders;
  byId('site-notes').textContent = site.notes.join('\n');
  byId('site-notes').hidden = site.notes.length === 0;
  byId('site-add').disabled = site.cannot_add !== '';
  byId('site-add-why').textContent = site.cannot_add;
  byId('site-add-why').hidden = site.cannot_add === '';
  byId('site-removed').hidden = site.removed === undefined;
  byId('site-removed').querySelector('.text').textContent =
    site.removed === undefined ? '' : 'Removed "' + site.removed + '" from the site.';
  byId('site-empty').hidden = recorders.length > 0;
  // The site is answered after every change of the panel too, as when the
  // hours lose the focus to a name field: the name fields that still show
  // the same name stay, with what is typed in them and the focus going to one.
  const place = byId('site-table');
  const fields = [...place.querySelectorAll('.site-name')];
  place.replaceChildren();
  if (recorders.length) place.append(siteTable(recorders, site.total, false, site.checks));
  place.querySelectorAll('.site-name').forEach((field, i) => {
    if (fields[i] && fields[i].defaultValue === field.defaultValue) field.replaceWith(fields[i]);
  });
}

export function connect(module) {
  program = module;
}

export function attach() {
  byId('site-add').addEventListener('click', () => {
    if (program && answer && answer.configuration) program.addToSite();
  });
  byId('site-undo').addEventListener('click', () => { if (program) program.undoRemoveFromSite(); });
}
