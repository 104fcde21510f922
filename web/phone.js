// The windows laid out for a phone. Where the classic dialog would have to
// shrink (the viewport is narrower than the main window's template width plus
// the workspace's padding), the root element gets the class "narrow" and each
// window flows in one column on a grid instead of standing at the template's
// rectangles: the same elements, only arranged otherwise. The narrow width is
// brindle.css's phone layout's, which the build checks against the one found
// here (web/prerender.mjs).
//
// The arrangement is read from the layout the view gives every control (its
// template rectangle in el.style.left/top/width/height) and from the labels
// the program reads from it for screen readers (framework/control_names.h),
// which the view gives each list and check box as the ids of their elements
// (data-row, data-column), in three steps:
// - classify: a static that labels a list's row stays beside the list; a
//   list's column heading becomes a caption over that list on every row (the
//   heading itself is left out);
// - contain: a group box or a tab strip holds the controls inside its
//   rectangle: the group box is drawn around them, the tab strip's pages
//   follow it;
// - place: the controls fall into rows, cut apart where nothing spans the gap,
//   first across, then down; columns found that way (a window's left and
//   right halves) are stacked, until what is left is one row. The check box
//   that labels the row of its first list heads the row ("CH1"): the other
//   check boxes of its row go beside it and its lists under it. Anything else
//   takes a line of its own.
//
// This module only sets custom properties (--row, --col, --span; a window's
// --columns and --rows) and data-flow words, and adds the captions (no
// data-id, and aria-hidden: each list's name already says what its caption
// shows); brindle.css uses them on a narrow screen only, so at desktop width
// the windows stand as the view placed them. A window is arranged when it is
// first on view on a narrow screen, and again when which of its controls are
// shown, or what labels them, changes. The picture of the start state that
// index.html brings is arranged already (web/prerender.mjs wrote its
// properties into its rules and its captions into the page) and is left as it
// is: the program's window that takes it over is arranged once it is up,
// which changes nothing and keeps the captions where it shows the same.

// The kinds of element the view makes, each marked by a class of that name.
const kKinds = ['push', 'check', 'group', 'static', 'icon', 'list', 'tabs', 'dialog'];
// The windows' line height (brindle.css), to count the lines a static's
// template rectangle holds: a flowed static keeps room for them, so that a
// result shown later does not push what is under it down.
const kLineHeight = 1.15;
// A list's side label takes this part of the line (1 of 3), the list the rest.
const kLabelShare = 3;

const root = document.documentElement;
let narrow = null;   // the media query of a viewport too narrow for the main window
let narrowFor = 0;   // the main window's width it was made for
// window → {signature, captions: [[caption, heading]]}
const arranged = new WeakMap();

// The picture of the start state that index.html brings keeps each
// element's place in a rule at the end of brindle.css (web/prerender.mjs)
// instead of in its style, which the page's security policy does not allow
// there. The program's window, which takes the picture over, sets in its
// style only what differs (framework/web/web_takeover.js).
let pictured = null;  // data-p → the rule's style

function pictureRule(number) {
  if (pictured === null) {
    pictured = {};
    for (const sheet of document.styleSheets) {
      if (!sheet.href || !/\/brindle(\.[0-9a-f]+)?\.css$/.test(sheet.href)) continue;
      for (const rule of sheet.cssRules) {
        const found = /^\[data-p="(\d+)"\]$/.exec(rule.selectorText || '');
        if (found) pictured[found[1]] = rule.style;
      }
    }
  }
  return pictured[number] || null;
}

// The element's place and font: each property its own, or its rule's.
function placement(el) {
  const rule = el.dataset.p ? pictureRule(el.dataset.p) : null;
  const style = {};
  for (const name of ['left', 'top', 'width', 'height', 'fontSize']) {
    style[name] = el.style[name] || (rule ? rule[name] : '');
  }
  return style;
}

// Sets a custom property of the arrangement, unless the element shows that
// value already (its own, or its picture's rule's): writing it again would
// have the browser style the element again.
function setProperty(el, name, value) {
  const rule = el.dataset.p ? pictureRule(el.dataset.p) : null;
  const shown = el.style.getPropertyValue(name) || (rule ? rule.getPropertyValue(name).trim() : '');
  if (shown !== value) el.style.setProperty(name, value);
}

function setFlow(el, words) {
  const flow = words.join(' ');
  if ((el.dataset.flow || '') === flow) return;
  if (flow) el.dataset.flow = flow;
  else delete el.dataset.flow;
}

// Where the view placed the element: its template rectangle, in pixels.
function rectOf(el) {
  const style = placement(el);
  const left = parseFloat(style.left) || 0;
  const top = parseFloat(style.top) || 0;
  return {
    left,
    top,
    right: left + (parseFloat(style.width) || 0),
    bottom: top + (parseFloat(style.height) || 0),
  };
}

function kindOf(el) {
  return kKinds.find((kind) => el.classList.contains(kind)) || '';
}

function isControl(el) {
  return el.classList.contains('w');
}

function controlsOf(dialog) {
  return [...dialog.children].filter(isControl);
}

// The font size the window's template was measured with, in pixels.
function templateFontSize(dialog) {
  const size = placement(dialog).fontSize;
  const value = parseFloat(size) || 12;
  return /pt$/.test(size) ? value * 4 / 3 : value;
}

// The picture of the start state, until the program's window takes it over:
// it is not told what labels its controls.
function isPicture(dialog) {
  return dialog.closest('[data-prerendered]') !== null;
}

// Which of the window's controls are shown, and what labels them (the ids of
// the elements, as the view tells them): arranged again when it changes.
function signatureOf(dialog) {
  return controlsOf(dialog).map((el) => [el.hidden, el.id, el.dataset.row, el.dataset.column])
    .join(' ');
}

function isContainer(control) {
  return control.kind === 'group' || control.kind === 'tabs';
}

function inside(inner, outer) {
  return inner.left >= outer.left && inner.right <= outer.right &&
         inner.top >= outer.top && inner.bottom <= outer.bottom;
}

function area(rect) {
  return (rect.right - rect.left) * (rect.bottom - rect.top);
}

// The items in runs along one axis: a run ends where no item spans the gap.
function runs(items, start, end) {
  const sorted = items.slice().sort((a, b) => a.rect[start] - b.rect[start]);
  const out = [];
  let reach = -Infinity;
  for (const item of sorted) {
    if (out.length > 0 && item.rect[start] < reach) out[out.length - 1].push(item);
    else out.push([item]);
    reach = Math.max(reach, item.rect[end]);
  }
  return out;
}

// The controls' rows, top to bottom; columns side by side come one after
// the other. Each row is ordered left to right.
function rowsOf(items) {
  if (items.length === 0) return [];
  const across = runs(items, 'top', 'bottom');
  if (across.length > 1) return across.flatMap(rowsOf);
  const down = runs(items, 'left', 'right');
  const columns = down.some((run) => run.length > 1);
  if (down.length > 1 && columns) return down.flatMap(rowsOf);
  return [down.flat()];
}

function greatestCommonDivisor(a, b) {
  return b === 0 ? a : greatestCommonDivisor(b, a % b);
}

// What the view tells labels each shown control, among the shown ones: the
// static beside a list that labels it, the check box that labels its row, the
// static that heads a list's column.
function classify(controls) {
  const byId = new Map(controls.filter((c) => c.el.id).map((c) => [c.el.id, c]));
  const labelOf = new Map();
  const rowOf = new Map();
  const headingOf = new Map();
  for (const control of controls) {
    const row = byId.get(control.el.dataset.row);
    const heading = byId.get(control.el.dataset.column);
    if (row) (row.kind === 'static' ? labelOf : rowOf).set(control, row);
    if (heading) headingOf.set(control, heading);
  }
  return { labelOf, rowOf, headingOf, labels: new Set(labelOf.values()),
           headings: new Set(headingOf.values()) };
}

// What each group box and tab strip holds (the smallest one around each
// control), and the controls no box or strip holds.
function contain(controls) {
  const contents = new Map();
  const top = [];
  for (const control of controls) {
    let owner = null;
    for (const other of controls) {
      if (other === control || !isContainer(other) || !inside(control.rect, other.rect)) continue;
      if (isContainer(control) && inside(other.rect, control.rect)) continue;
      if (!owner || area(other.rect) < area(owner.rect)) owner = other;
    }
    if (!owner) {
      top.push(control);
      continue;
    }
    if (!contents.has(owner)) contents.set(owner, []);
    contents.get(owner).push(control);
  }
  return { contents, top };
}

// The window's grid as the controls are placed on it: its rows (`tracks`, a
// line for controls or a space named in brindle.css) and where each element
// goes, as [element, row, from, to, of]: columns from..to of `of`.
class Grid {
  constructor(dialog, roles, contents, state) {
    this.dialog = dialog;
    this.roles = roles;
    this.contents = contents;
    this.state = state;
    this.tracks = [];
    this.places = [];
    this.spaceBefore = false;  // the next line starts a new row of the template
    this.inGroup = 0;
    // Each control's flow words; a column's heading is left out.
    this.flows = new Map(controlsOf(dialog).map((el) => [el, []]));
    for (const heading of roles.headings) this.flows.get(heading.el).push('spare');
    // The captions made before (or that the picture brought) are made use of
    // again, in order; those left over go at the end.
    this.spareCaptions = [...dialog.children].filter((el) => el.classList.contains('flow-caption'));
    state.captions = [];
  }

  open() {
    if (this.spaceBefore) this.tracks.push('var(--flow-break)');
    this.spaceBefore = false;
  }

  line() {
    this.open();
    this.tracks.push('auto');
    return this.tracks.length;
  }

  space(name) {
    this.open();
    this.tracks.push('var(--flow-' + name + ')');
    return this.tracks.length;
  }

  put(control, row, from, to, of, word) {
    const words = this.flows.get(control.el);
    if (word) words.push(word);
    if (this.inGroup > 0) words.push('inset');
    if (control.kind === 'static') {
      const lines = (control.rect.bottom - control.rect.top) /
                    (templateFontSize(this.dialog) * kLineHeight);
      setProperty(control.el, '--lines', String(Math.max(1, Math.floor(lines))));
    }
    this.places.push([control.el, row, from, to, of]);
  }

  caption(heading, row, from, to, of) {
    let el = this.spareCaptions.shift();
    if (!el) {
      el = document.createElement('span');
      el.className = 'flow-caption';
      el.setAttribute('aria-hidden', 'true');
      this.dialog.append(el);
    }
    if (el.textContent !== heading.el.textContent) el.textContent = heading.el.textContent;
    setFlow(el, this.inGroup > 0 ? ['inset'] : []);
    this.state.captions.push([el, heading.el]);
    this.places.push([el, row, from, to, of]);
  }

  block(items) {
    let started = false;
    for (const row of rowsOf(items)) {
      const before = this.tracks.length;
      this.spaceBefore = started;
      let run = [];
      for (const control of row) {
        if (!isContainer(control)) {
          run.push(control);
          continue;
        }
        if (run.length > 0) this.controlLines(run);
        run = [];
        this.containerLines(control);
      }
      if (run.length > 0) this.controlLines(run);
      if (this.tracks.length > before) started = true;
      this.spaceBefore = false;
    }
  }

  containerLines(container) {
    const held = this.contents.get(container) || [];
    if (container.kind === 'tabs') {
      this.put(container, this.line(), 0, 1, 1);
      this.block(held);
      return;
    }
    const first = this.space('legend');
    this.inGroup += 1;
    this.block(held);
    this.inGroup -= 1;
    const last = this.space('end');
    this.places.push([container.el, first + ' / ' + (last + 1), 0, 1, 1]);
  }

  controlLines(row) {
    const { labelOf, rowOf, headingOf, labels, headings } = this.roles;
    const lists = row.filter((c) => c.kind === 'list');
    const checks = row.filter((c) => c.kind === 'check');
    const placed = new Set();
    if (lists.length > 0) {
      const plain = lists.filter((list) => !labelOf.has(list));
      const leader = checks.find((check) => rowOf.get(lists[0]) === check);
      if (leader) {
        const beside = checks.filter((check) => rowOf.get(check) === leader);
        const of = Math.max(plain.length, beside.length + 1);
        const heads = this.line();
        this.put(leader, heads, 0, of - beside.length, of, 'heading');
        beside.forEach((check, i) => {
          const at = of - beside.length + i;
          this.put(check, heads, at, at + 1, of);
        });
        placed.add(leader);
        for (const check of beside) placed.add(check);
      }
      for (const list of lists) {
        if (!labelOf.has(list)) continue;
        const at = this.line();
        this.put(labelOf.get(list), at, 0, 1, kLabelShare);
        this.put(list, at, 1, kLabelShare, kLabelShare);
        placed.add(list);
      }
      if (plain.length > 0) {
        if (plain.some((list) => headingOf.has(list))) {
          const captions = this.line();
          plain.forEach((list, i) => {
            if (headingOf.has(list)) this.caption(headingOf.get(list), captions, i, i + 1, plain.length);
          });
        }
        const fields = this.line();
        plain.forEach((list, i) => {
          this.put(list, fields, i, i + 1, plain.length);
          placed.add(list);
        });
      }
    }
    for (const control of row) {
      if (placed.has(control) || labels.has(control) || headings.has(control)) continue;
      this.put(control, this.line(), 0, 1, 1);
    }
  }

  // The places as custom properties, on as many columns as every line's
  // parts need: their least common multiple.
  write() {
    const columns = this.places.reduce(
      (common, place) => common * place[4] / greatestCommonDivisor(common, place[4]), 1);
    for (const [el, row, from, to, of] of this.places) {
      const scale = columns / of;
      setProperty(el, '--row', String(row));
      setProperty(el, '--col', String(from * scale + 1));
      setProperty(el, '--span', String((to - from) * scale));
    }
    setProperty(this.dialog, '--columns', String(columns));
    setProperty(this.dialog, '--rows', this.tracks.join(' ') || 'none');
    this.flows.forEach((words, el) => setFlow(el, words));
    for (const el of this.spareCaptions) el.remove();
  }
}

// The window on the grid: what each shown control is to the arrangement,
// what holds it, and its place.
function arrange(dialog, state) {
  const controls = controlsOf(dialog).filter((el) => !el.hidden)
    .map((el) => ({ el, kind: kindOf(el), rect: rectOf(el) }));
  const roles = classify(controls);
  const { contents, top } = contain(controls);
  const grid = new Grid(dialog, roles, contents, state);
  grid.block(top);
  grid.write();
}

// Every window on view, arranged if it is new or shows other controls; the
// captions follow their headings' texts.
function arrangeAll() {
  for (const dialog of document.querySelectorAll('.dialog')) {
    if (dialog.hidden || isPicture(dialog)) continue;
    let state = arranged.get(dialog);
    const signature = signatureOf(dialog);
    if (!state) {
      state = { signature: null, captions: [] };
      arranged.set(dialog, state);
    }
    if (state.signature !== signature) {
      arrange(dialog, state);
      state.signature = signature;
    }
    for (const [caption, heading] of state.captions) {
      if (caption.textContent !== heading.textContent) caption.textContent = heading.textContent;
    }
  }
}

function apply() {
  const matches = narrow !== null && narrow.matches;
  root.classList.toggle('narrow', matches);
  if (matches) arrangeAll();
}

// Narrow is where the view would shrink the main window to fit.
function watch(main) {
  const width = parseFloat(placement(main).width) || 0;
  if (width === narrowFor) return;
  const workspace = getComputedStyle(document.getElementById('workspace'));
  const margin = parseFloat(workspace.paddingLeft) + parseFloat(workspace.paddingRight);
  if (narrow) narrow.removeEventListener('change', apply);
  narrow = window.matchMedia('(width < ' + (width + margin) + 'px)');
  narrowFor = width;
  narrow.addEventListener('change', apply);
}

// Called whenever the program waits for the user (the windows stay as they
// are until then), and for the picture of the start state before it runs.
export function settled() {
  const main = document.querySelector('.dialog.main');
  if (main && placement(main).width) watch(main);
  apply();
}
