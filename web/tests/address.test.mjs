// The address keeps the user's actions: a link opened elsewhere replays them
// through the page rules to the same window, and one that holds an action the
// rules refuse skips that action and names it. Once opened, the page works
// with the server gone.

import assert from 'node:assert/strict';
import { test, serveAndBrowse, startServer, launchBrowser, openPage, domState, calcReplay, stateOf,
         performAsUser, windowShown, pageState, reopenedBy } from './support.mjs';

const shared = serveAndBrowse();

const story = ['tab 2', 'select 1082 2', 'click 1112', 'select 1118 1', 'select 1004 3', 'click 1005'];

test('a shared link leads to the same window', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  for (const line of story) assert.equal(await performAsUser(page, line), null, line);
  const link = page.url();
  assert.equal(new URL(link).hash, '#' + story.map((l) => l.replaceAll(' ', '.')).join(','));
  const state = await domState(page);
  assert.deepEqual(state, stateOf(calcReplay(story).at(-1)));

  const other = await launchBrowser();
  try {
    const opened = await openPage(other.context, link);
    assert.deepEqual(await domState(opened.page), state);
    assert.ok(await opened.page.locator('#notice').isHidden());
    assert.equal(opened.page.url(), link);
    assert.deepEqual(opened.problems, []);
  } finally {
    await other.close();
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('a link with refused actions skips them, names them, and keeps the rest', async () => {
  // CH2's box of the first tab is not on the MQ4 page; MQ4 has no sixth
  // resolution; there is no tab 7.
  const lines = ['tab 2', 'click 1098', 'select 1082 2', 'select 1082 9', 'tab 7', 'click 1005'];
  const records = calcReplay(lines);
  const refused = lines.filter((_, i) => records[i + 1].refused !== undefined);
  assert.deepEqual(refused, ['click 1098', 'select 1082 9', 'tab 7']);

  const fragment = lines.map((l) => l.replaceAll(' ', '.')).join(',');
  const { page, problems } = await openPage(shared.browser.context, shared.server.url + '#' + fragment);
  assert.deepEqual(await domState(page), stateOf(records.at(-1)));
  // Each in the page's labels, as the people who open the link know it.
  const notice = await page.locator('#notice .text').innerText();
  assert.deepEqual(notice.split('\n'), [
    'Not taken from the link:',
    'the link clicks a control that is not on the MQ4/MQ4X page',
    'the link chooses an entry that CH1 Resolution does not have (it has D1, 720p, 1080p)',
    'the link asks for a tab that Brindle does not have (7)',
  ]);
  assert.equal(new URL(page.url()).hash, '#tab.2,select.1082.2,click.1005',
               'the address keeps what was taken');
  await page.locator('#notice-close').click();
  assert.ok(await page.locator('#notice').isHidden());
  assert.deepEqual(problems, []);
  await page.close();
});

// A link followed while the page is open (or the address edited, or Back)
// is opened in the page as it stands: the program starts its window again
// from the address, and the page shows what a fresh load of the link shows,
// down to the notice of what was not taken. The page's own notice goes.
test('a link followed in an open page shows what opening it shows, without a reload', async () => {
  const { page, problems } = await openPage(shared.browser.context,
    `${shared.server.url}#tab.2,tab.9&hours=12`);
  assert.ok(await page.locator('#notice').isVisible());
  for (const line of ['tab 1', 'click 1005']) assert.equal(await performAsUser(page, line), null);
  await page.locator('#plan-keep').fill('9');
  await page.locator('#plan-keep').blur();
  await page.waitForFunction(() => location.hash.includes('keep=9'));

  const links = [
    { fragment: 'tab.2,click.1098,select.1082.2,select.1004.3,click.1005&keep=30', notice: true },
    { fragment: 'tab.4,click.1129,click.1005&hours=8&pin=tab.4', notice: false },
    { fragment: '', notice: false },
  ];
  for (const { fragment, notice } of links) {
    const link = `${shared.server.url}#${fragment}`;
    const fresh = await openPage(shared.browser.context, link);
    const expected = await pageState(fresh.page);
    assert.equal(expected.notice !== null, notice, fragment);
    assert.deepEqual(fresh.problems, []);
    await fresh.page.close();
    // An empty fragment is no hashchange: the link is followed by its "#".
    await reopenedBy(page, () => page.evaluate((hash) => { location.hash = hash || '#'; }, fragment));
    const state = await pageState(page);
    assert.deepEqual({ ...state, address: state.address.replace(/#$/, '') },
                     { ...expected, address: expected.address.replace(/#$/, '') }, fragment);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// Links as they have been shared: each opens into the window and the Plan it
// names, and the address takes its own form at once (the panel's settings in
// their order, defaults and unknown keys left out).
const links = [
  { link: 'tab.4&pin=tab.4&hours=12', address: 'tab.4&hours=12&pin=tab.4', hours: '12', keep: '' },
  { link: 'tab.4&hours=24&keep=', address: 'tab.4', hours: '24', keep: '' },
  { link: 'tab.4%26hours%3D12%26keep%3D7', address: 'tab.4&hours=12&keep=7', hours: '12', keep: '7' },
  { link: '&keep=7', address: '&keep=7', hours: '24', keep: '7' },
  { link: 'tab.4&colour=red&hours=8&hours=6', address: 'tab.4&hours=6', hours: '6', keep: '' },
  { link: 'tab.4,click.1129&pin=', address: 'tab.4,click.1129&pin=', hours: '24', keep: '' },
  { link: 'tab.2,tab.9,click.1005&keep=3', address: 'tab.2,click.1005&keep=3', hours: '24', keep: '3' },
];

test('shared links open as before and the address takes its own form', async () => {
  for (const c of links) {
    const { page, problems } = await openPage(shared.browser.context, `${shared.server.url}#${c.link}`);
    await page.locator('#plan-disks tbody tr').first().waitFor();
    assert.equal(new URL(page.url()).hash, '#' + c.address, c.link);
    assert.equal(await page.locator('#plan-hours').inputValue(), c.hours, c.link);
    assert.equal(await page.locator('#plan-keep').inputValue(), c.keep, c.link);
    assert.equal(await page.locator('#notice').isVisible(), c.link.includes('tab.9'), c.link);
    assert.deepEqual(problems, [], c.link);
    await page.close();
  }
});

test('reloads with the server gone', async () => {
  const own = await startServer();
  const offline = await launchBrowser();
  try {
    const { page, problems } = await openPage(offline.context, own.url + '#tab.3');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.deepEqual(problems, []);
    await own.stop();

    await page.reload();
    await windowShown(page);
    assert.equal((await domState(page)).tab, 3);
    await page.locator('[data-id="1005"]').click();
    assert.equal(await page.locator('[data-id="1003"]').innerText(), 'About 135.4 hours');
    assert.deepEqual(problems, []);
  } finally {
    await offline.close();
    await own.stop();
  }
});
