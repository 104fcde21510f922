// Takes the README's pictures of the web face in headless Chromium:
//
//   node scripts/web-screenshots.mjs [--out docs]
//
// serves build/web, opens the MQ4/MQ4X tab at desktop width and on a phone
// (Chromium's emulation of one held upright: 360 px wide, touch, two device
// pixels to the pixel), sets CH1 to 1080p by choosing it and presses
// "Calculation" with the mouse or a finger; the phone's picture is the page
// from the top to the link under the window, as the phone lays it out. Then,
// on a wide screen, the Plan panel beside the window at 12 hours a day,
// comparing Audio on with the configuration kept before it.

import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const outArg = process.argv.indexOf('--out');
const out = path.resolve(outArg > 0 ? process.argv[outArg + 1] : path.join(root, 'docs'));

const server = spawn('python3', [path.join(root, 'scripts/serve-web'), path.join(root, 'build/web'),
                                 '--port', '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => {
  server.stdout.on('data', (chunk) => {
    const match = String(chunk).match(/localhost:(\d+)/);
    if (match) resolve(`http://127.0.0.1:${match[1]}/`);
  });
});

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
const shots = [
  { file: 'web-desktop.png', device: { viewport: { width: 760, height: 370 } } },
  {
    file: 'web-phone.png',
    device: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    whole: '#window',
  },
];
try {
  for (const shot of shots) {
    const context = await browser.newContext(shot.device);
    const page = await context.newPage();
    const press = (locator) => (shot.device.hasTouch ? locator.tap() : locator.click());
    await page.goto(url);
    await press(page.getByRole('tab', { name: 'MQ4/MQ4X' }));
    await page.locator('select[data-id="1082"]').selectOption('1080p');
    await press(page.locator('[data-id="1005"]'));
    // A phone marks what was tapped until the next touch: touch the margin.
    if (shot.device.hasTouch) await page.touchscreen.tap(2, 2);
    const file = path.join(out, shot.file);
    if (shot.whole) {
      // The page from the top to a margin's width under the window.
      const clip = await page.locator(shot.whole).evaluate((el) => ({
        x: 0, y: 0, width: document.documentElement.clientWidth,
        height: el.getBoundingClientRect().bottom + window.scrollY + 8,
      }));
      await page.screenshot({ path: file, clip, fullPage: true });
    } else {
      await page.screenshot({ path: file });
    }
    console.log(file);
    await context.close();
  }
  const page = await browser.newPage({ viewport: { width: 1240, height: 680 } });
  await page.goto(url + '#tab.2,select.1082.2&hours=12&keep=7');
  await page.locator('#plan-disks tbody tr').first().waitFor();
  await page.getByRole('button', { name: 'Keep for comparison' }).click();
  await page.locator('input[data-id="1086"]').click();
  await page.locator('#plan-unpin').waitFor();
  await page.screenshot({ path: path.join(out, 'web-plan.png') });
  console.log(path.join(out, 'web-plan.png'));
  await page.close();
} finally {
  await browser.close();
  server.kill();
}
