// The page's own scripts as the site serves them, and the modules index.html
// preloads:
//
//   node web/modules.mjs ACORN SITE FILE...
//
// ACORN is acorn.mjs, Debian's ECMAScript parser (node-acorn, which Emscripten
// needs too); each FILE is named from SITE's top.
// - A script loses its comments. Each becomes the line breaks it held, so a
//   line the browser's console names is that line of the script in web/.
// - index.html preloads every module its entry module imports, directly or
//   through another (<link rel="modulepreload"> before the entry's <script>):
//   the browser fetches them side by side instead of one import deeper at a
//   time. The links are written anew on every run. A module a module imports
//   only when it is asked for (import('./clip.js')) is read as a module too,
//   with what it imports, and is not preloaded: it comes when it is wanted.
// A script that does not parse, or a module that imports what is not a file
// of the site, stops the build.

import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

function fail(message) {
  console.error(`web/modules.mjs: ${message}`);
  process.exit(1);
}

const [acornFile, site, ...files] = process.argv.slice(2);
if (!acornFile || !site || files.length === 0) {
  console.error('usage: node web/modules.mjs ACORN SITE FILE...');
  process.exit(2);
}
const acorn = await import(pathToFileURL(acornFile).href);

function parse(file, sourceType) {
  const full = path.join(site, file);
  if (!existsSync(full)) fail(`${file} is not in ${site}`);
  const text = readFileSync(full, 'utf8');
  const comments = [];
  try {
    const program = acorn.parse(text, { ecmaVersion: 'latest', sourceType, onComment: comments });
    return { text, program, comments };
  } catch (error) {
    return fail(`${file} does not parse: ${error.message}`);
  }
}

// The names of the modules `node` imports when it is asked for,
// import('./name.js'), wherever it stands in the tree; a name that is not
// written out is no file's.
function importedLater(node, names = []) {
  if (!node || typeof node.type !== 'string') return names;
  if (node.type === 'ImportExpression' && node.source.type === 'Literal' &&
      typeof node.source.value === 'string') {
    names.push(node.source.value);
  }
  for (const value of Object.values(node)) {
    for (const child of Array.isArray(value) ? value : [value]) {
      if (child && typeof child === 'object') importedLater(child, names);
    }
  }
  return names;
}

// The files the module imports, by their names from the site's top: those it
// imports as it loads, or with `later` those it imports when asked for.
function importsOf(file, program, later = false) {
  const names = later ? importedLater(program)
                      : program.body
                          .filter((node) => /^(Import|ExportNamed|ExportAll)Declaration$/
                            .test(node.type) && node.source)
                          .map((node) => node.source.value);
  return names
    .map((name) => {
      if (!/^\.{0,2}\//.test(name)) fail(`${file} imports ${name}, which names no file`);
      const target = name.startsWith('/') ? path.posix.normalize(name.slice(1))
                                          : path.posix.join(path.posix.dirname(file), name);
      if (target.startsWith('../') || !existsSync(path.join(site, target))) {
        fail(`${file} imports ${name}, which the site does not have`);
      }
      return target;
    });
}

const kEntry = /<script type="module" src="([^"]+)"><\/script>/;
const kPreload = /<link rel="modulepreload" href="[^"]*">\n/g;
const indexFile = path.join(site, 'index.html');
const index = readFileSync(indexFile, 'utf8');
const entry = index.match(kEntry);
if (!entry) fail('index.html has no <script type="module" src="..."> to start the page');

// The page's modules, parsed, in the order the entry reaches them, and those
// that come when they are asked for.
const modules = new Map();
const later = new Map();
function walk(file, found) {
  if (modules.has(file) || later.has(file)) return;
  const parsed = parse(file, 'module');
  found.set(file, parsed);
  for (const target of importsOf(file, parsed.program)) walk(target, found);
}
walk(path.posix.normalize(entry[1]), modules);
for (const [file, parsed] of [...modules]) {
  for (const target of importsOf(file, parsed.program, true)) walk(target, later);
}
for (let i = 0; i < later.size; ++i) {
  const [file, parsed] = [...later][i];
  for (const target of importsOf(file, parsed.program, true)) walk(target, later);
}

function withoutComments({ text, comments }) {
  let out = '';
  let at = 0;
  for (const comment of comments) {
    let before = text.slice(at, comment.start);
    const breaks = text.slice(comment.start, comment.end).replace(/[^\n]/g, '');
    const endsLine = /^[ \t]*(\n|$)/.test(text.slice(comment.end));
    if (endsLine) before = before.replace(/[ \t]+$/, '');
    // A comment within a line still parts what stands either side of it.
    out += before + (breaks || (endsLine ? '' : ' '));
    at = comment.end;
  }
  return out + text.slice(at);
}

for (const file of files) {
  if (file === 'index.html') {
    const links = [...modules.keys()].slice(1)
      .map((module) => `<link rel="modulepreload" href="${module}">\n`).join('');
    const plain = index.replace(kPreload, '');
    writeFileSync(indexFile, plain.replace(kEntry, (tag) => links + tag));
    continue;
  }
  const parsed = modules.get(file) ?? later.get(file) ?? parse(file, 'script');
  writeFileSync(path.join(site, file), withoutComments(parsed));
}
