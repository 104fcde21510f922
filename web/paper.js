// The printed report laid out: its first page says what the plan is (the
// site's title, location, who prepared it, the date, the revision and the
// notes), the schedule and the days asked for, and the site's table with
// every recorder checked against them; then each recorder's figures, the
// plan's address with its QR code, and last the lines the installer and the
// customer sign and date. Every page carries the title, the revision and
// "page N of M" in its margins (report.css). The program writes every figure
// and text; report.js loads this module once the window is up, so that a
// first visit does not wait for it.

import { element, table } from './dom.js';
import { channelNotes, siteTable } from './site.js';

const sheet = element('link');
sheet.rel = 'stylesheet';
sheet.href = 'report.css';
document.head.append(sheet);

// A text as a CSS string, for a page's margin box; on one line, and cut
// where a long one would run into the margin's other box.
function cssString(text, longest) {
  const line = text.replace(/\s+/g, ' ').trim();
  const cut = [...line].length > longest ? [...line].slice(0, longest - 1).join('') + '\u2026' : line;
  return '"' + cut.replace(/[\\"]/g, '\\$&') + '"';
}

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
  for (const check of f.checks) block.append(element('p', check.text));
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

// What the plan is, each field the user gave under its name; the date always.
function head(site) {
  const fields = site.report;
  const header = element('header');
  header.append(element('h1', fields.title || 'Brindle storage plan'));
  if (fields.title) header.append(element('p', 'Brindle storage plan'));
  const list = element('dl', undefined, 'report-fields');
  for (const [name, value] of [['Location', fields.location], ['Prepared by', fields.prepared_by],
                               ['Date', fields.date], ['Revision', fields.revision]]) {
    if (value) list.append(element('dt', name), element('dd', value));
  }
  header.append(list);
  header.append(element('p', 'Brindle ' + site.version + ' \u00b7 ' + site.hours_per_day +
                             ' hours a day'));
  if (site.checks.length) header.append(element('p', 'Retention: ' + site.checks.join('; ')));
  if (fields.notes) header.append(element('p', fields.notes, 'report-notes'));
  return header;
}

// Lines to sign and date, for the installer and for the customer.
function signatures() {
  const place = element('section', undefined, 'report-signatures');
  place.append(element('h2', 'Signatures'));
  for (const who of ['Installer', 'Customer']) {
    const block = element('div', undefined, 'report-signature');
    block.append(element('h3', who));
    for (const line of ['Name', 'Signature', 'Date']) block.append(element('p', line));
    place.append(block);
  }
  return place;
}

// Draws the report of the site, the program's answer, into `report`, with a
// place for the QR code of `address`; returns that place.
export function draw(report, site, address) {
  const fields = site.report;
  const root = document.documentElement.style;
  root.setProperty('--report-title', cssString(fields.title || 'Brindle storage plan', 70));
  root.setProperty('--report-revision',
                   fields.revision ? cssString('Revision ' + fields.revision, 30) : '""');
  const parts = [head(site)];
  const recorders = site.recorders;
  if (!recorders.length) {
    parts.push(element('p', 'The site has no recorders yet.'));
  } else {
    parts.push(siteTable(recorders, site.total, true, site.checks));
    if (site.total) {
      for (const count of site.total.checks) parts.push(element('p', count.text));
    }
    for (const r of recorders) parts.push(recorderBlock(r, site.hours_per_day));
  }
  const link = element('section', undefined, 'report-link');
  link.dataset.address = address;
  const img = element('img');
  img.hidden = true;
  link.append(element('h2', 'This plan'), element('p', address, 'report-address'), img);
  parts.push(link, signatures());
  report.replaceChildren(...parts);
  return link;
}
