// Puts the window's start state into the site's index.html, so that a phone
// shows the window before the WebAssembly has arrived and compiled:
//
//   node web/prerender.mjs SITE
//
// The elements are the program's own: the page is opened in Debian's
// Chromium, the program builds its window as it does for every visitor, and
// what it drew is written into index.html, arranged for a phone as well
// (web/phone.js, on a 360 px screen): its captions are elements of the page,
// and the positions the view and the arrangement gave each element as style
// properties move into rules at the end of brindle.css (the page's Content
// Security Policy allows no style attribute). brindle.css's media query then
// shows one or the other. When the program starts, its main window takes this
// picture's elements over.

import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

const site = process.argv[2];
if (!site || !existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node web/prerender.mjs SITE (a folder holding the built index.html)');
  process.exit(2);
}
const origin = 'http://prerender.invalid/';
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain',
};

const browser = await chromium.launch({
  executablePath: process.env.BRINDLE_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 },
                                             locale: 'en-US', serviceWorkers: 'block' });
  // The site is read from the folder; nothing else is fetched.
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    const root = path.resolve(site);
    const file = path.resolve(root, '.' + decodeURIComponent(url.pathname === '/' ? '/index.html'
                                                                                    : url.pathname));
    if (url.origin + '/' !== origin || !file.startsWith(root + path.sep) || !existsSync(file)) {
      return route.fulfill({ status: 404, body: '' });
    }
    return route.fulfill({ status: 200, body: readFileSync(file),
                           contentType: types[path.extname(file)] ?? 'application/octet-stream' });
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await page.goto(origin);
  await page.locator('#window-view .dialog.main [role="tab"][aria-selected="true"]').waitFor();
  await page.locator('#plan:not([hidden]) #plan-disks tr').first().waitFor();
  if (problems.length > 0) throw new Error(`the page reported: ${problems.join('; ')}`);

  // The Plan panel as the program first fills it, so that the window does
  // not move when the panel appears beside it. It is held out of the first
  // paint (brindle.css) and drawn once the window is on the screen (plan.js).
  const desktop = await page.evaluate(() => {
    const panel = document.getElementById('plan');
    const held = panel.cloneNode(true);
    held.dataset.held = '';
    // A narrow screen lays the window out for a phone: below the main
    // window's width and the workspace's padding, where phone.js finds it.
    const workspace = getComputedStyle(document.getElementById('workspace'));
    const main = document.querySelector('#window-view .dialog.main');
    const narrowBelow = parseFloat(main.style.width) + parseFloat(workspace.paddingLeft) +
                        parseFloat(workspace.paddingRight);
    const queries = [];
    for (const sheet of document.styleSheets) {
      for (const rule of sheet.cssRules) {
        if (rule instanceof CSSMediaRule && /\bwidth\s*</.test(rule.conditionText)) {
          queries.push(rule.conditionText);
        }
      }
    }
    return { plan: held.outerHTML, narrowBelow, queries };
  });
  const narrow = `(width < ${desktop.narrowBelow}px)`;
  if (!desktop.queries.includes(narrow)) {
    throw new Error(`brindle.css has no phone layout at ${narrow}, where the main window no ` +
                    `longer fits (it has ${desktop.queries.join(', ') || 'none'})`);
  }

  // The window as a phone shows it: phone.js arranges it there, and its
  // arrangement goes into the picture with the template's places, so that a
  // phone's first paint is the form laid out for it.
  await page.setViewportSize({ width: 360, height: 740 });
  await page.waitForFunction(() => document.documentElement.classList.contains('narrow') &&
    document.querySelector('#window-view .dialog.main').style.getPropertyValue('--columns') !== '');
  const { html, rules, narrowHeight } = await page.evaluate(() => {
    const view = document.getElementById('window-view');
    const copy = view.cloneNode(true);
    // What a list has selected and a box has checked are properties, which
    // HTML keeps only as attributes.
    const originals = view.querySelectorAll('select, input[type="checkbox"]');
    copy.querySelectorAll('select, input[type="checkbox"]').forEach((el, i) => {
      const original = originals[i];
      if (original instanceof HTMLSelectElement) {
        for (const option of el.options) option.removeAttribute('selected');
        if (original.selectedIndex >= 0) el.options[original.selectedIndex].setAttribute('selected', '');
      } else {
        el.toggleAttribute('checked', original.checked);
      }
    });
    // What labels each list and check box (data-row, data-column: the ids of
    // the labels' elements) is what phone.js arranges a window by: the
    // picture is arranged already, and the program's window that takes it
    // over is told them.
    for (const el of copy.querySelectorAll('[data-row], [data-column]')) {
      for (const key of ['row', 'column']) {
        if (!el.dataset[key]) continue;
        copy.querySelector('#' + el.dataset[key])?.removeAttribute('id');
        delete el.dataset[key];
      }
    }
    const rules = [];
    let count = 0;
    for (const el of [copy, ...copy.querySelectorAll('*')]) {
      const style = el.getAttribute('style');
      if (style === null) continue;
      el.removeAttribute('style');
      el.dataset.p = String(++count);
      rules.push(`[data-p="${count}"] { ${style} }`);
    }
    copy.querySelector('.dialog.main').dataset.prerendered = '';
    // The panel's content box, the size contain-intrinsic-size gives.
    const panel = document.getElementById('plan');
    const style = getComputedStyle(panel);
    const edges = ['paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth']
      .reduce((total, name) => total + parseFloat(style[name]), 0);
    return { html: copy.innerHTML, rules, narrowHeight: panel.offsetHeight - edges };
  });
  // The panel's height as the program first fills it on a phone, where it
  // is drawn only once it comes into view.
  rules.push(`@media ${narrow} {\n` +
             `  #plan { contain-intrinsic-size: none auto ${narrowHeight}px; }\n}`);
  if (problems.length > 0) throw new Error(`the page reported: ${problems.join('; ')}`);
  const css = rules.join('\n') + '\n';
  const plan = desktop.plan;

  const index = path.join(site, 'index.html');
  const text = readFileSync(index, 'utf8');
  const empty = '<div id="window-view"></div>';
  if (!text.includes(empty)) throw new Error(`${index} has no ${empty} to fill`);
  const planStart = text.indexOf('<section id="plan"');
  const planEnd = text.indexOf('</section>', planStart) + '</section>'.length;
  if (planStart < 0 || planEnd < planStart) throw new Error(`${index} has no Plan panel to fill`);
  const withPlan = text.slice(0, planStart) + plan + text.slice(planEnd);
  writeFileSync(index, withPlan.replace(empty, `<div id="window-view">${html}</div>`));
  // The rules go at the end of the page's one style sheet: a second sheet
  // would hold the first paint back for another request.
  const sheet = path.join(site, 'brindle.css');
  const mark = '/* The start state\'s places, as the program gave them (web/prerender.mjs). */\n';
  const style = readFileSync(sheet, 'utf8');
  if (style.includes(mark)) throw new Error(`${sheet} has a start state already`);
  writeFileSync(sheet, style + '\n' + mark + css);
} finally {
  await browser.close();
}
