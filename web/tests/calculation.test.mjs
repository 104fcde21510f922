// "Calculation" in the browser gives brindle-calc's answer to the last digit:
// every tab with every Disk Size, and a long walk of random settings with the
// whole window compared after every step. The page runs the estimate compiled
// to WebAssembly, brindle-calc the native build, so this also holds the two
// builds' floating point to each other.

import assert from 'node:assert/strict';
import { test, serveAndBrowse, openPage, domState, calcReplay, stateOf, performAsUser, kTabCount }
  from './support.mjs';

const shared = serveAndBrowse();

// Performs the lines in the page and compares every state with brindle-calc's.
async function compareWithCalc(page, lines) {
  const records = calcReplay(lines);
  for (let step = 1; step <= lines.length; ++step) {
    assert.equal(records[step].refused, undefined, `${lines[step - 1]}: ${records[step].refused}`);
    assert.equal(await performAsUser(page, lines[step - 1]), null, lines[step - 1]);
    assert.deepEqual(await domState(page), stateOf(records[step]), `after "${lines[step - 1]}"`);
  }
}

test('every tab with every Disk Size', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  const lines = [];
  for (let tab = 0; tab < kTabCount; ++tab) {
    lines.push(`tab ${tab}`);
    const disks = calcReplay([`tab ${tab}`])[1].controls['1004'].items.length;
    for (let disk = 0; disk < disks; ++disk) lines.push(`select 1004 ${disk}`, 'click 1005');
  }
  await compareWithCalc(page, lines);
  assert.deepEqual(problems, []);
  await page.close();
});

// A small generator with a fixed seed, so that a failing walk can be repeated.
function random(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

test('a random walk of settings on every tab', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  const next = random(14);
  const lines = [];
  for (let tab = 0; tab < kTabCount; ++tab) {
    lines.push(`tab ${tab}`);
    assert.equal(await performAsUser(page, lines.at(-1)), null);
    for (let step = 0; step < 30; ++step) {
      // What a user can reach now: the enabled lists and boxes on view.
      const choices = await page.evaluate(() => [...document.querySelectorAll('[data-id]')]
        .filter((el) => el.checkVisibility() && !el.disabled)
        .filter((el) => el instanceof HTMLSelectElement || el.type === 'checkbox')
        .map((el) => [el.dataset.id, el instanceof HTMLSelectElement ? el.options.length : 0]));
      const [id, entries] = choices[next(choices.length)];
      lines.push(entries > 0 ? `select ${id} ${next(entries)}` : `click ${id}`);
      assert.equal(await performAsUser(page, lines.at(-1)), null, lines.at(-1));
      if (step % 3 === 2) {
        lines.push('click 1005');
        assert.equal(await performAsUser(page, lines.at(-1)), null);
      }
    }
  }
  const records = calcReplay(lines);
  assert.deepEqual(await domState(page), stateOf(records.at(-1)));
  assert.deepEqual(records.filter((r) => r.refused !== undefined), []);

  // The same walk again in a fresh page, compared at every step.
  const fresh = await openPage(shared.browser.context, shared.server.url);
  await compareWithCalc(fresh.page, lines);
  assert.deepEqual(problems, []);
  assert.deepEqual(fresh.problems, []);
  await page.close();
  await fresh.page.close();
});
