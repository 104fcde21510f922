// The page as a user first meets it: it loads cleanly into the start-up state,
// follows the element contract at desktop width and on a phone, lays the
// window out at its template's rectangles where there is room and for a
// phone's screen where there is not, and has an About box that opens and
// closes without holding the browser up.

import assert from 'node:assert/strict';
import { test, serveAndBrowse, browseAs, kPhone, launchBrowser, openPage, domState, calcReplay,
         stateOf, kTabCount } from './support.mjs';

const shared = serveAndBrowse();
const phone = browseAs(kPhone);

test('loads without a problem into the start-up state', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  await page.waitForLoadState('networkidle');
  assert.deepEqual(await domState(page), stateOf(calcReplay([])[0]));
  assert.equal(await page.title(), 'Brindle');
  assert.equal(new URL(page.url()).hash, '', 'nothing done, nothing recorded');
  assert.deepEqual(problems, []);
  await page.close();
});

function readContract(page) {
  return page.evaluate(() => {
    const tablist = document.querySelector('[role="tablist"]');
    const tabs = [...tablist.querySelectorAll(':scope > button[role="tab"]')];
    const panels = [...document.querySelectorAll('[role="tabpanel"]')];
    const shownIds = [...document.querySelectorAll('[data-id]')]
      .filter((el) => el.checkVisibility())
      .map((el) => el.dataset.id);
    const fieldset = document.querySelector('fieldset[data-id="1001"]');
    const names = {};
    for (const select of document.querySelectorAll('select:not(:disabled)')) {
      if (select.checkVisibility()) names[select.dataset.id] = select.getAttribute('aria-label');
    }
    return {
      tablistId: tablist.dataset.id,
      tabTexts: tabs.map((t) => t.textContent),
      selected: tabs.map((t) => t.getAttribute('aria-selected')),
      controlled: tabs.map((t) => document.getElementById(t.getAttribute('aria-controls'))?.dataset.id),
      panels: panels.map((p) => [p.dataset.id, p.hasAttribute('hidden')]),
      duplicateShownIds: shownIds.filter((id, i) => shownIds.indexOf(id) !== i),
      legend: fieldset?.firstElementChild?.tagName + ' ' + fieldset?.firstElementChild?.textContent,
      checkboxLabels: [...document.querySelectorAll('input[type="checkbox"][data-id]')]
        .every((box) => box.closest('label') !== null && box.labels.length === 1),
      buttons: [...document.querySelectorAll('[data-id="1005"], [data-id="1"], [data-id="2"]')]
        .map((b) => [b.tagName, b.textContent, b.hidden, b.disabled]),
      fieldsetsDisabled: [...document.querySelectorAll('fieldset')].some((f) => f.disabled),
      cancelIsHidden: getComputedStyle(document.querySelector('[data-id="2"]')).display === 'none',
      label: [document.querySelector('[data-id="1003"]').textContent,
              getComputedStyle(document.querySelector('[data-id="1003"]')).whiteSpace],
      names,
    };
  });
}

function assertContract(contract) {
  assert.equal(contract.tablistId, '1000');
  assert.deepEqual(contract.tabTexts, ['TRV8010', 'TRV8110', 'MQ4/MQ4X', 'MQ2', 'LQ2']);
  assert.deepEqual(contract.selected, ['true', 'false', 'false', 'false', 'false']);
  assert.deepEqual(contract.controlled, ['130', '136', '137', '138', '139']);
  assert.deepEqual(contract.panels,
                   [['130', false], ['136', true], ['137', true], ['138', true], ['139', true]]);
  assert.deepEqual(contract.duplicateShownIds, []);
  assert.equal(contract.legend, 'LEGEND Data Usage Calculation');
  assert.ok(contract.checkboxLabels, 'every check box has its text in its own label');
  assert.deepEqual(contract.buttons, [['BUTTON', 'Close', false, false],
                                      ['BUTTON', 'Cancel', true, true],
                                      ['BUTTON', 'Calculation', false, false]]);
  assert.ok(contract.cancelIsHidden);
  assert.ok(!contract.fieldsetsDisabled);
  assert.deepEqual(contract.label, ['', 'pre-line']);
  assert.equal(contract.names['1004'], 'Disk Size');
  assert.equal(contract.names['1026'], 'CH1 Resolution');
  assert.equal(contract.names['1010'], 'CH1 FPS');
  assert.equal(contract.names['1018'], 'CH1 Quality');
  assert.equal(contract.names['1116'], 'Schema');
}

for (const [where, browser] of [['at desktop width', () => shared.browser],
                                ['on a phone', () => phone.browser]]) {
  test(`follows the element contract ${where}`, async () => {
    const { page } = await openPage(browser().context, shared.server.url);
    assertContract(await readContract(page));
    await page.close();
  });
}

// What the view is told labels each shown list and check box (data-row,
// data-column: the ids of the labels' elements), which the phone's layout
// places the controls by: for each control by its number, its name for screen
// readers, its own text, and the kind and text of each label's element, or
// why that element is no label.
function toldLabels(page) {
  return page.evaluate(() => {
    const ids = [...document.querySelectorAll('[id]')].map((el) => el.id);
    const told = { duplicateIds: ids.filter((id, i) => ids.indexOf(id) !== i), controls: {} };
    for (const el of document.querySelectorAll('.dialog:not([hidden]) > .w:is(.list, .check)')) {
      if (!el.checkVisibility()) continue;
      const list = el.matches('.list');
      const control = list ? el : el.querySelector('[data-id]');
      const entry = {
        list,
        name: control.getAttribute(list ? 'aria-label' : 'aria-description'),
        text: list ? '' : el.textContent.trim(),
      };
      for (const key of ['row', 'column']) {
        if (!el.dataset[key]) continue;
        const label = document.getElementById(el.dataset[key]);
        if (!label) entry[key] = `no element #${el.dataset[key]}`;
        else if (label.parentElement !== el.parentElement) entry[key] = 'in another window';
        else entry[key] = [label.matches('.check') ? 'check' : label.matches('.static') ? 'static' : 'other',
                           label.textContent.trim()];
      }
      told.controls[control.dataset.id] = entry;
    }
    return told;
  });
}

// On every tab, the window's that took the picture over as the pages made
// later: a list's name is its row's label and its column's heading (the
// heading's last line), a check box's is its row's label and its own text.
test('tells the view what labels each list and check box', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  const expected = [
    // tab, control: its row's label and its column's heading, as [kind, text]
    [0, '1026', ['check', 'CH1'], ['static', 'Resolution']],
    [0, '1010', ['check', 'CH1'], ['static', 'NTSC (PAL)\nFPS']],
    [0, '1034', ['check', 'CH1'], undefined],
    [0, '1102', undefined, undefined],
    [0, '1116', ['static', 'Schema'], undefined],
    [0, '1004', ['static', 'Disk Size'], undefined],
    [2, '1086', undefined, undefined],
    [2, '1118', ['static', 'Video Type'], undefined],
    [4, '1004', ['static', 'Disk Size'], undefined],
  ];
  for (let tab = 0; tab < kTabCount; ++tab) {
    await page.locator('[role="tab"]').nth(tab).click();
    const told = await toldLabels(page);
    assert.deepEqual(told.duplicateIds, [], `tab ${tab}`);
    for (const [id, { list, name, text, row, column }] of Object.entries(told.controls)) {
      const what = `tab ${tab}, control ${id}`;
      const parts = [row, column].map((label) => {
        if (label !== undefined) assert.ok(Array.isArray(label), `${what}: ${label}`);
        return label?.[1];
      });
      if (list) {
        assert.ok(row || column, `${what}: a list that nothing labels`);
        assert.equal(name, [parts[0], parts[1]?.split('\n').at(-1)].filter(Boolean).join(' '), what);
      } else {
        assert.equal(column, undefined, what);
        assert.equal(name, row ? `${parts[0]} ${text}` : null, what);
      }
    }
    for (const [at, id, row, column] of expected) {
      if (at === tab) assert.deepEqual([told.controls[id]?.row, told.controls[id]?.column], [row, column], id);
    }
  }
  assert.deepEqual(problems, []);
  await page.close();
});

// Texts wider than their control, on the page on view and the window: a list's
// entries measured in its own font against the room inside it.
function overflowingTexts(page) {
  return page.evaluate(() => {
    const context = document.createElement('canvas').getContext('2d');
    const out = [];
    for (const el of document.querySelectorAll('.dialog .w')) {
      if (!el.checkVisibility() || el.classList.contains('dialog')) continue;
      if (el instanceof HTMLSelectElement) {
        const style = getComputedStyle(el);
        context.font = `${style.fontSize} ${style.fontFamily}`;
        const room = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        for (const option of el.options) {
          if (context.measureText(option.text).width > room) out.push(`${el.dataset.id}: ${option.text}`);
        }
      } else if (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1) {
        out.push(el.dataset.id ?? el.textContent);
      }
    }
    return out;
  });
}

// Where the main window's elements stand within it, to compare with its
// template: 304 x 185 dialog units at 7 x 14 pixels per 4 x 8 units
// (Liberation Sans, 9 pt).
const kTemplateLayout = { size: [532, 324], disk: [439, 44, 74, 21], page: [8, 27, 337, 288] };

function windowLayout(page) {
  return page.evaluate(() => {
    const main = document.querySelector('.dialog.main').getBoundingClientRect();
    const at = (selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return [r.left - main.left - 1, r.top - main.top - 1, r.width, r.height];
    };
    return {
      size: [main.width - 2, main.height - 2],
      disk: at('select[data-id="1004"]'),
      page: at('[data-id="130"]'),
    };
  });
}

test('lays the window out at the template rectangles, every text within its control', async () => {
  const { page } = await openPage(shared.browser.context, shared.server.url);
  for (let tab = kTabCount - 1; tab >= 0; --tab) {
    await page.locator('[role="tab"]').nth(tab).click();
    assert.deepEqual(await overflowingTexts(page), [], `tab ${tab}`);
  }
  await page.locator('[data-id="1005"]').click();
  assert.deepEqual(await overflowingTexts(page), [], 'with a result');
  assert.deepEqual(await windowLayout(page), kTemplateLayout);
  await page.close();
});

// What keeps the part of the page under `scope` from being used on a phone:
// anything to press under 44 x 44 px (a check box with its label), text under
// 12 px, a field's text under 16 px (the phone would zoom in on it), anything
// out of the screen's width or hidden under something else, a list without a
// caption beside or above it that names it, and the page wider than the
// screen. Within a box that scrolls sideways (the tab strip, the Plan's
// tables) only the box must fit.
function phoneFaults(page, scope = 'body') {
  return page.evaluate((scope) => {
    const width = document.documentElement.clientWidth;
    const root = document.querySelector(scope);
    const faults = [];
    const nameOf = (el) => el.dataset.id ?? el.getAttribute('aria-label') ??
      (el.id ? `#${el.id}` : el.textContent.trim().replace(/\s+/g, ' ').slice(0, 30));
    const shown = [...root.querySelectorAll('*')].filter((el) => el.checkVisibility());
    const scrolls = (el) => getComputedStyle(el).overflowX !== 'visible';
    const inScroller = (el) => {
      for (let up = el.parentElement; up && up !== document.body; up = up.parentElement) {
        if (scrolls(up)) return true;
      }
      return false;
    };

    if (document.documentElement.scrollWidth > width) {
      faults.push(`page ${document.documentElement.scrollWidth} px wide on ${width}`);
    }
    for (const el of shown) {
      const r = el.getBoundingClientRect();
      if (!inScroller(el) && (r.left < -0.5 || r.right > width + 0.5)) {
        faults.push(`${el.tagName} ${nameOf(el)} at ${r.left}..${r.right}`);
      }
      const text = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
      const size = parseFloat(getComputedStyle(el).fontSize);
      if (text && size < 12) faults.push(`text ${nameOf(el)} at ${size} px`);
    }

    const targets = shown.filter((el) => el.matches('button, select, input, a[href]') && !el.disabled);
    for (const el of targets) {
      const area = el.type === 'checkbox' ? el.closest('label') : el;
      area.scrollIntoView({ block: 'center', inline: 'center' });
      const r = area.getBoundingClientRect();
      if (r.width < 44 || r.height < 44) faults.push(`${nameOf(el)} ${r.width} x ${r.height} px`);
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!hit || !area.contains(hit)) faults.push(`${nameOf(el)} under ${hit?.tagName}`);
      if (el.matches('select, input:not([type="checkbox"])')) {
        const size = parseFloat(getComputedStyle(el).fontSize);
        if (size < 16) faults.push(`field ${nameOf(el)} at ${size} px`);
      }
    }

    // A caption: text with no control in it, its left edge at the list's
    // and just above it, or on the list's row and left of it.
    const texts = shown.filter((el) => !el.closest('button, select, label') &&
      [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()));
    for (const list of shown.filter((el) => el instanceof HTMLSelectElement)) {
      list.scrollIntoView({ block: 'center' });
      const l = list.getBoundingClientRect();
      const near = texts.filter((el) => {
        const r = el.getBoundingClientRect();
        const above = Math.abs(r.left - l.left) <= 4 && r.bottom <= l.top + 1 && l.top - r.bottom <= 12;
        const middle = (r.top + r.bottom) / 2;
        const beside = r.right <= l.left + 1 && middle >= l.top && middle <= l.bottom;
        return above || beside;
      });
      // The last line of a two-line heading ("NTSC (PAL)", "FPS") ends the name.
      const name = list.getAttribute('aria-label') ?? '';
      const names = near.some((el) => name.endsWith(el.textContent.trim().split('\n').at(-1).trim()));
      if (!names) faults.push(`${list.dataset.id} "${name}" without its caption`);
    }
    return faults;
  }, scope);
}

// On a phone, the lists whose row a check box labels, each under that box:
// the nearest check boxes above the list, on one line, hold it ("CH1", with
// its row's "Audio" beside it). Returns the lists that are not.
function listsAwayFromTheirRow(page) {
  return page.evaluate(() => {
    const faults = [];
    const shown = (el) => el.checkVisibility();
    const boxes = [...document.querySelectorAll('.dialog .w.check')].filter(shown);
    for (const list of document.querySelectorAll('.dialog .w.list[data-row]')) {
      const row = document.getElementById(list.dataset.row);
      if (!shown(list) || !row.matches('.check')) continue;
      const top = list.getBoundingClientRect().top;
      const above = boxes.filter((box) => box.getBoundingClientRect().bottom <= top + 1);
      const nearest = Math.max(...above.map((box) => box.getBoundingClientRect().bottom));
      const line = above.filter((box) => Math.abs(box.getBoundingClientRect().bottom - nearest) <= 1);
      if (!line.includes(row)) faults.push(`${list.dataset.id} away from ${row.textContent.trim()}`);
    }
    return faults;
  });
}

test('on a phone every tab fits the screen, in reach and large enough to tap and read', async () => {
  const { page, problems } = await openPage(phone.browser.context, shared.server.url);
  for (let tab = 0; tab < kTabCount; ++tab) {
    await page.locator('[role="tab"]').nth(tab).tap();
    assert.deepEqual(await phoneFaults(page), [], `tab ${tab}`);
    assert.deepEqual(await overflowingTexts(page), [], `tab ${tab}`);
    assert.deepEqual(await listsAwayFromTheirRow(page), [], `tab ${tab}`);
  }
  await page.locator('[data-id="1005"]').tap();
  assert.notEqual(await page.locator('[data-id="1003"]').innerText(), '');
  assert.deepEqual(await phoneFaults(page), [], 'with a result');

  await page.locator('#window-commands button').tap();
  const about = page.locator('[role="dialog"]');
  await about.waitFor();
  assert.deepEqual(await phoneFaults(page, '[role="dialog"]'), [], 'the About box');
  await about.getByRole('button', { name: 'OK' }).tap();
  await about.waitFor({ state: 'detached' });

  // The Plan panel with a site of one recorder: its name to edit, its buttons.
  await page.locator('#site-add').tap();
  await page.locator('#site-table tbody tr[data-recorder]').waitFor();
  assert.deepEqual(await phoneFaults(page, '#plan'), [], 'the site');
  assert.deepEqual(problems, []);
  await page.close();
});

// Waits until the page has laid itself out for a phone (narrow) or at the
// template's rectangles, at the viewport's present width.
function layoutIs(page, narrow) {
  // The browser reports a new width (resize, then the media queries' change)
  // in one step of its rendering: once the class follows, both have run.
  return page.waitForFunction((want) => document.documentElement.classList.contains('narrow') === want,
                              narrow);
}

test('switches between the template and the phone layout as the window is resized', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  // The page changes its layout when the browser reports the new width, a
  // frame or more after the viewport has changed: wait for the layout the
  // page says it has, not for a time.
  await page.setViewportSize({ width: 360, height: 740 });
  await layoutIs(page, true);
  assert.deepEqual(await phoneFaults(page), []);
  await page.setViewportSize({ width: 900, height: 700 });
  await layoutIs(page, false);
  assert.deepEqual(await windowLayout(page), kTemplateLayout);
  assert.deepEqual(await overflowingTexts(page), []);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the About box opens from the link and the context menu, and closes', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  const about = page.locator('[role="dialog"]');
  const workspaceInert = () => page.evaluate(() => document.getElementById('workspace').inert);

  await page.locator('#window-commands button').click();
  await about.waitFor();
  assert.equal(await about.locator('.caption span').innerText(), 'About Brindle');
  // The program's icon, which the page names for it (the site's names carry
  // their content's hash): decode() fails on a picture that did not come.
  const icon = about.locator('img');
  assert.equal(await icon.evaluate((img) => img.decode().then(() => img.naturalWidth)), 32);
  assert.match(await about.innerText(), /Brindle, version 1\.0/);
  assert.ok(await workspaceInert(), 'the window behind takes no input while the box is open');
  await about.getByRole('button', { name: 'OK' }).click();
  await about.waitFor({ state: 'detached' });
  assert.ok(!(await workspaceInert()));

  await page.locator('.dialog.main').click({ button: 'right', position: { x: 420, y: 260 } });
  await page.getByRole('menuitem').click();
  await about.waitFor();
  await page.keyboard.press('Escape');
  await about.waitFor({ state: 'detached' });

  // The window still answers: the modal loop ended and the main loop runs on.
  await page.locator('[data-id="1005"]').click();
  assert.equal(await page.locator('[data-id="1003"]').innerText(), 'NTSC (PAL)\nAbout 83 (70) hours');
  assert.equal(new URL(page.url()).hash, '#click.1005', 'the About box is not recorded');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a browser set to Korean gets the About box in Korean, its texts within their controls', async () => {
  const korean = await launchBrowser({ locale: 'ko-KR' });
  try {
    const { page, problems } = await openPage(korean.context, shared.server.url);
    assert.equal(await page.locator('#window-commands button').innerText(), 'Brindle 정보...');
    await page.locator('#window-commands button').click();
    const about = page.locator('[role="dialog"]');
    await about.waitFor();
    assert.equal(await about.locator('.caption span').innerText(), 'Brindle 정보');
    assert.deepEqual(await overflowingTexts(page), []);
    await about.getByRole('button', { name: '확인' }).click();
    await about.waitFor({ state: 'detached' });
    assert.deepEqual(problems, []);
  } finally {
    await korean.close();
  }
});

// The dialog font comes in two parts: the page's own texts are in the cut a
// first visit fetches, and the rest of the font's characters come in the
// other, fetched only for a text that holds one (a name typed into the site). Hangul, which the font has not, never fetches it: the platform's
// Korean font shows it.
test('a first visit fetches the font\'s cut only, and the rest comes for other letters', async () => {
  for (const locale of ['en-US', 'ko-KR']) {
    const browser = await launchBrowser({ locale });
    try {
      const fonts = [];
      browser.context.on('request', (request) => {
        const file = new URL(request.url()).pathname.match(/\/fonts\/([^/]+)\.[0-9a-f]{8}\.woff2$/);
        if (file && request.serviceWorker() === null) fonts.push(file[1]);
      });
      const { page, problems } = await openPage(browser.context, shared.server.url + '#click.1005');
      await page.locator('#window-commands button').click();
      const about = page.locator('[role="dialog"]');
      await about.waitFor();
      await about.getByRole('button').last().click();
      await about.waitFor({ state: 'detached' });
      await page.locator('#site-add').click();
      await page.locator('#site-table tbody tr[data-recorder]').waitFor();
      assert.deepEqual(fonts, ['LiberationSans-Regular-Shown'], `${locale}: the page's texts`);

      const name = page.locator('#site-table tbody tr input').first();
      await name.fill('Café Ørsted');
      await name.dispatchEvent('change');
      await page.waitForFunction(() => document.fonts.check('14px "Liberation Sans"', 'éØ') &&
                                       [...document.fonts].every((face) => face.status !== 'loading'));
      assert.deepEqual(fonts, ['LiberationSans-Regular-Shown', 'LiberationSans-Regular-Rest'],
                       `${locale}: a name with other letters`);
      assert.deepEqual(problems, []);
      await page.close();
    } finally {
      await browser.close();
    }
  }
});
