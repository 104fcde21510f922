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
// comparing Audio on with the configuration kept and calculated before it,
// whose result the window's label still shows. Last, a site of
// three recorders, kept 7 days and at least 3 and at most 30, with its
// report's fields: the panel's Site table, and the printed report's first
// page (Chromium's PDF of it, drawn by poppler's pdftoppm). And a shared site
// of four recorders on a phone, its table read as blocks.

import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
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
  const page = await browser.newPage({ viewport: { width: 1280, height: 680 } });
  await page.goto(url + '#tab.2,select.1082.2&hours=12&keep=7');
  await page.locator('#plan-disks tbody tr').first().waitFor();
  await page.locator('[data-id="1005"]').click();
  await page.getByRole('button', { name: 'Keep for comparison' }).click();
  await page.locator('input[data-id="1086"]').click();
  await page.locator('#plan-unpin').waitFor();
  await page.locator('#plan-label').waitFor();
  await page.screenshot({ path: path.join(out, 'web-plan.png') });
  console.log(path.join(out, 'web-plan.png'));
  await page.close();

  // A site: the LQ2 with Audio on, the TRV8010 in 4ch RealTime Mode, the MQ4
  // with CH1 at 1080p, each added from the window and named.
  const site = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await site.goto(url + '#&hours=12&keep=7&min=3&max=30&title=Riverside%20Logistics' +
                  '&location=Busan%2C%20north%20gate&by=J.%20Kim&date=2025-03-31&rev=B' +
                  '&notes=Cameras%205%20and%206%20wait%20for%20the%20new%20mast.');
  await site.locator('#plan-disks tbody tr').first().waitFor();
  const recorders = [
    { name: 'Front gate', steps: ['tab:LQ2', 'click:1129'] },
    { name: 'Warehouse', steps: ['tab:TRV8010', 'select:1116:4ch RealTime Mode'] },
    { name: 'Office', steps: ['tab:MQ4/MQ4X', 'select:1082:1080p'] },
  ];
  for (const [i, recorder] of recorders.entries()) {
    for (const step of recorder.steps) {
      const [verb, what, entry] = step.split(':');
      if (verb === 'tab') await site.getByRole('tab', { name: what }).click();
      if (verb === 'click') await site.locator(`input[data-id="${what}"]`).click();
      if (verb === 'select') await site.locator(`select[data-id="${what}"]`).selectOption(entry);
    }
    await site.locator('#site-add').click();
    const name = site.locator('#site-table tbody tr').nth(i).locator('input');
    await name.waitFor();
    await name.fill(recorder.name);
    await name.dispatchEvent('change');
    await site.waitForFunction(([row, text]) => {
      const input = document.querySelectorAll('#site-table tbody tr')[row]?.querySelector('input');
      return input?.value === text && location.hash.includes(encodeURIComponent(text));
    }, [i, recorder.name]);
  }
  await site.locator('#site').screenshot({ path: path.join(out, 'web-site.png') });
  console.log(path.join(out, 'web-site.png'));
  // Print report draws the report, QR code and all, before it prints.
  await site.evaluate(() => new Promise((resolve) => {
    window.print = resolve;
    document.getElementById('site-print').click();
  }));
  const dir = mkdtempSync(path.join(tmpdir(), 'brindle-report-'));
  try {
    const pdf = path.join(dir, 'report.pdf');
    writeFileSync(pdf, await site.pdf({ format: 'A4' }));
    execFileSync('pdftoppm', ['-r', '60', '-png', '-f', '1', '-l', '1', '-singlefile', pdf,
                              path.join(out, 'web-report')]);
    console.log(path.join(out, 'web-report.png'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  await site.close();

  const phone = await browser.newContext(shots[1].device);
  const shared = await phone.newPage();
  await shared.goto(url + '#&site=Front%20gate:LQ2.64GB.audio.720p,15,H.-;' +
                    'Warehouse:TRV8010.512GB.8ch' + '.720p,10,H'.repeat(8) + ';' +
                    'Office:MQ4.256GB.PAL.720p,25,H.720p,12,SU.-.-;Back%20office:MQ2.64GB.720p,30,H.-');
  await shared.locator('#site-table tbody tr[data-recorder]').nth(3).waitFor();
  await shared.locator('#site').screenshot({ path: path.join(out, 'web-site-phone.png') });
  console.log(path.join(out, 'web-site-phone.png'));
  await phone.close();
} finally {
  await browser.close();
  server.kill();
}
