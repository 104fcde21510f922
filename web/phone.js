// The windows laid out for a phone. Where the classic dialog would have to
// shrink (the viewport is narrower than the main window's template width plus
// the workspace's padding), the root element gets the class "narrow" and each
// window flows in one column on a grid instead of standing at the template's
// rectangles: the same elements, only arranged otherwise. The narrow width is
// brindle.css's phone layout's, which the build checks against the one found
// here (web/prerender.mjs).
//
// The arrangement is read from the layout the view gives every control (its
// template rectangle in el.style.left/top/width/height), by the rules the
// window layer names controls by (framework/control_names.cpp):
// - the controls fall into rows: cut apart where nothing spans the gap, first
//   across, then down; columns found that way (a window's left and right
//   halves) are stacked, until what is left is one row;
// - a group box or a tab strip holds the controls inside its rectangle: the
//   group box is drawn around them, the tab strip's pages follow it;
// - a left-aligned static on a list's row and left of it labels the list and
//   stays beside it; otherwise the nearest centred static above the list, over
//   its middle, heads its column, and its text becomes a caption over that
//   list on every row (the heading itself is left out);
// - a check box on a row and left of its lists heads the row ("CH1"): the
//   row's other check boxes go beside it and its lists under it;
// - anything else takes a line of its own.
//
// This file only sets custom properties (--row, --col, --span; a window's
// --columns and --rows) and data-flow words, and adds the captions (no
// data-id, and aria-hidden: each list's name already says what its caption
// shows); brindle.css uses them on a narrow screen only, so at desktop width
// the windows stand as the view placed them. A window is arranged when it is
// first on view on a narrow screen, and again when which of its controls are
// shown changes. The picture of the start state that index.html brings is
// arranged already (web/prerender.mjs wrote its properties into its rules and
// its captions into the page): arranging it again changes nothing and keeps
// its captions, and so does arranging any window that shows the same.
'use strict';

var BrindlePhone = (function () {
  // The kinds of element the view makes, each marked by a class of that name.
  var kKinds = ['push', 'check', 'group', 'static', 'icon', 'list', 'tabs', 'dialog'];
  // The windows' line height (brindle.css), to count the lines a static's
  // template rectangle holds: a flowed static keeps room for them, so that a
  // result shown later does not push what is under it down.
  var kLineHeight = 1.15;
  // A list's side label takes this part of the line (1 of 3), the list the rest.
  var kLabelShare = 3;

  var root = document.documentElement;
  var narrow = null;         // the media query of a viewport too narrow for the main window
  var narrowFor = 0;         // the main window's width it was made for
  // window → {signature, captions: [[caption, heading]], pictured}
  var arranged = new WeakMap();

  // The picture of the start state that index.html brings keeps each
  // element's place in a rule at the end of brindle.css (web/prerender.mjs)
  // instead of in its style, which the page's security policy does not allow
  // there.
  // The program's window, which takes the picture over, sets in its style
  // only what differs (web_view.js).
  var pictured = null;  // data-p → the rule's style
  // The element's place and font: each property its own, or its rule's.
  function placement(el) {
    var rule = el.dataset.p ? pictureRule(el.dataset.p) : null;
    var style = {};
    ['left', 'top', 'width', 'height', 'fontSize'].forEach(function (name) {
      style[name] = el.style[name] || (rule ? rule[name] : '');
    });
    return style;
  }
  // Sets a custom property of the arrangement, unless the element shows that
  // value already (its own, or its picture's rule's): writing it again would
  // have the browser style the element again.
  function setProperty(el, name, value) {
    var rule = el.dataset.p ? pictureRule(el.dataset.p) : null;
    var shown = el.style.getPropertyValue(name) || (rule ? rule.getPropertyValue(name).trim() : '');
    if (shown !== value) el.style.setProperty(name, value);
  }
  function setFlow(el, words) {
    var flow = words.join(' ');
    if ((el.dataset.flow || '') === flow) return;
    if (flow) el.dataset.flow = flow;
    else delete el.dataset.flow;
  }

  function pictureRule(number) {
    if (pictured === null) {
      pictured = {};
      Array.prototype.forEach.call(document.styleSheets, function (sheet) {
        if (!sheet.href || !/\/brindle(\.[0-9a-f]+)?\.css$/.test(sheet.href)) return;
        Array.prototype.forEach.call(sheet.cssRules, function (rule) {
          var number = /^\[data-p="(\d+)"\]$/.exec(rule.selectorText || '');
          if (number) pictured[number[1]] = rule.style;
        });
      });
    }
    return pictured[number] || null;
  }

  // Where the view placed the element: its template rectangle, in pixels.
  function rectOf(el) {
    var style = placement(el);
    var left = parseFloat(style.left) || 0;
    var top = parseFloat(style.top) || 0;
    return {
      left: left,
      top: top,
      right: left + (parseFloat(style.width) || 0),
      bottom: top + (parseFloat(style.height) || 0),
    };
  }

  function kindOf(el) {
    for (var i = 0; i < kKinds.length; ++i) {
      if (el.classList.contains(kKinds[i])) return kKinds[i];
    }
    return '';
  }

  function isControl(el) {
    return el.classList.contains('w');
  }

  // What the arrangement of a window reads of it: its controls' kinds, places,
  // whether each is shown and has text, and the template's font size.
  function inputsOf(dialog) {
    var inputs = [templateFontSize(dialog)];
    for (var el = dialog.firstElementChild; el; el = el.nextElementSibling) {
      if (!isControl(el)) continue;
      var rect = rectOf(el);
      inputs.push(kindOf(el), el.hidden, el.textContent.trim() !== '',
                  rect.left, rect.top, rect.right, rect.bottom);
    }
    return inputs.join(' ');
  }

  // The program takes the picture of the start state over as its window
  // (web_view.js) once it runs, with the picture's arrangement; the window is
  // arranged again only if it differs from the picture in what the
  // arrangement reads, after the actions a shared link replayed, say.
  function isPicture(dialog) {
    return dialog.closest('[data-prerendered]') !== null;
  }

  // Which of the window's controls are shown: arranged again when it changes.
  function signatureOf(dialog) {
    var signature = '';
    for (var el = dialog.firstElementChild; el; el = el.nextElementSibling) {
      if (isControl(el)) signature += el.hidden ? '0' : '1';
    }
    return signature;
  }

  function hasText(control) {
    return control.el.textContent.trim() !== '';
  }

  function isSideLabel(control) {
    return control.kind === 'static' && !control.el.classList.contains('centred') && hasText(control);
  }

  function isColumnHeading(control) {
    return control.kind === 'static' && control.el.classList.contains('centred') && hasText(control);
  }

  function isContainer(control) {
    return control.kind === 'group' || control.kind === 'tabs';
  }

  // On the control's row and to its left: the label's middle lies within the
  // control's height.
  function beginsRowOf(label, shown) {
    var middle = (label.top + label.bottom) / 2;
    return label.right <= shown.left && middle >= shown.top && middle < shown.bottom;
  }

  // Above the control and over it: each one's middle lies within the other's
  // width, so a heading heads its own column and not a wide list below it.
  function headsColumnOf(heading, shown) {
    var headingMiddle = (heading.left + heading.right) / 2;
    var shownMiddle = (shown.left + shown.right) / 2;
    return heading.bottom <= shown.top && headingMiddle >= shown.left &&
           headingMiddle < shown.right && shownMiddle >= heading.left && shownMiddle < heading.right;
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
    var sorted = items.slice().sort(function (a, b) { return a.rect[start] - b.rect[start]; });
    var out = [];
    var reach = -Infinity;
    sorted.forEach(function (item) {
      if (out.length > 0 && item.rect[start] < reach) {
        out[out.length - 1].push(item);
      } else {
        out.push([item]);
      }
      reach = Math.max(reach, item.rect[end]);
    });
    return out;
  }

  // The controls' rows, top to bottom; columns side by side come one after
  // the other. Each row is ordered left to right.
  function rowsOf(items) {
    if (items.length === 0) return [];
    var across = runs(items, 'top', 'bottom');
    if (across.length > 1) return [].concat.apply([], across.map(rowsOf));
    var down = runs(items, 'left', 'right');
    var columns = down.some(function (run) { return run.length > 1; });
    if (down.length > 1 && columns) return [].concat.apply([], down.map(rowsOf));
    return [[].concat.apply([], down)];
  }

  function greatestCommonDivisor(a, b) {
    return b === 0 ? a : greatestCommonDivisor(b, a % b);
  }

  // The font size the window's template was measured with, in pixels.
  function templateFontSize(dialog) {
    var size = placement(dialog).fontSize;
    var value = parseFloat(size) || 12;
    return /pt$/.test(size) ? value * 4 / 3 : value;
  }

  function arrange(dialog, state) {
    // The captions made before (or that the picture brought) are made use of
    // again, in order; those left over go at the end.
    var spareCaptions = Array.prototype.filter.call(dialog.children, function (el) {
      return el.classList.contains('flow-caption');
    });
    state.captions = [];

    var all = Array.prototype.filter.call(dialog.children, isControl);
    var flows = new Map(all.map(function (el) { return [el, []]; }));
    var controls = all.filter(function (el) { return !el.hidden; }).map(function (el) {
      return {el: el, kind: kindOf(el), rect: rectOf(el)};
    });

    // What labels each list, and which statics are column headings.
    var labelOf = new Map();
    var headingOf = new Map();
    controls.forEach(function (list) {
      if (list.kind !== 'list') return;
      var label = null;
      var heading = null;
      controls.forEach(function (other) {
        if (other === list) return;
        if (isSideLabel(other) && beginsRowOf(other.rect, list.rect) &&
            (!label || other.rect.right > label.rect.right)) {
          label = other;
        }
        if (isColumnHeading(other) && headsColumnOf(other.rect, list.rect) &&
            (!heading || other.rect.bottom > heading.rect.bottom)) {
          heading = other;
        }
      });
      if (label) labelOf.set(list, label);
      else if (heading) headingOf.set(list, heading);
    });
    var labels = new Set(labelOf.values());
    var headings = new Set(headingOf.values());
    headings.forEach(function (heading) { flows.get(heading.el).push('spare'); });

    // What each group box and tab strip holds: the smallest one around it.
    var contents = new Map();
    var top = [];
    controls.forEach(function (control) {
      var owner = null;
      controls.forEach(function (other) {
        if (other === control || !isContainer(other) || !inside(control.rect, other.rect)) return;
        if (isContainer(control) && inside(other.rect, control.rect)) return;
        if (!owner || area(other.rect) < area(owner.rect)) owner = other;
      });
      if (!owner) {
        top.push(control);
        return;
      }
      if (!contents.has(owner)) contents.set(owner, []);
      contents.get(owner).push(control);
    });

    // The grid's rows: a line for controls, or a space named in brindle.css.
    var tracks = [];
    var spaceBefore = false;  // the next line starts a new row of the template
    var inGroup = 0;
    var places = [];          // [element, row, from, to, of]: columns from..to of `of`

    function open() {
      if (spaceBefore) tracks.push('var(--flow-break)');
      spaceBefore = false;
    }
    function line() {
      open();
      tracks.push('auto');
      return tracks.length;
    }
    function space(name) {
      open();
      tracks.push('var(--flow-' + name + ')');
      return tracks.length;
    }
    function put(control, row, from, to, of, word) {
      var words = flows.get(control.el);
      if (word) words.push(word);
      if (inGroup > 0) words.push('inset');
      if (control.kind === 'static') {
        var lines = (control.rect.bottom - control.rect.top) / (templateFontSize(dialog) * kLineHeight);
        setProperty(control.el, '--lines', String(Math.max(1, Math.floor(lines))));
      }
      places.push([control.el, row, from, to, of]);
    }
    function caption(heading, row, from, to, of) {
      var el = spareCaptions.shift();
      if (!el) {
        el = document.createElement('span');
        el.className = 'flow-caption';
        el.setAttribute('aria-hidden', 'true');
        dialog.append(el);
      }
      if (el.textContent !== heading.el.textContent) el.textContent = heading.el.textContent;
      setFlow(el, inGroup > 0 ? ['inset'] : []);
      state.captions.push([el, heading.el]);
      places.push([el, row, from, to, of]);
    }

    function block(items) {
      var started = false;
      rowsOf(items).forEach(function (row) {
        var before = tracks.length;
        spaceBefore = started;
        var run = [];
        row.forEach(function (control) {
          if (!isContainer(control)) {
            run.push(control);
            return;
          }
          if (run.length > 0) controlLines(run);
          run = [];
          containerLines(control);
        });
        if (run.length > 0) controlLines(run);
        if (tracks.length > before) started = true;
        spaceBefore = false;
      });
    }

    function containerLines(container) {
      var held = contents.get(container) || [];
      if (container.kind === 'tabs') {
        put(container, line(), 0, 1, 1);
        block(held);
        return;
      }
      var first = space('legend');
      inGroup += 1;
      block(held);
      inGroup -= 1;
      var last = space('end');
      places.push([container.el, first + ' / ' + (last + 1), 0, 1, 1]);
    }

    function controlLines(row) {
      var lists = row.filter(function (c) { return c.kind === 'list'; });
      var checks = row.filter(function (c) { return c.kind === 'check'; });
      var placed = new Set();
      if (lists.length > 0) {
        var plain = lists.filter(function (list) { return !labelOf.has(list); });
        var leader = checks.find(function (check) { return beginsRowOf(check.rect, lists[0].rect); });
        if (leader) {
          var beside = checks.filter(function (check) { return check !== leader; });
          var of = Math.max(plain.length, beside.length + 1);
          var heads = line();
          put(leader, heads, 0, of - beside.length, of, 'heading');
          beside.forEach(function (check, i) {
            var at = of - beside.length + i;
            put(check, heads, at, at + 1, of);
          });
          checks.forEach(function (check) { placed.add(check); });
        }
        lists.forEach(function (list) {
          if (!labelOf.has(list)) return;
          var at = line();
          put(labelOf.get(list), at, 0, 1, kLabelShare);
          put(list, at, 1, kLabelShare, kLabelShare);
          placed.add(list);
        });
        if (plain.length > 0) {
          if (plain.some(function (list) { return headingOf.has(list); })) {
            var captions = line();
            plain.forEach(function (list, i) {
              if (headingOf.has(list)) caption(headingOf.get(list), captions, i, i + 1, plain.length);
            });
          }
          var fields = line();
          plain.forEach(function (list, i) {
            put(list, fields, i, i + 1, plain.length);
            placed.add(list);
          });
        }
      }
      row.forEach(function (control) {
        if (placed.has(control) || labels.has(control) || headings.has(control)) return;
        put(control, line(), 0, 1, 1);
      });
    }

    block(top);

    // Columns enough for every line's parts: the least common multiple.
    var columns = places.reduce(function (common, place) {
      return common * place[4] / greatestCommonDivisor(common, place[4]);
    }, 1);
    places.forEach(function (place) {
      var el = place[0];
      var scale = columns / place[4];
      setProperty(el, '--row', String(place[1]));
      setProperty(el, '--col', String(place[2] * scale + 1));
      setProperty(el, '--span', String((place[3] - place[2]) * scale));
    });
    setProperty(dialog, '--columns', String(columns));
    setProperty(dialog, '--rows', tracks.join(' ') || 'none');
    flows.forEach(function (words, el) { setFlow(el, words); });
    spareCaptions.forEach(function (el) { el.remove(); });
  }

  // Every window on view, arranged if it is new or shows other controls; the
  // captions follow their headings' texts.
  function arrangeAll() {
    document.querySelectorAll('.dialog').forEach(function (dialog) {
      if (dialog.hidden) return;
      var state = arranged.get(dialog);
      var signature = signatureOf(dialog);
      if (!state) {
        state = {signature: null, captions: [], pictured: null};
        arranged.set(dialog, state);
      }
      if (state.pictured !== null && !isPicture(dialog)) {
        if (state.pictured !== inputsOf(dialog)) state.signature = null;
        state.pictured = null;
      }
      if (state.signature !== signature) {
        arrange(dialog, state);
        state.signature = signature;
        if (isPicture(dialog)) state.pictured = inputsOf(dialog);
      }
      state.captions.forEach(function (pair) {
        if (pair[0].textContent !== pair[1].textContent) pair[0].textContent = pair[1].textContent;
      });
    });
  }

  function apply() {
    var matches = narrow !== null && narrow.matches;
    root.classList.toggle('narrow', matches);
    if (matches) arrangeAll();
  }

  // Narrow is where the view would shrink the main window to fit.
  function watch(main) {
    var width = parseFloat(placement(main).width) || 0;
    if (width === narrowFor) return;
    var workspace = getComputedStyle(document.getElementById('workspace'));
    var margin = parseFloat(workspace.paddingLeft) + parseFloat(workspace.paddingRight);
    if (narrow) narrow.removeEventListener('change', apply);
    narrow = window.matchMedia('(width < ' + (width + margin) + 'px)');
    narrowFor = width;
    narrow.addEventListener('change', apply);
  }

  // The view calls this whenever the program waits for the user: the windows
  // stay as they are until then.
  function settled() {
    var main = document.querySelector('.dialog.main');
    if (main && placement(main).width) watch(main);
    apply();
  }

  settled();
  return {settled: settled};
})();
