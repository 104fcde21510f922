// The golden replay stories (tests/cli/replays) performed in the browser by
// clicks and choices, and again by taps on a phone's layout, with the window's
// state after every step equal to what brindle-calc --replay gives for the
// same actions: the lists' entries, data and selection, what is enabled and
// checked, the page on view and the label. An action the story expects to be
// refused is one the page does not offer.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test, serveAndBrowse, browseAs, kPhone, openPage, domState, calcReplay, stateOf,
         performAsUser } from './support.mjs';

const replays = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/cli/replays');

const shared = serveAndBrowse();
const phone = browseAs(kPhone);

const ways = [
  { how: 'by clicks', browser: () => shared.browser, touch: false },
  { how: 'by taps on a phone', browser: () => phone.browser, touch: true },
];

for (const name of readdirSync(replays).filter((f) => f.endsWith('.replay')).sort()) {
  const lines = readFileSync(path.join(replays, name), 'utf8').split('\n')
    .filter((line) => line.trim() !== '' && !line.trim().startsWith('#'));
  for (const way of ways) {
    test(`story ${name} ${way.how}`, async () => {
      const records = calcReplay(lines);
      const { page, problems } = await openPage(way.browser().context, shared.server.url);
      assert.deepEqual(await domState(page), stateOf(records[0]), 'the start');
      if (way.touch) {
        // The classic window, shrunk to fit, would stick out of a phone's page.
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <=
                                             document.documentElement.clientWidth),
                  'laid out for the phone');
      }

      for (let step = 1; step < records.length; ++step) {
        const record = records[step];
        const line = lines[step - 1];
        const before = await domState(page);
        const refusal = await performAsUser(page, line, { touch: way.touch });
        if (record.refused !== undefined) {
          assert.notEqual(refusal, null, `${line}: the page let the user do it (${record.refused})`);
          assert.deepEqual(await domState(page), before, `${line}: refused, yet the window changed`);
          continue;
        }
        assert.equal(refusal, null, `${line}: the page did not offer it`);
        if (line.trim() === 'click 1') {
          // Close: the window goes, as the desktop window does.
          await page.locator('#closed').waitFor();
          assert.equal(await page.locator('[data-id]').count(), 0);
          assert.equal(await page.locator('#window-commands button').count(), 0,
                       'the window\'s commands go with it');
          assert.equal(await page.locator('#plan').isHidden(), true, 'the Plan goes with it');
          break;
        }
        assert.deepEqual(await domState(page), stateOf(record), `after "${line}"`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  }
}
