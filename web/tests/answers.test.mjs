// The Plan panel tells the truth beside the window, on a desktop and on a
// phone (360 px, touch): it says when the window's label is from before the
// last change, names what the page's rules keep from recording (in the
// panel, the site and the printed report), answers as the user types and
// reads a decimal comma, and words a link's refused steps in the page's
// labels. Every figure and fact is compared with brindle-calc's for the
// same settings.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  test, serveAndBrowse, browseAs, kPhone, openPage, performAsUser, calcReplay, brindleCalc,
  reopenedBy, printedReport,
} from './support.mjs';

const shared = serveAndBrowse();
const kDevices = [
  { name: 'desktop', touch: false, holder: browseAs({ viewport: { width: 1280, height: 900 } }) },
  { name: 'phone', touch: true, holder: browseAs(kPhone) },
];

function calcJson(args) {
  const run = spawnSync(brindleCalc, [...args, '--json'], { encoding: 'utf8' });
  assert.equal(run.status, 0, `${args.join(' ')}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

const oneLine = (label) => label.replace(/\n/g, ' ');

// What the page shows as its answers: the window's label on one line, the
// panel's hours for the window as it stands, and the panel's word on the
// label when it shows one, with whether that word lies whole on the screen's
// width.
function answers(page) {
  return page.evaluate(() => {
    const row = document.querySelector('#plan-summary tr[data-figure="result"]');
    const note = document.getElementById('plan-label');
    const box = note.getBoundingClientRect();
    return {
      label: document.querySelector('[data-id="1003"]').innerText.replace(/\n/g, ' '),
      hours: row ? row.cells[1].textContent : null,
      note: note.checkVisibility() ? note.textContent : null,
      whole: box.left >= 0 && box.right <= document.documentElement.clientWidth &&
             note.scrollWidth <= note.clientWidth,
    };
  });
}

// Waits for the panel to answer for the window as it stands: its hours are
// what a Calculation would write now.
function answered(page, hours) {
  return page.waitForFunction((want) => {
    const row = document.querySelector('#plan-summary tr[data-figure="result"]');
    return row && row.cells[1].textContent === want;
  }, hours);
}

// A user's way through the window: after each step, what the label shows
// and what a Calculation would show now, both from brindle-calc.
const kWalk = ['click 1005', 'select 1026 5', 'click 1005', 'select 1004 3', 'tab 2', 'click 1005',
               'click 1086', 'click 1086', 'click 1005', 'click 1086'];

for (const device of kDevices) {
  test(`${device.name}: the panel says when the window's label is from before the last change`,
    async () => {
      const { page, problems } = await openPage(device.holder.browser.context, shared.server.url);
      const steps = [];
      for (const step of [null, ...kWalk]) {
        if (step) {
          assert.equal(await performAsUser(page, step, { touch: device.touch }), null, step);
          steps.push(step);
        }
        const label = oneLine(calcReplay(steps).at(-1).label);
        const now = oneLine(calcReplay([...steps, 'click 1005']).at(-1).label);
        await answered(page, now);
        const shown = await answers(page);
        assert.equal(shown.label, label, steps.join(', '));
        // One answer on the screen: a label that is not the panel's figure is
        // said to be from before, and only such a label.
        const earlier = label !== '' && label !== now;
        assert.equal(shown.note !== null, earlier, `${steps.join(', ')}: ${shown.note}`);
        if (earlier) {
          assert.equal(shown.note, `The window's label, "${label}", is from before the last ` +
                                   'change: press Calculation to bring it up to date.');
          assert.ok(shown.whole, 'the word on the label lies whole on the screen');
        }
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
}

// Each case: the window's actions, the same settings for brindle-calc, and
// what the panel says of the channels.
const kRules = [
  { actions: ['select 1026 5'], args: ['TRV8010', '--ch', '1=1080p,10,high'],
    said: ['CH2 does not record while channel 1 is at 1080p'] },
  { actions: ['select 1116 1'], args: ['TRV8010', '--schema', '4ch'],
    said: ['CH5, CH6, CH7 and CH8 do not record in 4ch RealTime Mode'] },
  { actions: ['tab 2', 'click 1110', 'click 1111'], args: ['MQ4', '--ch', '1=off', '--ch', '2=off'],
    said: ['No channel records'] },
  // Checking CH2 takes CH1's top rate at 1080p, and a box checked again comes
  // back at 0 fps.
  { actions: ['tab 3', 'click 1115', 'select 1091 2'],
    args: ['MQ2', '--ch', '1=1080p,10,standard', '--ch', '2=d1,0,standard'],
    said: ['CH1 goes up to 15 fps at 1080p while channel 2 records',
           'CH2 is at 0 fps and records no video'] },
  { actions: ['tab 2', 'select 1074 8', 'select 1075 8', 'click 1113'],
    args: ['MQ4', '--ch', '1=720p,30,standard', '--ch', '2=720p,30,standard', '--ch', '4=d1,0,standard'],
    said: ['CH4 is offered only 0 fps: the other channels use 120 of the frame budget of 120 D1 ' +
           'frames per second', 'CH4 is at 0 fps and records no video'] },
];

// The channels the panel's rate table shows.
function rateRows(page) {
  return page.$$eval('#plan-channels tbody tr:not(.sum)', (rows) => rows.map((r) => r.cells[0].textContent));
}

for (const device of kDevices) {
  test(`${device.name}: the panel, the site and the report name what the rules keep from recording`,
    async () => {
      const { page, problems } = await openPage(device.holder.browser.context, shared.server.url);
      for (const [i, c] of kRules.entries()) {
        // The window as it starts, with the site the address keeps.
        const site = new URL(page.url()).hash.match(/&site=.*$/)?.[0];
        if (site) {
          await reopenedBy(page, () => page.evaluate((hash) => { location.hash = hash; }, site));
        }
        const calc = calcJson(c.args);
        for (const line of c.actions) {
          assert.equal(await performAsUser(page, line, { touch: device.touch }), null, line);
        }
        await page.waitForFunction((want) => {
          return document.getElementById('plan-rules').textContent === want;
        }, c.said.join('\n'));
        assert.ok(await page.locator('#plan-rules').isVisible());
        // brindle-calc notes the same facts after its own names.
        for (const note of calc.notes) {
          const [, channel, effect] = note.match(/^channel (\d+) (.*)$/) ?? [null, null, null];
          const [, reason] = effect?.match(/^does not record (.*)$/) ?? [null, null];
          if (reason) {
            assert.ok(c.said.some((s) => s.includes(`CH${channel}`) && s.endsWith(reason)), note);
          } else if (channel) {
            assert.ok(c.said.includes(`CH${channel} ${effect}`), note);
          } else {
            assert.equal(note, 'no channel records');
            assert.ok(c.said.includes('No channel records'));
          }
        }
        assert.deepEqual(await rateRows(page),
                         calc.channels.filter((ch) => ch.records).map((ch) => `CH${ch.channel}`));
        await page.locator('#site-add').click();
        await page.waitForFunction((n) => {
          return document.querySelectorAll('#site-table tbody tr[data-recorder]').length === n;
        }, i + 1);
      }
      const siteNotes = await page.$$eval('#site-table tbody tr[data-recorder]',
        (rows) => rows.map((r) => r.querySelector('.site-note')?.textContent ?? ''));
      assert.deepEqual(siteNotes, ['', '', 'No channel records', '', '']);

      const dir = mkdtempSync(path.join(tmpdir(), 'brindle-report-'));
      try {
        const { text } = await printedReport(page, dir);
        for (const c of kRules) for (const said of c.said) assert.ok(text.includes(said), said);
        // A channel that does not record records no sound: the report gives
        // it no Audio, on or off (the MQ4's CH3 and CH4 are off at the start).
        assert.doesNotMatch(text, /^ ?CH\d+ no .*\b(on|off)\s*$/m);
        assert.match(text, /^ ?CH1 yes 1080p 10 High off\s*$/m);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
}

// Types into a field of the panel as a user does, the field keeping the focus.
async function typeInto(page, id, text, touch) {
  const field = page.locator(`#${id}`);
  if (touch) await field.tap();
  else await field.click();
  await field.selectText();
  await page.keyboard.type(text);
}

for (const device of kDevices) {
  test(`${device.name}: the panel answers as the user types, and reads a decimal comma`,
    async () => {
      const { page, problems } = await openPage(device.holder.browser.context,
                                                `${shared.server.url}#tab.4`);
      await page.locator('#plan-disks tbody tr').first().waitFor();
      const days = (hours) => {
        const [label, line] = execFileSync(brindleCalc, ['LQ2', '--hours-per-day', hours],
                                           { encoding: 'utf8' }).trim().split('\n').slice(-2);
        return { label, line };
      };
      // The answer comes while the field still has the focus: nothing left
      // it, nor was Enter pressed.
      await typeInto(page, 'plan-hours', '12', device.touch);
      await page.waitForFunction((want) => {
        const row = document.querySelector('#plan-summary tr[data-figure="days"]');
        return location.hash.includes('hours=12') && want.startsWith(row.cells[1].textContent);
      }, days('12').line);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'plan-hours');

      // "7,5" is seven and a half days, never 75.
      const needed = execFileSync(brindleCalc, ['LQ2', '--need-days', '7.5', '--hours-per-day', '12'],
                                  { encoding: 'utf8' }).trim().split('\t')[0];
      await typeInto(page, 'plan-keep', '7,5', device.touch);
      await page.waitForFunction((disk) => {
        const text = document.getElementById('plan-needed').textContent;
        return text.startsWith(`${disk} keeps 7.5 days at 12 hours a day: about `);
      }, needed);
      assert.equal(await page.locator('#plan-needed').getAttribute('data-disk'), needed);
      assert.equal(await page.locator('#plan-keep').inputValue(), '7,5');
      assert.match(new URL(page.url()).hash, /&keep=7,5$/);

      // A comma before three digits may be a thousand or one: it is taken as
      // neither, and the note names both. Enter answers at once.
      await typeInto(page, 'plan-keep', '1,000', device.touch);
      await page.keyboard.press('Enter');
      await page.locator('#plan-notes', { hasText: 'it may be 1000 or 1.000 days' }).waitFor();
      assert.ok(await page.locator('#plan-needed').isHidden());
      assert.deepEqual(problems, []);
      await page.close();
    });
}

// Links with steps the window refuses, and what the notice says of each, in
// the order of the link.
const kLinks = [
  { actions: ['tab 9', 'click 4242'],
    said: ['the link asks for a tab that Brindle does not have (9)',
           'the link clicks a control that is not on the TRV8010 page'] },
  { actions: ['tab 2', 'click 1098', 'select 1082 9', 'select 1082 2', 'click 1005'],
    said: ['the link clicks a control that is not on the MQ4/MQ4X page',
           'the link chooses an entry that CH1 Resolution does not have (it has D1, 720p, 1080p)'] },
  { actions: ['select 1026 5', 'click 1103', 'jump'],
    said: ['the link clicks CH2, which is greyed out while channel 1 is at 1080p',
           'the link holds "jump", which is not a step Brindle takes'] },
];

for (const device of kDevices) {
  test(`${device.name}: a link's refused steps are named in the page's labels`, async () => {
    for (const c of kLinks) {
      const records = calcReplay(c.actions);
      const fragment = c.actions.map((l) => l.replaceAll(' ', '.')).join(',');
      const { page, problems } = await openPage(device.holder.browser.context,
                                                `${shared.server.url}#${fragment}`);
      const notice = page.locator('#notice .text');
      await notice.waitFor();
      const lines = (await notice.innerText()).split('\n');
      assert.deepEqual(lines, ['Not taken from the link:', ...c.said], fragment);
      // The steps worded are the ones brindle-calc refuses.
      assert.equal(records.filter((r) => r.refused !== undefined).length, c.said.length);
      const box = await page.locator('#notice').boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= page.viewportSize().width, 'the notice is whole');
      assert.deepEqual(problems, []);
      await page.close();
    }
  });
}

// What can be undone is, the address following, and every button of it is
// large enough to touch on a phone.
for (const device of kDevices) {
  test(`${device.name}: a removed recorder comes back in its place, and a full site says so`,
    async () => {
      const site = 'A:LQ2.64GB.-.-;B:LQ2.16GB.-.-;C:LQ2.32GB.-.-';
      let { page, problems } = await openPage(device.holder.browser.context,
                                                `${shared.server.url}#&site=${site}`);
      const names = () => page.$$eval('#site-table tbody tr[data-recorder] input',
                                      (inputs) => inputs.map((i) => i.value));
      await page.locator('#site-table tbody tr[data-recorder]').nth(2).waitFor();
      const press = (locator) => (device.touch ? locator.tap() : locator.click());
      await press(page.locator('#site-table tbody tr').nth(1).getByRole('button', { name: /Remove/ }));
      await page.locator('#site-removed', { hasText: 'Removed "B" from the site.' }).waitFor();
      assert.deepEqual(await names(), ['A', 'C']);
      assert.equal(new URL(page.url()).hash, '#&site=A:LQ2.64GB.-.-;C:LQ2.32GB.-.-');
      const undo = page.locator('#site-undo');
      if (device.touch) assert.ok((await undo.boundingBox()).height >= 44, 'Undo to touch');
      await press(undo);
      await page.locator('#site-removed').waitFor({ state: 'hidden' });
      assert.deepEqual(await names(), ['A', 'B', 'C']);
      assert.equal(new URL(page.url()).hash, `#&site=${site}`);

      // A name is taken whole up to 100 characters; a longer one is cut, and
      // the site's notes say so.
      const name = page.locator('#site-table tbody tr').first().locator('input');
      await name.fill('Gate '.repeat(26));
      await name.dispatchEvent('change');
      await page.locator('#site-notes', { hasText: 'A name holds up to 100 characters' }).waitFor();
      assert.equal((await names())[0], 'Gate '.repeat(20));

      assert.deepEqual(problems, []);
      await page.close();

      const full = Array.from({ length: 32 }, (_, i) => `R${i + 1}:LQ2.64GB.-.-`).join(';');
      ({ page, problems } = await openPage(device.holder.browser.context,
                                           `${shared.server.url}#&site=${full}`));
      await page.locator('#site-table tbody tr[data-recorder]').nth(31).waitFor();
      assert.ok(await page.locator('#site-add').isDisabled());
      assert.equal(await page.locator('#site-add-why').innerText(), 'A site holds up to 32 recorders.');
      assert.ok(await page.locator('#site-add-why').isVisible());

      // Closed, the window can be opened again by a proper touch target.
      await press(page.locator('[data-id="1"]:visible'));
      await page.locator('#closed').waitFor();
      const reopen = await page.locator('#reopen').boundingBox();
      if (device.touch) assert.ok(reopen.height >= 44 && reopen.width >= 44, 'Open again to touch');
      assert.deepEqual(problems, []);
      await page.close();
    });
}

// The report's fields and the limits of retention are inputs like the
// others: each answers as it is typed, the address keeps it whatever it
// holds, a new page from that address shows it again, and the site's table
// checks every recorder against the days asked. On a phone each field is
// large enough to tap.
const kFields = [
  ['title', 'Smith & Sons #2, 50% "north"'],
  ['location', '부산 정문 1층'],
  ['by', 'J. Kim'],
  ['rev', 'B'],
];

for (const device of kDevices) {
  test(`${device.name}: the report's fields and the limits answer as typed, and the address keeps them`,
    async () => {
      const site = 'Small:LQ2.64GB.1080p,10,H.1080p,10,H;Yard:LQ2.16GB.1080p,30,SU.720p,5,H';
      const { page, problems } = await openPage(device.holder.browser.context,
                                                `${shared.server.url}#tab.4&hours=12&site=${site}`);
      await page.locator('#site-table tbody tr[data-recorder]').nth(1).waitFor();
      const field = (name) => page.locator(`#plan [name="${name}"]`);
      // Today's date while none is given, as the report prints it.
      const today = await field('date').inputValue();
      assert.match(today, /^\d{4}-\d{2}-\d{2}$/);
      assert.doesNotMatch(new URL(page.url()).hash, /date=/);

      for (const [name, text] of kFields) {
        const input = field(name);
        if (device.touch) {
          await input.tap();
          assert.ok((await input.boundingBox()).height >= 44, `${name} to touch`);
        } else {
          await input.click();
        }
        await page.keyboard.type(text);
      }
      const notes = field('notes');
      if (device.touch) await notes.tap();
      else await notes.click();
      await page.keyboard.type('Mast on the gate');
      await page.keyboard.press('Enter');
      await page.keyboard.type('waits for the crane');
      await field('date').fill('2024-02-29');
      await typeInto(page, 'plan-min', '1,5', device.touch);
      await typeInto(page, 'plan-max', '5', device.touch);
      // The answer comes as the last field is typed into, without leaving it.
      await page.waitForFunction(() => location.hash.includes('&max=5'));
      const hash = new URL(page.url()).hash;
      assert.match(hash, /^#tab\.4&hours=12&min=1,5&max=5&title=Smith%20%26%20Sons%20%232%2C%2050%25%20%22north%22&location=%EB%B6%80/);
      assert.match(hash, /&by=J\.%20Kim&date=2024-02-29&rev=B&notes=Mast%20on%20the%20gate%0Awaits%20for%20the%20crane&site=/);

      // Each recorder against the limits, under its name.
      const lines = await page.$$eval('#site-table tbody tr[data-recorder] .site-checks',
                                      (places) => places.map((p) => p.innerText.split('\n')));
      assert.deepEqual(lines, [
        ['At least 1.5 days: yes, from 64GB', 'At most 5 days: yes, up to 128GB'],
        ['At least 1.5 days: no, needs 64GB', 'At most 5 days: yes, up to 128GB'],
      ]);
      assert.match(await page.locator('#site-table tr.sum .site-checks').innerText(),
                   /1 of 2 recorders keeps less than 1\.5 days\.\nEvery recorder keeps at most 5 days\./);
      // The window's recorder too, in the panel.
      assert.match(await page.locator('#plan-checks').innerText(), /^Keeps at least 1\.5 days on 64GB/);

      const again = await openPage(device.holder.browser.context, page.url());
      await again.page.locator('#site-table tbody tr[data-recorder]').nth(1).waitFor();
      for (const [name, text] of [...kFields, ['date', '2024-02-29'],
                                  ['notes', 'Mast on the gate\nwaits for the crane'],
                                  ['min', '1,5'], ['max', '5']]) {
        assert.equal(await again.page.locator(`#plan [name="${name}"]`).inputValue(), text, name);
      }
      assert.equal(new URL(again.page.url()).hash, hash);
      assert.deepEqual(problems, []);
      assert.deepEqual(again.problems, []);
      await page.close();
      await again.page.close();
    });
}
