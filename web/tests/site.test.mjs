// The Plan panel's site: recorders added from the window under names the
// user edits, kept in the address, opened back into the window; its CSV is
// brindle-calc's for the same recorders; its printed report carries every
// recorder's figures and a QR code of the plan's address.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  test, serveAndBrowse, openPage, performAsUser, brindleCalc, pageState, reopenedBy, printedReport,
} from './support.mjs';

const shared = serveAndBrowse();

// One recorder of each family, reached by a user's actions, and the same
// settings for brindle-calc.
const recorders = [
  { actions: ['tab 4', 'click 1129'], args: ['LQ2', '--audio'] },
  { actions: ['tab 0', 'select 1116 1'], args: ['TRV8010', '--schema', '4ch'] },
  { actions: ['tab 2', 'click 1086'], args: ['MQ4', '--audio'] },
];

// The cells LibreOffice Calc reads from a CSV file it is told is UTF-8, or
// null (the test skipped) where it is not installed.
function spreadsheetCells(file, t) {
  const soffice = ['/usr/bin/soffice', '/usr/bin/libreoffice'].find((p) => existsSync(p));
  if (!soffice) {
    t.skip('LibreOffice is not installed (Debian: libreoffice-calc-nogui)');
    return null;
  }
  const out = mkdtempSync(path.join(tmpdir(), 'brindle-calc-sheet-'));
  try {
    // By the name it is downloaded under, in a folder of its own.
    mkdirSync(path.join(out, 'in'));
    const csv = path.join(out, 'in', 'brindle-site.csv');
    copyFileSync(file, csv);
    // A profile of its own, so that no running LibreOffice or earlier run
    // is asked; the file is written back as UTF-8 CSV (76).
    execFileSync(soffice, [`-env:UserInstallation=file://${out}/profile`, '--headless',
      '--infilter=CSV:44,34,UTF8', '--convert-to', 'csv:Text - txt - csv (StarCalc):44,34,76',
      '--outdir', out, csv], { stdio: 'pipe', timeout: 120000 });
    return parseCsv(readFileSync(path.join(out, 'brindle-site.csv'), 'utf8'));
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}

// RFC 4180 records as rows of fields.
function parseCsv(text) {
  const rows = [[]];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; } else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { rows.at(-1).push(field); field = ''; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') ++i;
      rows.at(-1).push(field); field = ''; rows.push([]);
    } else field += c;
  }
  if (field || rows.at(-1).length) rows.at(-1).push(field);
  return rows.filter((row) => row.length > 1 || row[0]);
}

function siteRows(page) {
  return page.$$eval('#site-table tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => {
    const input = c.querySelector('input');
    return input ? input.value : c.textContent;
  })));
}

async function siteSize(page, count) {
  await page.waitForFunction((n) => {
    return document.querySelectorAll('#site-table tbody tr[data-recorder]').length === n;
  }, count);
}

async function rename(page, index, name) {
  const input = page.locator('#site-table tbody tr').nth(index).locator('input');
  await input.fill(name);
  await input.dispatchEvent('change');
  // The field shows the name as typed at once: the program's answer is the
  // table drawn anew, its field made with the name as the site has it.
  await page.waitForFunction(([i, n]) => {
    const row = document.querySelectorAll('#site-table tbody tr')[i];
    return row && row.querySelector('input').defaultValue === n;
  }, [index, name]);
}

// A page whose site holds the three recorders, the first renamed.
async function threeRecorders(hours) {
  const { page, problems } = await openPage(shared.browser.context,
    `${shared.server.url}#${hours ? `&hours=${hours}` : ''}`);
  for (const [i, r] of recorders.entries()) {
    for (const line of r.actions) assert.equal(await performAsUser(page, line), null, line);
    await page.locator('#site-add').click();
    await siteSize(page, i + 1);
  }
  await rename(page, 0, 'Gate, "north"');
  return { page, problems };
}

function calc(args, input) {
  return execFileSync(brindleCalc, args, { encoding: 'utf8', input });
}

function shellQuoted(text) {
  return `'${text.replaceAll("'", "'\\''")}'`;
}

test('a site is built, renamed, updated, opened and removed, and the address keeps it', async () => {
  const { page, problems } = await threeRecorders();
  const names = (await siteRows(page)).map((row) => row[0]);
  assert.deepEqual(names, ['Gate, "north"', 'Recorder 2', 'Recorder 3', 'Site total']);

  // Update the second from the window, which shows the MQ4 now.
  const before = await siteRows(page);
  await page.locator('#site-table tbody tr').nth(1).getByRole('button', { name: /Update/ }).click();
  await page.waitForFunction(() => {
    return document.querySelectorAll('#site-table tbody tr')[1].cells[1].textContent === 'MQ4';
  });
  const updated = await siteRows(page);
  assert.deepEqual(updated[1].slice(1), before[2].slice(1));

  // Remove the third; the total follows.
  await page.locator('#site-table tbody tr').nth(2).getByRole('button', { name: /Remove/ }).click();
  await siteSize(page, 2);
  const kept = await siteRows(page);

  // The address brings the same table to a new page.
  const again = await openPage(shared.browser.context, page.url());
  await siteSize(again.page, 2);
  assert.deepEqual(await siteRows(again.page), kept);

  // Opening the first shows its settings in the window, in the page as it
  // stands, as a fresh load of the recorder's address shows them: after
  // Calculation, the label has the hours the site shows.
  const beforeOpen = await pageState(again.page);
  await reopenedBy(again.page, () => {
    return again.page.locator('#site-table tbody tr').nth(0).getByRole('button', { name: /Open/ })
      .click();
  });
  const opened = await pageState(again.page);
  assert.match(new URL(opened.address).hash, /^#tab\.4,/);
  assert.deepEqual(await siteRows(again.page), kept);
  assert.match(opened.window.label, new RegExp(`About ${kept[0][3]} hours`));
  const fresh = await openPage(shared.browser.context, opened.address);
  assert.deepEqual(await pageState(fresh.page), opened);

  // Back returns to the page as it was before, again in place.
  await reopenedBy(again.page, () => again.page.goBack());
  assert.deepEqual(await pageState(again.page), beforeOpen);
  assert.deepEqual(problems, []);
  assert.deepEqual(again.problems, []);
  assert.deepEqual(fresh.problems, []);
  await page.close();
  await again.page.close();
  await fresh.page.close();
});

// The report's fields as a user types them, and as a batch's header lines
// give them to brindle-calc.
const kReport = {
  title: 'Smith & Sons, "Riverside" #2',
  location: '부산 정문 1층',
  by: 'J. Kim',
  rev: 'C',
  notes: ['Mast on the north gate,', 'waits for the crane'],
};

async function fillReport(page) {
  for (const name of ['title', 'location', 'by', 'rev']) {
    await page.locator(`#plan [name="${name}"]`).fill(kReport[name]);
  }
  await page.locator('#plan [name="notes"]').fill(kReport.notes.join('\n'));
  await page.locator('#plan [name="notes"]').blur();
  await page.waitForFunction(() => location.hash.includes('&notes='));
  return page.locator('#plan [name="date"]').inputValue();
}

function reportHeader(date) {
  return [`Title: ${kReport.title}`, `Location: ${kReport.location}`, `Prepared by: ${kReport.by}`,
          `Date: ${date}`, `Revision: ${kReport.rev}`, ...kReport.notes.map((n) => `Notes: ${n}`)];
}

// The downloaded CSV begins with UTF-8's byte-order mark, which spreadsheets
// on Windows need to read it as UTF-8; after the mark it is brindle-calc's,
// the checks and the report's fields in columns of every row.
test('the site\'s CSV is brindle-calc\'s for the same recorders, after a byte-order mark',
  async (t) => {
    const { page, problems } = await threeRecorders(12);
    // A name a link could bring to start a formula in a spreadsheet: the page
    // keeps it as given, the CSV as text.
    const formula = '=HYPERLINK("http://example.invalid/","Open")';
    await rename(page, 1, formula);
    await rename(page, 2, '정문 1층');
    assert.equal((await siteRows(page))[1][0], formula);
    await page.locator('#plan-keep').fill('5');
    await page.locator('#plan-min').fill('3');
    await page.locator('#plan-max').fill('20');
    const date = await fillReport(page);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.locator('#site-csv').click(),
    ]);
    assert.equal(download.suggestedFilename(), 'brindle-site.csv');
    const bytes = readFileSync(await download.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
    const web = bytes.subarray(3).toString('utf8');

    const names = ['Gate, "north"', formula, '정문 1층'];
    const batch = recorders.map((r, i) => [...r.args, '--name', shellQuoted(names[i])].join(' '));
    const expected = calc(['--batch', '-', '--csv', '--hours-per-day', '12', '--need-days', '5',
                           '--min-days', '3', '--max-days', '20'],
                          [...reportHeader(date), ...batch].join('\n') + '\n');
    assert.equal(web, expected);
    assert.match(web, /\r\n"'=HYPERLINK\(""http:\/\/example\.invalid\/"",""Open""\)",/);
    assert.deepEqual(problems, []);
    await page.close();

    // A spreadsheet told the file is UTF-8 takes the mark for what it is: the
    // first heading comes back without it, and every name whole. The
    // report's fields are columns rather than lines above the table: each
    // row has every field under its head, the notes' line break, the title's
    // comma and quotes within their cells, where a block of other records
    // would have been taken for the first rows of the table.
    const cells = spreadsheetCells(await download.path(), t);
    if (!cells) return;
    const heads = cells[0];
    assert.equal(heads[0], 'name');
    assert.equal(heads.at(-1), 'error');
    assert.equal(cells.length, 4);
    assert.deepEqual(cells.slice(1).map((row) => row[0]), ['Gate, "north"', `'${formula}`, names[2]]);
    for (const row of cells.slice(1)) {
      assert.equal(row.length, heads.length);
      const cell = (head) => row[heads.indexOf(head)];
      assert.equal(cell('site_title'), kReport.title);
      assert.equal(cell('location'), kReport.location);
      assert.equal(cell('prepared_by'), kReport.by);
      assert.equal(cell('date'), date);
      assert.equal(cell('revision'), kReport.rev);
      assert.equal(cell('notes'), kReport.notes.join('\n'));
      assert.match(cell('keeps'), /^(yes|no)$/);
      assert.equal(cell('max_days'), '20');
    }
  });

test('a link with bad entries keeps the good ones and names the others', async () => {
  const { page, problems } = await openPage(shared.browser.context,
    `${shared.server.url}#&site=Good:LQ2.64GB.720p,10,H.-;Bad:LQ2.64GB.720p,7,H.-;Broken`);
  await siteSize(page, 1);
  assert.equal((await siteRows(page))[0][0], 'Good');
  const notes = await page.locator('#site-notes').textContent();
  assert.match(notes, /Bad: CH1 FPS 7 is not offered on LQ2 .*It is left out of the site\./);
  assert.doesNotMatch(notes, /--/);
  assert.match(notes, /Site entry 3 "Broken" is not NAME:SETTINGS/);
  await page.waitForFunction(() => location.hash === '#&site=Good:LQ2.64GB.720p,10,H.-');
  assert.deepEqual(problems, []);
  await page.close();
});

// The program keeps the site: the notes on the entries it left out outlast
// the window's actions and the panel's other inputs, and go once the site is
// changed; the address keeps what the panel holds, an input it cannot take as
// typed.
test('notes on the entries left out stay until the site changes', async () => {
  const { page, problems } = await openPage(shared.browser.context,
    `${shared.server.url}#&site=Good:LQ2.64GB.720p,10,H.-;Bad:LQ2.64GB.720p,7,H.-;Broken`);
  await siteSize(page, 1);
  const notes = () => page.locator('#site-notes').textContent();
  assert.equal(await performAsUser(page, 'tab 4'), null);
  await page.locator('#plan-hours').fill('25');
  await page.locator('#plan-hours').blur();
  await page.waitForFunction(() => location.hash === '#tab.4&hours=25&site=Good:LQ2.64GB.720p,10,H.-');
  assert.match(await page.locator('#plan-notes').textContent(), /Hours per day "25" is not taken/);
  assert.match(await notes(), /Bad: CH1 FPS 7 is not offered on LQ2 .*It is left out of the site\./);
  assert.match(await notes(), /Site entry 3 "Broken"/);

  await rename(page, 0, 'Gate: north');
  assert.ok(await page.locator('#site-notes').isHidden());
  assert.equal(new URL(page.url()).hash,
               '#tab.4&hours=25&site=Gate%3A%20north:LQ2.64GB.720p,10,H.-');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a name being typed survives the answer to the hours the field took the focus from', async () => {
  const { page, problems } = await threeRecorders();
  await page.locator('#plan-hours').fill('12');
  // Leaving the hours for a name field answers the panel, and the site's
  // table is drawn anew around the field.
  await page.locator('#site-table tbody tr').nth(1).locator('input').click();
  await page.waitForFunction(() => location.hash.includes('&hours=12&'));
  await page.keyboard.press('End');
  await page.keyboard.type(' yard');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => location.hash.includes('Recorder%202%20yard:'));
  assert.equal((await siteRows(page))[1][0], 'Recorder 2 yard');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the printed report holds every recorder\'s figures and a QR code of the plan', async () => {
  const { page, problems } = await threeRecorders(12);
  await page.locator('#plan-keep').fill('5');
  await page.locator('#plan-min').fill('3');
  await page.locator('#plan-max').fill('20');
  const date = await fillReport(page);
  const dir = mkdtempSync(path.join(tmpdir(), 'brindle-report-'));
  try {
    // Print report draws the report, QR code and all, before it prints.
    const { pdf, text } = await printedReport(page, dir);
    const address = await page.locator('#report .report-address').textContent();
    assert.match(address, /#&hours=12&keep=5&min=3&max=20&title=Smith%20%26%20Sons%2C%20/);
    // The QR code brings back the date the paper shows, given or not.
    assert.ok(address.includes(`&date=${date}&`), address);
    // The first page says what the plan is.
    const pages = text.split('\f').filter((p) => p.trim());
    const first = pages[0].replace(/\s+/g, ' ');
    assert.match(first, /Brindle storage plan/);
    for (const value of [kReport.title, kReport.location, kReport.by, date, kReport.rev,
                         ...kReport.notes]) {
      assert.ok(first.includes(value), value);
    }
    assert.match(first, /Retention: Keeps 5 days; At least 3 days; At most 20 days/);
    // Every page carries the title, the revision and its number.
    assert.ok(pages.length >= 2, `${pages.length} pages`);
    pages.forEach((one, i) => {
      const flat = one.replace(/\s+/g, ' ');
      assert.ok(flat.includes(`page ${i + 1} of ${pages.length}`), `page ${i + 1}`);
      assert.ok(flat.includes(kReport.title), `the title on page ${i + 1}`);
      assert.ok(flat.includes(`Revision ${kReport.rev}`), `the revision on page ${i + 1}`);
    });
    // The last has lines to sign and date, the installer's and the
    // customer's.
    assert.match(pages.at(-1), /Signatures\s+Installer\s+Customer\s+Name\s+Name\s+Signature\s+Signature\s+Date\s+Date/);

    const flat = text.replace(/\s+/g, ' ');
    const names = ['Gate, "north"', 'Recorder 2', 'Recorder 3'];
    // Each recorder checked as brindle-calc checks it.
    const checked = calc(['--batch', '-', '--hours-per-day', '12', '--need-days', '5',
                          '--min-days', '3', '--max-days', '20'],
                         recorders.map((r) => r.args.join(' ')).join('\n') + '\n').trim().split('\n');
    for (const [i, r] of recorders.entries()) {
      const [label, days] = calc([...r.args, '--hours-per-day', '12']).trim().split('\n').slice(-2);
      assert.ok(text.includes(names[i]), names[i]);
      assert.ok(text.includes(label), `${names[i]}: ${label}`);
      assert.ok(text.includes(days), `${names[i]}: ${days}`);
      // Under its data rate, the disk's GB of video and what a GB is.
      const video = calc([...r.args, '--breakdown']).trim().split('\n').at(-1);
      assert.ok(text.includes(video), `${names[i]}: ${video}`);
      const checks = checked[i].split(' / ').filter((part) => /^(Keeps|Does not keep)/.test(part));
      assert.equal(checks.length, 3, checked[i]);
      for (const check of checks) assert.ok(flat.includes(check), `${names[i]}: ${check}`);
    }
    // The site's table says it too, a column each (whose heads take two
    // lines), and its total how many fall short.
    assert.match(first, /Keeps 5 At least 3 At most 20 Name Recorder Disk Size Hours Days Mbit\/s GB\/day days days days/);
    assert.match(first, / no no yes LQ2 64GB .* needs 256GB needs 128GB up to 256GB /);
    assert.match(first, / 1 of 3 short 1 of 3 short none over /);
    assert.match(first, /1 of 3 recorders does not keep 5 days\. 1 of 3 recorders keeps less than 3 days\. Every recorder keeps at most 20 days\./);
    // Buttons and fields stay off the paper.
    assert.doesNotMatch(text, /Add to site|Calculation|Keep for comparison/);

    execFileSync('pdftoppm', ['-r', '150', '-png', pdf, path.join(dir, 'page')]);
    const images = execFileSync('sh', ['-c', `ls ${dir}/page*.png`], { encoding: 'utf8' })
      .trim().split('\n');
    const codes = images.map((png) => {
      try {
        return execFileSync('zbarimg', ['--raw', '-q', png], { encoding: 'utf8' }).trim();
      } catch {
        return '';
      }
    }).filter(Boolean);
    assert.deepEqual(codes, [address]);

    // The code opens the site with every field, the checks and the date.
    const opened = await openPage(shared.browser.context, codes[0]);
    await siteSize(opened.page, 3);
    for (const [name, value] of [['title', kReport.title], ['location', kReport.location],
                                 ['by', kReport.by], ['rev', kReport.rev], ['date', date],
                                 ['notes', kReport.notes.join('\n')], ['keep', '5'], ['min', '3'],
                                 ['max', '20'], ['hours', '12']]) {
      assert.equal(await opened.page.locator(`#plan [name="${name}"]`).inputValue(), value, name);
    }
    assert.deepEqual((await siteRows(opened.page)).map((row) => row[0]).slice(0, 3), names);
    assert.deepEqual(opened.problems, []);
    await opened.page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  assert.deepEqual(problems, []);
  await page.close();
});
