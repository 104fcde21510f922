// index.html arrives with the window's start state, drawn by the program at
// build time, so the window shows before the WebAssembly is compiled. The
// program then takes that picture over as its window, without a change a user
// could see and without making its elements again, and what the user did in
// the meantime is done, not lost.

import assert from 'node:assert/strict';
import { test, serveAndBrowse, launchBrowser, openPage, domState, calcReplay, stateOf, windowShown,
         kPhone } from './support.mjs';

const shared = serveAndBrowse();

// Opens the page with the program held back until release() is called, in a
// browser of its own: a service worker from an earlier visit would hand the
// program over from its cache. `rewrite`, if given, changes index.html as it
// arrives.
async function openHeld(url, options = {}, rewrite = null) {
  const browser = await launchBrowser(options);
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/brindle*.wasm', async (route) => {
    await released;
    await route.continue();
  });
  if (rewrite) {
    await page.route(new URL(url).origin + '/', async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, body: rewrite(await response.text()) });
    });
  }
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

// Keeps the elements of the window and of the Plan panel as they are now, to
// compare with later.
function keepElements(page) {
  return page.evaluate(() => {
    window.brindleTestKept = [...document.querySelectorAll('#window-view *, #plan *')];
  });
}

// The elements of the window and the panel that were not there when
// keepElements() ran, and those that have gone since.
function elementsChanged(page) {
  return page.evaluate(() => {
    const kept = window.brindleTestKept;
    const now = [...document.querySelectorAll('#window-view *, #plan *')];
    const name = (el) => el.tagName.toLowerCase() + (el.dataset.id ? `[data-id=${el.dataset.id}]` : '') +
                         (el.className ? '.' + el.className.replaceAll(' ', '.') : '');
    return {
      made: now.filter((el) => !kept.includes(el)).map(name),
      gone: kept.filter((el) => !el.isConnected).map(name),
    };
  });
}

// The window's elements as text, without what only the picture has: each
// element's style is what it shows, its own properties or those of the style
// sheet rule that holds the picture's place for it; the entries selected and
// the boxes checked as HTML attributes are left out, and so is the phone's
// arrangement (its custom properties, flow words and captions), which only a
// narrow screen shows.
function windowMarkup(page) {
  return page.evaluate(() => {
    const rules = {};
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        const number = /^\[data-p="(\d+)"\]$/.exec(rule.selectorText ?? '');
        if (number) rules[number[1]] = rule.style;
      }
    }
    const copy = document.getElementById('window-view').cloneNode(true);
    copy.querySelectorAll('[style], [data-p]').forEach((el) => {
      const shown = {};
      for (const style of [rules[el.dataset.p], el.style]) {
        for (let i = 0; style && i < style.length; ++i) {
          if (!style[i].startsWith('--')) shown[style[i]] = style.getPropertyValue(style[i]);
        }
      }
      // Written as another attribute: the page's policy refuses style ones.
      el.dataset.shown = Object.keys(shown).sort().map((name) => `${name}: ${shown[name]}`).join('; ');
      el.removeAttribute('style');
      el.removeAttribute('data-p');
    });
    copy.querySelectorAll('.flow-caption').forEach((el) => el.remove());
    copy.querySelectorAll('[data-flow]').forEach((el) => el.removeAttribute('data-flow'));
    copy.querySelectorAll('option[selected]').forEach((el) => el.removeAttribute('selected'));
    copy.querySelectorAll('input[checked]').forEach((el) => el.removeAttribute('checked'));
    return copy.innerHTML;
  });
}

for (const [name, options] of [['at desktop width', {}], ['on a phone', kPhone]]) {
  test(`the start state in index.html is the one the program draws, ${name}`, async () => {
    const { page, problems, release, close } = await openHeld(shared.server.url, options);
    const before = await domState(page);
    const picture = await layout(page);
    await keepElements(page);
    release();
    await windowShown(page);
    assert.deepEqual(before, await domState(page));
    assert.deepEqual(before, stateOf(calcReplay([])[0]));
    // Every control stays where the picture showed it: no layout shift.
    assert.deepEqual(await layout(page), picture);
    // The program's window is the picture's elements, laid out as they were,
    // and the panel's first answer leaves its tables as index.html has them.
    await page.locator('#plan:not([hidden]) #plan-disks tr').first().waitFor();
    assert.deepEqual(await elementsChanged(page), { made: [], gone: [] });
    assert.ok(picture.fits, 'the picture fits the screen');
    assert.deepEqual(problems, []);
    await close();
  });
}

// On a phone the picture is the form laid out for it before any script has
// run: a page with scripts off shows every control where the program's
// window shows it, with the lists' captions, within the screen's width.
test('on a phone the first paint is the form laid out for it', async () => {
  const still = await launchBrowser({ ...kPhone, javaScriptEnabled: false });
  const running = await launchBrowser(kPhone);
  try {
    const page = await still.context.newPage();
    await page.goto(shared.server.url);
    // The dialog font, which the program's window waits for too.
    await page.evaluate(() => document.fonts.ready.then(() => true));
    const picture = await layout(page);
    const captions = await page.locator('.flow-caption:visible').allTextContents();
    const { page: window, problems } = await openPage(running.context, shared.server.url);
    assert.deepEqual(picture, await layout(window));
    assert.deepEqual(captions, await window.locator('.flow-caption:visible').allTextContents());
    assert.ok(captions.includes('Resolution'), 'the lists have their captions');
    assert.ok(picture.fits, 'the picture fits the screen');
    assert.deepEqual(problems, []);
  } finally {
    await still.close();
    await running.close();
  }
});

// The window made over a picture is the one made without: over the picture
// index.html brings, over none, and over a picture that differs from the
// window (another build's, say), where the program makes again what differs
// and removes what it has no use for.
test('the window is the same whatever picture it is made over', async () => {
  const changes = {
    'the picture index.html brings': () => {},
    'no picture': () => document.getElementById('window-view').replaceChildren(),
    'a picture that differs': () => {
      const main = document.querySelector('.dialog.main');
      main.querySelector('[data-id="1026"]').dataset.id = '9026';
      main.querySelector('[role="tab"]').textContent = 'TRV0000';
      main.querySelector('[data-id="1005"]').classList.remove('default');
      const stray = document.createElement('div');
      stray.className = 'w static stray';
      main.append(stray);
      const page = main.querySelector('.dialog.w[hidden]');
      page.id = 'page-0';
    },
  };
  const markup = {};
  for (const [name, change] of Object.entries(changes)) {
    const { page, problems, release, close } = await openHeld(shared.server.url);
    try {
      await page.evaluate(change);
      release();
      await windowShown(page);
      assert.deepEqual(await domState(page), stateOf(calcReplay([])[0]), name);
      markup[name] = await windowMarkup(page);
      // Each kind of control answers: the tabs, a check box and a list.
      await page.locator('[data-id="1000"] [role="tab"]').nth(2).click();
      await page.locator('[data-id="1000"] [role="tab"]').nth(0).click();
      await page.locator('[data-id="1103"]').click();
      await page.locator('select[data-id="1026"]').selectOption({ index: 5 });
      const lines = ['tab 2', 'tab 0', 'click 1103', 'select 1026 5'];
      assert.deepEqual(await domState(page), stateOf(calcReplay(lines).at(-1)), name);
      assert.deepEqual(problems, [], name);
    } finally {
      await close();
    }
  }
  for (const name of Object.keys(changes)) assert.equal(markup[name], markup['no picture'], name);
});

// Between the steps of the program's start the browser may draw: the picture
// stays as it was until the window is up, never half taken over.
for (const [name, options] of [['at desktop width', {}], ['on a phone', kPhone]]) {
  test(`the picture stays as it is while the program starts, ${name}`, async () => {
    const { page, problems, release, close } = await openHeld(shared.server.url, options);
    try {
      await page.evaluate(() => {
        const view = document.getElementById('window-view');
        const picture = view.innerHTML;
        window.brindleTestSteps = [];
        const post = MessagePort.prototype.postMessage;
        MessagePort.prototype.postMessage = function (...args) {
          if (document.querySelector('[data-prerendered]')) {
            window.brindleTestSteps.push(view.innerHTML === picture);
          }
          return post.apply(this, args);
        };
      });
      release();
      await windowShown(page);
      const steps = await page.evaluate(() => window.brindleTestSteps);
      assert.ok(steps.length >= 3, `the start let the browser run ${steps.length} times`);
      assert.deepEqual(steps, steps.map(() => true));
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}

// The program's start lets the browser run between its steps, while the
// picture is still what the user acts on: a tap then is done once, when the
// window is up. The tap here comes as the program lets the browser run for
// the first time.
test('what a user does while the program starts is done once it has', async () => {
  const { page, problems, release, close } = await openHeld(shared.server.url);
  try {
    await page.evaluate(() => {
      const post = MessagePort.prototype.postMessage;
      window.brindleTestTapped = false;
      MessagePort.prototype.postMessage = function (...args) {
        if (!window.brindleTestTapped && document.querySelector('[data-prerendered]')) {
          window.brindleTestTapped = true;
          document.querySelector('[data-id="1103"]').click();
        }
        return post.apply(this, args);
      };
    });
    release();
    await windowShown(page);
    assert.ok(await page.evaluate(() => window.brindleTestTapped), 'the start let the browser run');
    await page.waitForFunction(() => location.hash === '#click.1103');
    assert.deepEqual(await domState(page), stateOf(calcReplay(['click 1103']).at(-1)));
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// On a phone the window that took the picture over keeps the picture's
// layout, unless it differs from the picture in what the layout is read from:
// after a shared link's actions, say, or over a picture that differs (here
// one without a column's heading). Either way it is laid out as it would be
// without a picture.
test('on a phone the window is laid out as without the picture', async () => {
  const cases = [
    ['#click.1005'], ['#tab.2,click.1005'], ['#click.1103'],
    ['', (html) => html.replace('>Quality</div>', '></div>')],
  ];
  for (const [fragment, rewrite] of cases) {
    const layouts = [];
    for (const keep of [true, false]) {
      const { page, problems, release, close } =
        await openHeld(shared.server.url + fragment, kPhone, rewrite);
      try {
        if (!keep) await page.evaluate(() => document.getElementById('window-view').replaceChildren());
        release();
        await windowShown(page);
        layouts.push({
          ...(await layout(page)),
          captions: await page.locator('.flow-caption:visible').allTextContents(),
        });
        assert.deepEqual(problems, [], fragment);
      } finally {
        await close();
      }
    }
    assert.deepEqual(layouts[0], layouts[1], fragment);
  }
});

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
