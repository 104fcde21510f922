// Names every file of the site but the page and its service worker by its
// content, so that a host may keep them for a year and a new index.html never
// meets an old script:
//
//   node web/fingerprint.mjs SITE            renames the files and rewrites the references
//   node web/fingerprint.mjs --check SITE    only checks a site named so
//
// `brindle.css` becomes `brindle.3f9c2e1a.css`: the first 8 hex digits of the
// SHA-256 of the file as it is served. A file is named after the files it
// refers to have their names, so its hash covers theirs: a new font gives the
// style sheet a new name too, and index.html names the new style sheet.
//
// A reference is a quoted name ('qrcode.js', "brindle.wasm", an attribute's
// value, a manifest's "src") or a url() that names a file of the site,
// relative to the file it is in, or from the site's top with a leading /.
// Only those are rewritten: a comment that mentions brindle.css keeps its
// words. Anything that makes a file's name some other way (a name built from
// parts) is not seen, so the build stops when
// - a file that fetches another by itself does not name it (kMustName below),
// - a named file is referred to by nothing but the worker's list,
// - or a reference to a file's name without its hash is left.

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, renameSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';

// Asked for again on every visit (scripts/serve-web): they name the rest.
const kFresh = new Set(['index.html', 'sw.js']);
// Files whose references are read (and rewritten).
const kText = /\.(html|css|js|mjs|json|webmanifest|svg|txt)$/;
// What the hash in a name looks like; scripts/serve-web keeps such a file a
// year.
const kHashed = /\.[0-9a-f]{8}(\.[^./]+)$/;
// Kept beside what they cover, not fetched by the page.
const kStandalone = /(^|\/)LICENSE[^/]*$/;
// Files that another one fetches by itself, which index.html preloads as
// well: the preload alone would keep the file "referred to" while the one
// that fetches it asks for a name that is gone, and the file would come twice.
const kMustName = [
  ['brindle.js', 'brindle.wasm'],
  ['brindle.css', 'fonts/LiberationSans-Regular-Shown.woff2'],
];

function fail(message) {
  console.error(`web/fingerprint.mjs: ${message}`);
  process.exit(1);
}

function filesIn(folder, top = folder) {
  return readdirSync(folder).sort().flatMap((name) => {
    const full = path.join(folder, name);
    if (statSync(full).isDirectory()) return filesIn(full, top);
    return [path.relative(top, full).split(path.sep).join('/')];
  });
}

const kQuoted = /(["'`])([^"'`\s<>(){}\\]+)\1/g;
const kUrl = /url\(\s*([^"'\s()]+)\s*\)/g;

// The references in `text`, the content of the site's `file`, to files of the
// site: where each name is, as written, and the file it names.
function references(text, file, exists) {
  const found = [];
  const add = (value, start) => {
    if (/^([a-z][a-z0-9+.-]*:|\/\/|#)/i.test(value)) return;
    const name = value.replace(/[?#].*$/, '');
    const target = name.startsWith('/') ? path.posix.normalize(name.slice(1))
                                        : path.posix.join(path.posix.dirname(file), name);
    if (target.startsWith('../') || !exists(target)) return;
    found.push({ start, end: start + name.length, name, target });
  };
  for (const match of text.matchAll(kQuoted)) add(match[2], match.index + 1);
  for (const match of text.matchAll(kUrl)) add(match[1], match.index + match[0].indexOf(match[1]));
  return found.sort((a, b) => a.start - b.start);
}

// `name` as written, pointing at the file now called `renamed`: only the last
// part changes, since a file keeps its folder.
function pointedAt(name, renamed) {
  return name.slice(0, name.lastIndexOf('/') + 1) + path.posix.basename(renamed);
}

function rewrite(text, refs, names) {
  let out = '';
  let at = 0;
  for (const ref of refs) {
    if (!names.has(ref.target)) continue;
    out += text.slice(at, ref.start) + pointedAt(ref.name, names.get(ref.target));
    at = ref.end;
  }
  return out + text.slice(at);
}

function hashedName(file, content) {
  const hash = createHash('sha256').update(content).digest('hex').slice(0, 8);
  const ext = path.posix.extname(file);
  return file.slice(0, file.length - ext.length) + '.' + hash + ext;
}

// Checks the site as served: every file but the fresh ones named by its
// content, referred to, and no reference to a name without its hash.
function check(site) {
  const files = filesIn(site).filter((f) => !f.endsWith('.gz'));
  const problems = [];
  const plainOf = new Map();
  for (const file of files) {
    if (kFresh.has(file)) continue;
    if (!kHashed.test(file)) problems.push(`${file} has no hash of its content in its name`);
    else plainOf.set(file, file.replace(kHashed, '$1'));
  }
  const hashedOf = new Map([...plainOf].map(([hashed, plain]) => [plain, hashed]));
  const referredTo = new Map();
  for (const file of files.filter((f) => kText.test(f))) {
    const text = readFileSync(path.join(site, file), 'utf8');
    const exists = (target) => files.includes(target) || hashedOf.has(target);
    for (const ref of references(text, file, exists)) {
      if (hashedOf.has(ref.target)) {
        problems.push(`${file} refers to ${ref.name}, which is ${hashedOf.get(ref.target)} now`);
      } else if (file !== 'sw.js' && ref.target !== file) {
        if (!referredTo.has(ref.target)) referredTo.set(ref.target, new Set());
        referredTo.get(ref.target).add(file);
      }
    }
  }
  for (const file of plainOf.keys()) {
    if (!kStandalone.test(plainOf.get(file)) && !referredTo.has(file)) {
      problems.push(`nothing refers to ${file} (a name made some other way is not rewritten)`);
    }
  }
  for (const [from, to] of kMustName) {
    const fetched = hashedOf.get(to);
    const fetcher = hashedOf.get(from);
    if (!fetched || !fetcher) problems.push(`${from} or ${to} is missing from the site`);
    else if (!referredTo.get(fetched)?.has(fetcher)) problems.push(`${fetcher} does not name ${fetched}`);
  }
  if (problems.length > 0) fail(`${site}:\n  ${problems.join('\n  ')}`);
}

function fingerprint(site) {
  const files = filesIn(site);
  if (files.some((f) => f.endsWith('.gz'))) fail(`${site} has .gz copies already: name the files first`);
  const renamed = files.filter((f) => !kFresh.has(f));
  const exists = (target) => files.includes(target);
  const original = new Map(files.map((f) => [f, readFileSync(path.join(site, f))]));
  const content = new Map(original);
  const refs = new Map(files.filter((f) => kText.test(f)).map((f) => [
    f, references(content.get(f).toString('utf8'), f, exists)]));

  // Leaves first: a file is named once everything it refers to has its name.
  const names = new Map();
  const waiting = new Set(renamed);
  while (waiting.size > 0) {
    const ready = [...waiting].filter((f) => (refs.get(f) ?? []).every(
      (ref) => ref.target === f || !waiting.has(ref.target)));
    if (ready.length === 0) fail(`these files refer to each other in a circle: ${[...waiting].join(', ')}`);
    for (const file of ready) {
      let bytes = content.get(file);
      if (refs.has(file)) bytes = Buffer.from(rewrite(bytes.toString('utf8'), refs.get(file), names));
      content.set(file, bytes);
      names.set(file, hashedName(file, bytes));
      waiting.delete(file);
    }
  }
  for (const file of files.filter((f) => kFresh.has(f) && refs.has(f))) {
    content.set(file, Buffer.from(rewrite(content.get(file).toString('utf8'), refs.get(file), names)));
  }
  for (const file of files) {
    if (!content.get(file).equals(original.get(file))) {
      writeFileSync(path.join(site, file), content.get(file));
    }
    if (names.has(file)) renameSync(path.join(site, file), path.join(site, names.get(file)));
  }
}

const args = process.argv.slice(2);
const checkOnly = args[0] === '--check';
const site = checkOnly ? args[1] : args[0];
if (!site || args.length !== (checkOnly ? 2 : 1)) {
  console.error('usage: node web/fingerprint.mjs [--check] SITE');
  process.exit(2);
}
if (!checkOnly) fingerprint(site);
check(site);
