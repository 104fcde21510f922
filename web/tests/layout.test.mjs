// The page on every screen, with a shared site of four recorders and a
// configuration kept for comparison (the widest tables the panel shows): no
// box hides part of what it holds, nothing lies off the screen, the panel
// stands beside the window where both fit and its tables are whole; where a
// table would not fit, it reads as blocks, the days first.

import assert from 'node:assert/strict';
import { test, serveAndBrowse, launchBrowser, openPage, kPhone } from './support.mjs';

const shared = serveAndBrowse();

// One recorder of each small family and an eight-channel one that records on
// every channel, one with a long name; the window shows the eight-channel one
// with a kept configuration beside it.
const kSite = [
  'Gate%2C%20north:LQ2.64GB.audio.720p,15,H.-',
  'Hub:TRV8010.512GB.8ch' + '.720p,10,H'.repeat(8),
  'Lobby%20camera%20cluster%20by%20the%20lifts:MQ4.256GB.PAL.720p,25,H.720p,12,SU.-.-',
  'Back%20office:MQ2.64GB.720p,30,H.-',
].join(';');
const kAddress = `#tab.0,select.1004.3&keep=30&pin=tab.1&site=${kSite}`;

// What the page shows wrongly at this width: a box whose content is cut or
// scrolls (a scroll bar hides what lies beyond it), an element off the
// screen's width, a page wider than the screen. Boxes hidden on purpose for
// screen readers only (a table's heads over its blocks) are left out.
function cutContent(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const faults = [];
    if (document.documentElement.scrollWidth > width) {
      faults.push(`page ${document.documentElement.scrollWidth} px wide on ${width}`);
    }
    const nameOf = (el) => el.tagName.toLowerCase() + (el.id ? `#${el.id}` : '') +
      (el.dataset.id ? `[${el.dataset.id}]` : '') + ` "${(el.value ?? el.textContent).trim().slice(0, 30)}"`;
    const forScreenReaders = (el) => el.closest('thead') && getComputedStyle(el.closest('thead')).position === 'absolute';
    for (const el of document.querySelectorAll('#plan *')) {
      if (!el.checkVisibility() || forScreenReaders(el) || el instanceof HTMLSelectElement) continue;
      const r = el.getBoundingClientRect();
      if (r.left < -0.5 || r.right > width + 0.5) faults.push(`${nameOf(el)} at ${r.left}..${r.right}`);
      const style = getComputedStyle(el);
      const clips = style.overflowX !== 'visible' || el instanceof HTMLInputElement;
      if (clips && el.scrollWidth > el.clientWidth + 1) {
        faults.push(`${nameOf(el)} shows ${el.clientWidth} of ${el.scrollWidth} px`);
      }
      if (style.overflowY !== 'visible' && el.scrollHeight > el.clientHeight + 1) {
        faults.push(`${nameOf(el)} shows ${el.clientHeight} of ${el.scrollHeight} px high`);
      }
    }
    return faults;
  });
}

// Where the panel stands, and which of its tables read as blocks.
function panelLayout(page) {
  return page.evaluate(() => {
    const window = document.getElementById('window').getBoundingClientRect();
    const plan = document.getElementById('plan').getBoundingClientRect();
    return {
      beside: plan.top === window.top && plan.left >= window.right,
      centred: Math.abs((window.left + plan.right) / 2 - document.documentElement.clientWidth / 2) <= 1,
      stacked: [...document.querySelectorAll('#plan .plan-table.stacked')]
        .map((t) => t.id || t.parentElement.id),
    };
  });
}

// In each row read as a block, the cells in the order they show: by line,
// then left to right. Returns the rows whose days do not come first.
function daysNotFirst(page) {
  return page.evaluate(() => {
    const out = [];
    for (const row of document.querySelectorAll('#plan .plan-table.stacked tbody tr')) {
      const lead = row.querySelector('[data-lead]');
      if (!lead) continue;
      const shown = [...row.querySelectorAll('td')].filter((c) => c.getClientRects().length > 0)
        .map((c) => [c, c.getBoundingClientRect()])
        .sort((a, b) => a[1].top - b[1].top || a[1].left - b[1].left);
      if (shown[0][0] !== lead) out.push(row.cells[0].textContent || row.querySelector('input')?.value);
    }
    return out;
  });
}

const kScreens = [
  // width, browser options, panel beside the window, tables read as blocks
  [360, kPhone, false, ['plan-summary', 'plan-disks', 'plan-channels', 'site-table']],
  [800, { viewport: { width: 800, height: 900 } }, false, []],
  [1280, { viewport: { width: 1280, height: 900 } }, true, []],
  [1920, { viewport: { width: 1920, height: 1080 } }, true, []],
];

for (const [width, options, beside, stacked] of kScreens) {
  test(`at ${width} px every table of the panel and the site is whole`, async () => {
    const browser = await launchBrowser(options);
    try {
      const { page, problems } = await openPage(browser.context, shared.server.url + kAddress);
      await page.waitForFunction(() => document.querySelectorAll('#site-table tr[data-recorder]').length === 4);
      await page.locator('#plan-summary thead th', { hasText: 'Kept' }).waitFor();
      assert.deepEqual(await cutContent(page), []);
      const layout = await panelLayout(page);
      assert.equal(layout.beside, beside, 'the panel beside the window');
      if (beside) assert.ok(layout.centred, 'the window and the panel centred together');
      assert.deepEqual(layout.stacked, stacked);
      assert.deepEqual(await daysNotFirst(page), []);
      assert.equal(await page.locator('#site-notes').isHidden(), true, 'every recorder of the site is kept');
      assert.deepEqual(problems, []);
    } finally {
      await browser.close();
    }
  });
}

// Any width in between: the page never lays a table out wider than the
// screen, whichever way it reads. Resizing lays the tables out again.
test('from 320 to 2560 px no table is cut, as the window is resized', async () => {
  const browser = await launchBrowser({ viewport: { width: 1280, height: 900 } });
  try {
    const { page, problems } = await openPage(browser.context, shared.server.url + kAddress);
    await page.waitForFunction(() => document.querySelectorAll('#site-table tr[data-recorder]').length === 4);
    // The page lays its tables out again on the resize event, a frame or
    // more after the viewport has changed: the test hears of the event after
    // the page has (its listener comes later), then of the media queries'
    // change, which the browser reports after the resize in the same step.
    await page.evaluate(() => {
      window.addEventListener('resize', () => {
        window.brindleTestResizedTo = document.documentElement.clientWidth;
      });
    });
    for (const width of [320, 400, 547, 548, 640, 760, 1024, 1366, 1600, 2560]) {
      await page.setViewportSize({ width, height: 900 });
      await page.waitForFunction((w) => window.brindleTestResizedTo === w &&
        document.documentElement.classList.contains('narrow') === (w < 548), width);
      assert.deepEqual(await cutContent(page), [], `${width} px`);
      assert.deepEqual(await daysNotFirst(page), [], `${width} px`);
    }
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});
