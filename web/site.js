// The site in the Plan panel: the recorders an installer plans for one
// customer, each under a name. The program reads every recorder's settings,
// estimates it and writes every figure; this module keeps the names and the
// settings in the order the user gave them and shows what the program
// answers, in a table the report prints too (report.js).

import { byId, element, row, tableParts } from './dom.js';

const kMaxRecorders = 32;
// The site's entries, NAME:SETTINGS with NAME percent-encoded. Until the
// program has answered, the text the address brought, as it stands.
let entries = null;
let restored = '';
let answer = null;
// Notes on the entries the program left out, shown until the user next
// changes the site (the address is written again without those entries).
let leftOut = [];
// The panel's: told of every change, and its settings for a recorder's
// address.
let panel = { changed() {}, settings: () => '' };

export function setting() {
  if (!entries) return restored;
  return entries.map((e) => encodeURIComponent(e.name) + ':' + e.configuration).join(';');
}

// The site's text as the address brought it.
export function restore(text) {
  entries = null;
  restored = text;
}

function edit(change) {
  if (!entries) return;
  leftOut = [];
  change();
  panel.changed();
}

function freeName() {
  const taken = new Set(entries.map((e) => e.name));
  for (let n = entries.length + 1; ; ++n) {
    if (!taken.has('Recorder ' + n)) return 'Recorder ' + n;
  }
}

function button(text, label, action) {
  const b = element('button', text);
  b.type = 'button';
  b.setAttribute('aria-label', label);
  b.addEventListener('click', action);
  return b;
}

// Opening a recorder is opening its address: the window replays its
// actions from the start, and the panel keeps its settings and the site.
function open(recorder) {
  const settings = panel.settings();
  location.hash = recorder.actions + (settings ? '&' + settings : '');
}

const heads = ['Name', 'Recorder', 'Disk Size', 'Hours', 'Days', 'Mbit/s', 'GB/day'];
// The days lead where a row is a block.
const kDays = heads.indexOf('Days');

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
  input.value = r.name;
  input.maxLength = 60;
  input.className = 'site-name';
  input.setAttribute('aria-label', 'Name of recorder ' + (i + 1));
  input.addEventListener('change', () => {
    const value = input.value.trim();
    edit(() => { if (value) entries[i].name = value; });
  });
  const actions = element('div', undefined, 'site-actions');
  actions.append(
    button('Open', 'Open ' + r.name + ' in the window', () => open(r)),
    button('Update', 'Update ' + r.name + ' from the window', () => {
      edit(() => { entries[i].configuration = answer.configuration; });
    }),
    button('Remove', 'Remove ' + r.name, () => {
      edit(() => { entries.splice(i, 1); });
    }));
  name.append(input, actions);
  return name;
}

// The site's recorders and its total, on the page or on paper.
export function siteTable(recorders, total, onPaper = false) {
  const rows = recorders.map((r, i) => {
    const f = r.figures;
    const tr = row(['', f.model, f.disk, r.hours || '', r.day_count || '', f.mbps || '',
                    r.gb_per_day || ''], 3);
    tr.firstChild.replaceWith(nameCell(r, i, onPaper));
    tr.dataset.recorder = String(i);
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
    for (const figure of [total.shortest_days, total.mbps, total.gb_per_day]) {
      sum.append(element('td', figure, 'figure'));
    }
    rows.push(sum);
  }
  const table = element('table', undefined, 'plan-table');
  table.append(...tableParts(heads, 3, rows, kDays));
  // "Shortest: NAME" says what it is.
  if (shortest) delete shortest.dataset.label;
  return table;
}

export function show(site) {
  answer = site;
  const before = setting();
  entries = site.recorders.map((r) => ({ name: r.name, configuration: r.configuration }));
  const dropped = setting() !== before;
  if (dropped) leftOut = site.notes;
  const notes = site.notes.length ? site.notes : leftOut;
  byId('site-notes').textContent = notes.join('\n');
  byId('site-notes').hidden = notes.length === 0;
  byId('site-add').disabled = !site.configuration || entries.length >= kMaxRecorders;
  byId('site-empty').hidden = entries.length > 0;
  const place = byId('site-table');
  place.replaceChildren();
  if (entries.length) place.append(siteTable(site.recorders, site.total));
  // Entries the program left out go from the address too.
  if (dropped) panel.changed();
}

export function attach(owner) {
  panel = owner;
  byId('site-add').addEventListener('click', () => {
    if (!answer || !answer.configuration) return;
    edit(() => {
      entries.push({ name: freeName(), configuration: answer.configuration });
    });
  });
}
