// The Plan panel: its days and disk needed are brindle-calc's for the same
// settings, it follows the window, and a kept configuration comes back with
// the address.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { test, serveAndBrowse, openPage, performAsUser, brindleCalc } from './support.mjs';

const shared = serveAndBrowse();

function calc(args) {
  const run = spawnSync(brindleCalc, args, { encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, `${args.join(' ')}: ${run.stderr}`);
  return { status: run.status, lines: run.stdout.trim().split('\n').map((l) => l.split('\t')) };
}

// The rows of one of the panel's tables, as text.
function tableRows(page, id) {
  return page.$$eval(`#${id} tbody tr`,
                     (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
}

async function panelShown(page) {
  await page.locator('#plan-disks tbody tr').first().waitFor();
}

// The window's actions in the link, and the same settings for brindle-calc.
const cases = [
  { actions: 'tab.4,click.1129', args: ['LQ2', '--audio'], hours: '12', keep: '2' },
  { actions: 'tab.4', args: ['LQ2'], hours: '24', keep: '30' },  // no disk keeps 30 days
  { actions: 'tab.1', args: ['TRV8110'], hours: '24', keep: '5' },
  { actions: 'tab.0,select.1116.1', args: ['TRV8010', '--schema', '4ch'], hours: '10', keep: '30' },
  { actions: 'tab.2,click.1086', args: ['MQ4', '--audio'], hours: '8', keep: '3' },
];

test('days on every disk and the disk needed are brindle-calc\'s', async () => {
  for (const c of cases) {
    const { page, problems } = await openPage(shared.browser.context,
      `${shared.server.url}#${c.actions}&hours=${c.hours}&keep=${c.keep}`);
    await panelShown(page);
    const perDay = ['--hours-per-day', c.hours];
    const all = calc([...c.args, '--all-disks', ...perDay]).lines;
    assert.deepEqual(await tableRows(page, 'plan-disks'), all, c.actions);

    const needed = calc([...c.args, '--need-days', c.keep, ...perDay]);
    const disk = await page.locator('#plan-needed').getAttribute('data-disk');
    assert.equal(disk, needed.status === 0 ? needed.lines[0][0] : '', c.actions);
    assert.equal(await page.locator('#plan-needed').isVisible(), true);
    assert.deepEqual(problems, [], c.actions);
    await page.close();
  }
});

// The line under the data rate per channel is --breakdown's: the disk's GB of
// video in the GB the GB a day are in, for the Disk Size the window holds.
test('the panel says what its GB is and how much of the disk holds video', async () => {
  const video = (args) => execFileSync(brindleCalc, [...args, '--breakdown'], { encoding: 'utf8' })
    .trim().split('\n').at(-1);
  for (const c of cases) {
    const { page, problems } = await openPage(shared.browser.context,
      `${shared.server.url}#${c.actions}&hours=${c.hours}`);
    await panelShown(page);
    assert.equal(await page.locator('#plan-video').textContent(), video(c.args), c.actions);
    assert.deepEqual(problems, [], c.actions);
    await page.close();
  }
  const { page, problems } = await openPage(shared.browser.context, `${shared.server.url}#tab.4`);
  await panelShown(page);
  assert.equal(await page.locator('#plan-video').textContent(),
               '64GB: 63 GB of video; 1 GB = 1024\u00b3 bytes');
  assert.equal(await performAsUser(page, 'select 1004 4'), null);  // 256GB
  assert.equal(await page.locator('#plan-video').textContent(),
               video(['LQ2', '--disk', '256GB']));
  assert.deepEqual(problems, []);
  await page.close();
});

test('the panel follows the window and its own inputs', async () => {
  const { page, problems } = await openPage(shared.browser.context, `${shared.server.url}#tab.4`);
  await panelShown(page);
  const days = () => page.locator('#plan-summary tr[data-figure="days"] td').last().textContent();
  assert.equal(await days(), 'About 1.2 days');

  await page.locator('#plan-hours').fill('12');
  await page.locator('#plan-hours').dispatchEvent('change');
  await page.waitForFunction(() => location.hash.includes('hours=12'));
  assert.equal(await days(), 'About 2.4 days');

  assert.equal(await performAsUser(page, 'select 1004 4'), null);  // 256GB
  assert.equal(await days(), 'About 9.6 days');  // brindle-calc LQ2 --disk 256GB --hours-per-day 12
  const label = await page.locator('[data-id="1003"]').innerText();
  assert.equal(label, '', 'only Calculation writes the result label');

  await page.locator('#plan-hours').fill('25');
  await page.locator('#plan-hours').dispatchEvent('change');
  await page.locator('#plan-notes').waitFor();
  assert.match(await page.locator('#plan-notes').textContent(), /a whole number of hours from 1 to 24/);
  assert.deepEqual(problems, []);
  await page.close();
});

test('what is kept is the window as the program took it, not what the address says', async () => {
  const { page, problems } = await openPage(shared.browser.context, `${shared.server.url}#tab.4`);
  await panelShown(page);
  assert.equal(await performAsUser(page, 'click 1129'), null);
  await page.waitForFunction(() => location.hash === '#tab.4,click.1129');
  // Written over without a load, as any script on the page could.
  await page.evaluate(() => history.replaceState(null, '', '#tab.1'));
  await page.locator('#plan-pin').click();
  await page.waitForFunction(() => location.hash.includes('pin='));
  assert.equal(new URL(page.url()).hash, '#tab.4,click.1129&pin=tab.4,click.1129');
  assert.deepEqual((await tableRows(page, 'plan-summary'))[0], ['Recorder', 'LQ2', 'LQ2', '']);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a kept configuration survives a reload through the link', async () => {
  const { page, problems } = await openPage(shared.browser.context, `${shared.server.url}#tab.4`);
  await panelShown(page);
  await page.locator('#plan-pin').click();
  await page.waitForFunction(() => location.hash.endsWith('&pin=tab.4'));
  assert.equal(await performAsUser(page, 'click 1129'), null);  // Audio

  const summary = () => tableRows(page, 'plan-summary');
  const expected = [
    ['Recorder', 'LQ2', 'LQ2', ''],
    ['Disk Size', '64GB', '64GB', ''],
    ['Hours', 'About 28.5 hours', 'About 28.1 hours', '-0.4'],
    ['Days', 'About 1.2 days', 'About 1.2 days', '0.0'],
    ['Mbit/s', '5.27', '5.35', '+0.08'],
  ];
  assert.deepEqual(await summary(), expected);
  const link = page.url();
  assert.match(link, /#tab\.4,click\.1129&pin=tab\.4$/);

  const again = await openPage(shared.browser.context, link);
  await panelShown(again.page);
  assert.deepEqual(await tableRows(again.page, 'plan-summary'), expected);
  assert.equal(await again.page.locator('[data-id="1129"]').isChecked(), true);

  await again.page.locator('#plan-unpin').click();
  await again.page.waitForFunction(() => !location.hash.includes('pin='));
  assert.equal((await tableRows(again.page, 'plan-summary'))[0].length, 2);
  assert.deepEqual(problems, []);
  assert.deepEqual(again.problems, []);
  await page.close();
  await again.page.close();
});
