// index.html arrives with the window's start state, drawn by the program at
// build time, so the window shows before the WebAssembly is compiled. The
// program's window then takes its place without a change a user could see,
// and what the user did in the meantime is done, not lost.

import assert from 'node:assert/strict';
import { test, serveAndBrowse, launchBrowser, domState, calcReplay, stateOf, windowShown, kPhone }
  from './support.mjs';

const shared = serveAndBrowse();

// Opens the page with the program held back until release() is called, in a
// browser of its own: a service worker from an earlier visit would hand the
// program over from its cache.
async function openHeld(url, options = {}) {
  const browser = await launchBrowser(options);
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/brindle.wasm', async (route) => {
    await released;
    await route.continue();
  });
  await page.goto(url);
  await page.locator('.dialog.main[data-prerendered] [data-id="1000"] [role="tab"]').first().waitFor();
  return { page, problems, release, close: browser.close };
}

// Where each shown control is, and whether the page fits its width.
function layout(page) {
  return page.evaluate(() => ({
    boxes: [...document.querySelectorAll('[data-id]')]
      .filter((el) => el.getClientRects().length > 0)
      .map((el) => {
        const r = el.getBoundingClientRect();
        return [el.dataset.id, r.x, r.y, r.width, r.height];
      }),
    fits: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
  }));
}

for (const [name, options] of [['at desktop width', {}], ['on a phone', kPhone]]) {
  test(`the start state in index.html is the one the program draws, ${name}`, async () => {
    const { page, problems, release, close } = await openHeld(shared.server.url, options);
    const before = await domState(page);
    const picture = await layout(page);
    release();
    await windowShown(page);
    assert.deepEqual(before, await domState(page));
    assert.deepEqual(before, stateOf(calcReplay([])[0]));
    // Every control stays where the picture showed it: no layout shift.
    assert.deepEqual(await layout(page), picture);
    assert.ok(picture.fits, 'the picture fits the screen');
    assert.deepEqual(problems, []);
    await close();
  });
}

test('what a user does before the program is ready is done once it is', async () => {
  const { page, problems, release, close } = await openHeld(shared.server.url);
  // CH2's box, CH1 at 1080p (which takes CH2's encoder), a disk size,
  // Calculation, then the MQ2 tab.
  await page.locator('[data-id="1103"]').click();
  await page.locator('[data-id="1026"]').selectOption({ index: 5 });
  await page.locator('select[data-id="1004"]').selectOption({ index: 3 });
  await page.locator('[data-id="1005"]').click();
  await page.locator('[data-id="1000"] [role="tab"]').nth(3).click();
  release();
  await windowShown(page);
  await page.locator('[data-id="1000"] [role="tab"]').nth(3).and(page.locator('[aria-selected="true"]'))
    .waitFor();
  const lines = ['click 1103', 'select 1026 5', 'select 1004 3', 'click 1005', 'tab 3'];
  assert.deepEqual(await domState(page), stateOf(calcReplay(lines).at(-1)));
  assert.equal(new URL(page.url()).hash, '#' + lines.map((l) => l.replaceAll(' ', '.')).join(','));
  assert.deepEqual(problems, []);
  await close();
});
