// The page's scripts as the build serves them (web/modules.mjs): without their
// comments but with the same code on the same lines, and index.html preloading
// every module its entry imports (not those imported when asked for); a module
// that imports what the site does not have, or a script that does not parse,
// stops the build.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { test, acornFile } from './support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const modules = path.join(root, 'web/modules.mjs');

// Runs web/modules.mjs on a site of these files: its exit status and
// messages, the files as it left them, and what `inspect(folder)` found there.
async function prepared(files, names, inspect = () => {}) {
  const folder = mkdtempSync(path.join(tmpdir(), 'brindle-modules-'));
  try {
    for (const [file, text] of Object.entries(files)) {
      mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
      writeFileSync(path.join(folder, file), text);
    }
    const run = spawnSync(process.execPath, [modules, acornFile(), folder, ...names], { encoding: 'utf8' });
    const site = Object.fromEntries(Object.keys(files).map((f) => [f, readFileSync(path.join(folder, f), 'utf8')]));
    return { status: run.status, stderr: run.stderr, read: (file) => site[file],
             inspected: await inspect(folder) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const kPage = '<head>\n<link rel="stylesheet" href="brindle.css">\n' +
              '<script type="module" src="app.js"></script>\n</head>\n';

// What looks like a comment inside a string, a template or a regular
// expression is code, and a comment between two words still parts them.
const kValues = [
  "export const address = 'http://example.invalid/#/*';  // a URL",
  'export const template = `// not a comment ${1 + /* one */ 1}`;',
  'export const pattern = /\\/\\/[*]/.source;',
  '/* A block comment',
  '   over lines. */',
  'export const parted = typeof/* the word */address;',
  'export const divided = 6 / 2 /* a half */ / 3;',
  '',
].join('\n');

test('a script keeps its code on its lines, without its comments', async () => {
  const files = { 'index.html': kPage, 'app.js': "import { address } from './values.js';\n",
                  'values.js': kValues, 'package.json': '{"type": "module"}\n' };
  const { status, stderr, read, inspected } = await prepared(files, ['values.js'], async (folder) => {
    const url = (file) => pathToFileURL(path.join(folder, file)).href;
    return { ...(await import(url('values.js'))) };
  });
  assert.equal(status, 0, stderr);
  const served = read('values.js');
  assert.doesNotMatch(served, /a URL|one \*\/|A block comment|the word|a half/);
  assert.equal(served.split('\n').length, kValues.split('\n').length, 'the same lines');
  assert.deepEqual(served.split('\n').map((line) => line.trim() === ''),
                   kValues.split('\n').map((line, i) => line.trim() === '' || i === 3 || i === 4));
  assert.deepEqual(inspected, {
    address: 'http://example.invalid/#/*',
    template: '// not a comment 2',
    pattern: '\\/\\/[*]',
    parted: 'string',
    divided: 1,
  });
});

test('index.html preloads every module its entry imports, in the order it reaches them', async () => {
  const files = {
    'index.html': kPage,
    'app.js': "import { a } from './a.js';\nimport * as b from './lib/b.js';\n",
    'a.js': "export { c as a } from './lib/c.js';\n",
    'lib/b.js': "import { c } from './c.js';\nexport const b = c;\n",
    'lib/c.js': 'export const c = 1;\n',
    'qrcode.js': 'var qrcode = 1;\n',
  };
  const links = ['a.js', 'lib/c.js', 'lib/b.js'].map((f) => `<link rel="modulepreload" href="${f}">\n`);
  const expected = kPage.replace('<script', links.join('') + '<script');
  const { status, stderr, read } = await prepared(files, ['index.html']);
  assert.equal(status, 0, stderr);
  assert.equal(read('index.html'), expected);
  const again = await prepared({ ...files, 'index.html': expected }, ['index.html']);
  assert.equal(again.read('index.html'), expected, 'written anew, not added to');
});

test('a module imported when it is asked for is served as a module and not preloaded', async () => {
  const files = {
    'index.html': kPage,
    'app.js': "import { a } from './a.js';\nexport const later = () => import('./later.js');\n",
    'a.js': 'export const a = 1;\n',
    // A module's own syntax, which a script may not have, and what it imports.
    'later.js': "import { b } from './b.js';  // b comes with it\nexport const c = import.meta.url + b;\n" +
                "export const d = () => import('./last.js');\n",
    'b.js': 'export const b = 2;\n',
    'last.js': 'export const e = 3;  // the last\n',
  };
  const { status, stderr, read } = await prepared(files, Object.keys(files));
  assert.equal(status, 0, stderr);
  assert.equal(read('index.html'),
               kPage.replace('<script', '<link rel="modulepreload" href="a.js">\n<script'));
  assert.doesNotMatch(read('later.js') + read('last.js'), /comes with it|the last/);
  const gone = await prepared({ ...files, 'later.js': "export const d = () => import('./gone.js');\n" },
                              ['index.html']);
  assert.equal(gone.status, 1);
  assert.match(gone.stderr, /later\.js imports \.\/gone\.js, which the site does not have/);
});

test('the build stops on an import it cannot follow or a script that does not parse', async () => {
  const cases = [
    { what: 'a file the site does not have', change: { 'app.js': "import './gone.js';\n" },
      says: /app\.js imports \.\/gone\.js, which the site does not have/ },
    { what: 'a name that is no file', change: { 'app.js': "import x from 'dom';\n" },
      says: /app\.js imports dom, which names no file/ },
    { what: 'a module that does not parse', change: { 'app.js': 'export const = 1;\n' },
      says: /app\.js does not parse: .*\(1:13\)/ },
    { what: 'a script that does not parse', change: { 'sw.js': 'self.on(;\n' }, names: ['sw.js'],
      says: /sw\.js does not parse/ },
  ];
  for (const c of cases) {
    const files = { 'index.html': kPage, 'app.js': '', 'sw.js': '', ...c.change };
    const { status, stderr } = await prepared(files, c.names ?? ['index.html', 'app.js']);
    assert.equal(status, 1, c.what);
    assert.match(stderr, c.says, c.what);
  }
});
