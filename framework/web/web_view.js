// The view of the web backend (web_backend.cpp): it makes and changes the HTML
// elements that show the layer's windows and queues what the user does for
// the backend to perform. It decides nothing about the program: every text,
// entry, rectangle and state comes from the backend.
//
// The page hands it, as options of the module:
// - container: the element the main window (the first top-level dialog) goes
//   in, in place of whatever it holds; without one, the document's body.
//   Modal boxes, message boxes and context menus open over the whole page,
//   and while a modal box is open nothing else on the page takes input.
//   The container may hold a copy of the main window as this view made it
//   (its element marked data-prerendered), which the main window takes over
//   (web_takeover.js): until the window first waits for the user, the view
//   takes no input, lets the browser run between the steps of the program's
//   start-up and holds its changes to the page (later()).
// - onWindowCommands(commands): called with the main window's window-menu
//   commands, [{text, choose}], whenever they change, and with none once the
//   window has gone; choose() performs one as the window's context menu does.
// - onSettled(): called whenever the program has done what it was asked and
//   waits for the user: the windows stay as they are until the next event, so
//   the page may arrange them in a layout of its own.
// - zoomToFit: false when the page lays out itself a window too wide for the
//   viewport; otherwise the view zooms the windows to fit (--s, brindle.css).
//
// Element contract (the browser tests and outside tools read the page by it):
// each control is one element with data-id="<control number>"; lists are
// <select>, check boxes <input type=checkbox> inside a <label>, push buttons
// <button>, the tab strip a role=tablist of role=tab buttons, the group box a
// <fieldset> with its <legend>, each page a role=tabpanel with its template
// number; hidden windows carry the hidden attribute, disabled controls the
// disabled attribute. A list or check box whose row or column the layout
// labels (framework/control_names.h) names the label's element in data-row
// and data-column, by its id: "w" and the label's handle.

mergeInto(LibraryManager.library, {
  $BrindleView__deps: ['$BrindleTakeover'],
  $BrindleView: {
    windows: [],       // by handle: {el, control, kind, tabs?, frame}
    queue: [],
    waiter: null,
    main: 0,           // the handle of the main window
    modals: [],        // handles of the open modal boxes, innermost last
    kinds: ['dialog', 'push', 'check', 'group', 'static', 'icon', 'list', 'tabs'],
    events: {select: 1, click: 2, tab: 3, close: 4, enter: 5, escape: 6, command: 7, messageOk: 8},
    inertOutside: null,  // what a modal box made inert, to give back when it closes

    push: function(kind, handle, value) {
      if (BrindleTakeover.copy) return;  // see the top
      var event = [kind, handle, value || 0];
      var waiter = BrindleView.waiter;
      if (waiter) {
        BrindleView.waiter = null;
        waiter(event);
      } else {
        BrindleView.queue.push(event);
      }
    },
    take: function(receive) {
      if (BrindleView.queue.length > 0) {
        receive(BrindleView.queue.shift());
      } else {
        BrindleView.waiter = receive;
      }
    },

    place: function(el, x, y, width, height) {
      BrindleView.setStyle(el, 'left', x + 'px');
      BrindleView.setStyle(el, 'top', y + 'px');
      BrindleView.setStyle(el, 'width', width + 'px');
      BrindleView.setStyle(el, 'height', height + 'px');
    },
    // The value of a style property (named as CSSOM names it) the element
    // shows: its own, or, on an element of a copy of the window (see the top),
    // its style sheet rule's. A value that is the same stays where it is,
    // since writing it again would have the browser style the element again.
    styleOf: function(el, name) {
      if (el.style[name]) return el.style[name];
      var rule = BrindleTakeover.ruleOf(el);
      return rule ? rule[name] : '';
    },
    setStyle: function(el, name, value) {
      if (BrindleView.styleOf(el, name) !== value) el.style[name] = value;
    },
    // An attribute set, or removed for an empty value, unless the element has
    // it so already: a new value has the browser style the element again.
    setAttribute: function(el, name, value) {
      if (!value) el.removeAttribute(name);
      else if (el.getAttribute(name) !== value) el.setAttribute(name, value);
    },
    // The whole window narrows with the viewport: the windows are zoomed by
    // --s (brindle.css), so text and lines are drawn at their final size and
    // stay crisp.
    rescale: function() {
      var main = BrindleView.windows[BrindleView.main];
      if (!main || Module['zoomToFit'] === false) return;
      var width = parseFloat(BrindleView.styleOf(main.el, 'width')) || 1;
      var scale = String(Math.max(Math.min(1, BrindleView.room / width), 0.3));
      // A new value of the root's property is a style update of every element.
      if (scale === BrindleView.scale) return;
      BrindleView.scale = scale;
      document.documentElement.style.setProperty('--s', scale);
    },
    scale: '1',  // --s as brindle.css starts it
    // The viewport's width less the workspace's padding, read again on every
    // resize only: where a page has a viewport (a phone's), innerWidth lays the
    // page out before it answers, which while the program builds its window
    // would be once for every change of the window's size.
    room: 0,
    measureRoom: function() {
      BrindleView.room = window.innerWidth - 16;
    },

    dialogFont: function(el, family, pointSize) {
      BrindleView.setStyle(el, 'fontSize', pointSize + 'pt');
      BrindleView.setStyle(el, 'fontFamily', '"' + family + '", var(--hangul)');
    },

    // A change to the page, made now or, while a copy of the window is taken
    // over, held until the window first waits (see the top).
    later: function(change) {
      if (!BrindleTakeover.hold(change)) change();
    },
    // The strip's tabs in its element, unless they are there already.
    showTabs: function(entry) {
      var shown = entry.el.children;
      if (shown.length !== entry.tabs.length ||
          entry.tabs.some(function(tab, i) { return shown[i] !== tab; })) {
        entry.el.replaceChildren.apply(entry.el, entry.tabs);
      }
    },

    topLevel: function(handle, family, pointSize, copy) {
      var el = copy || document.createElement('div');
      el.classList.add('dialog');
      BrindleView.dialogFont(el, family, pointSize);
      el.addEventListener('keydown', function(e) {
        if (e.defaultPrevented) return;
        var onButton = e.target instanceof HTMLButtonElement;
        if (e.key === 'Enter' && !onButton) {
          e.preventDefault();
          BrindleView.push(BrindleView.events.enter, handle);
        } else if (e.key === 'Escape') {
          e.preventDefault();
          BrindleView.push(BrindleView.events.escape, handle);
        }
      });
      return el;
    },
    mainWindow: function(handle, el) {
      BrindleView.main = handle;
      el.classList.add('main');
      // Read while the page is as it was last laid out, before the window
      // comes into it.
      BrindleView.measureRoom();
      var container = Module['container'];
      if (container) {
        if (container.firstChild !== el || container.childNodes.length !== 1) {
          container.replaceChildren(el);
        }
      } else {
        document.body.append(el);
      }
      el.addEventListener('contextmenu', function(e) {
        var commands = BrindleView.windows[handle].commands;
        if (!commands || commands.length === 0) return;
        e.preventDefault();
        BrindleView.showMenu(handle, e.clientX, e.clientY);
      });
      // Once for every main window the program makes.
      if (!BrindleView.resizing) {
        BrindleView.resizing = true;
        window.addEventListener('resize', function() {
          BrindleView.measureRoom();
          BrindleView.rescale();
        });
      }
    },
    resizing: false,

    modalBox: function(handle, el, caption) {
      var backdrop = document.createElement('div');
      backdrop.className = 'backdrop';
      backdrop.hidden = true;
      var box = document.createElement('div');
      box.className = 'box';
      box.setAttribute('role', 'dialog');
      box.setAttribute('aria-modal', 'true');
      var bar = document.createElement('div');
      bar.className = 'caption';
      var title = document.createElement('span');
      title.id = 'caption-' + handle;
      box.setAttribute('aria-labelledby', title.id);
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'close-box';
      close.setAttribute('aria-label', 'Close');
      close.textContent = '\u00d7';
      close.addEventListener('click', function() {
        BrindleView.push(BrindleView.events.close, handle);
      });
      bar.append(title, close);
      box.append(bar, el);
      backdrop.append(box);
      document.body.append(backdrop);
      return {frame: backdrop, title: title};
    },

    setModal: function(handle, open) {
      var list = BrindleView.modals;
      var at = list.indexOf(handle);
      if (open && at < 0) list.push(handle);
      if (!open && at >= 0) list.splice(at, 1);
      BrindleView.holdPage(list.length > 0);
      if (open) {
        var entry = BrindleView.windows[handle];
        BrindleView.restoreFocus = document.activeElement;
        var first = entry.el.querySelector('button.default:not([disabled]):not([hidden])') ||
                    entry.el.querySelector('button:not([disabled]), select:not([disabled])');
        if (first) first.focus();
      } else if (list.length === 0 && BrindleView.restoreFocus &&
                 BrindleView.restoreFocus.isConnected) {
        BrindleView.restoreFocus.focus();
      }
    },

    // While a modal box is open, everything else on the page is inert.
    holdPage: function(held) {
      if (held && !BrindleView.inertOutside) {
        BrindleView.inertOutside = Array.prototype.filter.call(document.body.children, function(el) {
          return !el.classList.contains('backdrop') && !el.inert;
        });
        BrindleView.inertOutside.forEach(function(el) { el.inert = true; });
      } else if (!held && BrindleView.inertOutside) {
        BrindleView.inertOutside.forEach(function(el) { el.inert = false; });
        BrindleView.inertOutside = null;
      }
    },

    // The page shows the main window's commands where it likes (see the top).
    offerCommands: function(handle, commands) {
      var offer = Module['onWindowCommands'];
      if (!offer) return;
      offer(commands.map(function(command) {
        return {
          text: command.text,
          choose: function() { BrindleView.push(BrindleView.events.command, handle, command.id); },
        };
      }));
    },

    showMenu: function(handle, x, y) {
      BrindleView.hideMenu();
      var menu = document.createElement('div');
      menu.className = 'menu';
      menu.setAttribute('role', 'menu');
      BrindleView.windows[handle].commands.forEach(function(command) {
        var item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', 'menuitem');
        item.textContent = command.text;
        item.addEventListener('click', function() {
          BrindleView.hideMenu();
          BrindleView.push(BrindleView.events.command, handle, command.id);
        });
        menu.append(item);
      });
      menu.addEventListener('keydown', function(e) {
        if (e.key === 'Escape') {
          e.preventDefault();
          e.stopPropagation();
          BrindleView.hideMenu();
        }
      });
      document.body.append(menu);
      var width = menu.offsetWidth, height = menu.offsetHeight;
      menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
      BrindleView.menu = menu;
      menu.querySelector('button').focus();
      setTimeout(function() {
        document.addEventListener('pointerdown', BrindleView.outsideMenu, true);
      }, 0);
    },
    outsideMenu: function(e) {
      if (BrindleView.menu && !BrindleView.menu.contains(e.target)) BrindleView.hideMenu();
    },
    hideMenu: function() {
      document.removeEventListener('pointerdown', BrindleView.outsideMenu, true);
      if (BrindleView.menu) BrindleView.menu.remove();
      BrindleView.menu = null;
    },

    tabKeys: function(handle, e) {
      var entry = BrindleView.windows[handle];
      var count = entry.tabs.length;
      var current = entry.tabs.findIndex(function(tab) {
        return tab.getAttribute('aria-selected') === 'true';
      });
      var next = {ArrowLeft: current - 1, ArrowRight: current + 1, Home: 0, End: count - 1}[e.key];
      if (next === undefined || count === 0) return;
      e.preventDefault();
      BrindleView.push(BrindleView.events.tab, handle, (next + count) % count);
    },
  },

  brindle_view_measure_font__deps: ['$BrindleView'],
  brindle_view_measure_font: function(family, pointSize, out) {
    var canvas = BrindleView.canvas || (BrindleView.canvas = document.createElement('canvas'));
    var context = canvas.getContext('2d');
    context.font = pointSize + 'pt "' + UTF8ToString(family) + '"';
    var metrics = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
    HEAPF64[out >> 3] = metrics.width;
    HEAPF64[(out >> 3) + 1] = metrics.fontBoundingBoxAscent;
    HEAPF64[(out >> 3) + 2] = metrics.fontBoundingBoxDescent;
  },

  brindle_view_dialog__deps: ['$BrindleView'],
  brindle_view_dialog: function(handle, parent, id, topLevel, family, pointSize) {
    var entry = {kind: 'dialog', handle: handle};
    var copy = null;
    family = UTF8ToString(family);
    if (topLevel) {
      if (!BrindleView.main) copy = BrindleTakeover.takeCopy(handle);
      var el = BrindleView.topLevel(handle, family, pointSize, copy);
      entry.el = el;
      if (!BrindleView.main) {
        BrindleView.mainWindow(handle, el);
        entry.frame = el;
      } else {
        var box = BrindleView.modalBox(handle, el);
        entry.frame = box.frame;
        entry.title = box.title;
        entry.modal = true;
      }
    } else {
      copy = BrindleTakeover.copiedPage(handle, id);
      var page = copy || document.createElement('div');
      var owner = BrindleView.windows[parent];
      entry.el = entry.frame = page;
      BrindleView.later(function() {
        page.classList.add('dialog', 'w');
        BrindleView.dialogFont(page, family, pointSize);
        if (id > 0) page.dataset.id = id;
        page.id = 'page-' + handle;
        if (owner && !copy) owner.el.append(page);
      });
    }
    BrindleView.windows[handle] = entry;
  },

  brindle_view_control__deps: ['$BrindleView'],
  brindle_view_control: function(handle, dialog, kind, id, marked) {
    var name = BrindleView.kinds[kind];
    var owner = BrindleView.windows[dialog];
    var el = BrindleTakeover.copiedControl(handle, dialog, name, id, marked);
    var copied = !!el;
    var control;
    switch (name) {
      case 'push':
        if (!copied) {
          el = document.createElement('button');
          el.type = 'button';
          if (marked) el.classList.add('default');
        }
        control = el;
        el.addEventListener('click', function() {
          BrindleView.push(BrindleView.events.click, handle);
        });
        break;
      case 'check':
        if (!copied) {
          el = document.createElement('label');
          var box = document.createElement('input');
          box.type = 'checkbox';
          el.append(box, document.createElement('span'));
        }
        control = el.querySelector('input');
        control.addEventListener('click', function() {
          BrindleView.push(BrindleView.events.click, handle);
        });
        break;
      case 'group':
        if (!copied) {
          el = document.createElement('fieldset');
          el.append(document.createElement('legend'));
        }
        control = el;
        break;
      case 'icon':
        if (!copied) {
          el = document.createElement('img');
          el.alt = '';
        }
        control = el;
        break;
      case 'list':
        if (!copied) el = document.createElement('select');
        control = el;
        el.addEventListener('change', function() {
          BrindleView.push(BrindleView.events.select, handle, el.selectedIndex);
        });
        break;
      case 'tabs':
        if (!copied) {
          el = document.createElement('div');
          el.setAttribute('role', 'tablist');
        }
        control = el;
        el.addEventListener('click', function(e) {
          var tab = BrindleView.windows[handle].tabs.indexOf(e.target.closest('[role="tab"]'));
          if (tab >= 0) BrindleView.push(BrindleView.events.tab, handle, tab);
        });
        el.addEventListener('keydown', function(e) { BrindleView.tabKeys(handle, e); });
        break;
      default:
        if (!copied) {
          el = document.createElement('div');
          if (marked) el.classList.add('centred');
        }
        control = el;
        break;
    }
    var entry = {kind: name, el: el, control: control, tabs: [], frame: el};
    BrindleView.windows[handle] = entry;
    if (copied) return;
    el.classList.add('w', name);
    if (id > 0) control.dataset.id = id;
    BrindleView.later(function() { owner.el.append(el); });
  },

  // The functions below that change the page do it through later() (see the
  // top): what they take from the program's memory they read at once.

  brindle_view_text__deps: ['$BrindleView'],
  brindle_view_text: function(handle, text) {
    var entry = BrindleView.windows[handle];
    text = UTF8ToString(text);
    BrindleView.later(function() {
      var shown;  // the element whose text it is
      switch (entry.kind) {
        case 'dialog':
          if (entry.title) {
            shown = entry.title;
          } else if (handle === BrindleView.main) {
            entry.el.setAttribute('aria-label', text);
            document.title = text;
          }
          break;
        case 'check': shown = entry.el.querySelector('span'); break;
        case 'group': shown = entry.el.querySelector('legend'); break;
        default: shown = entry.el; break;
      }
      // The same text set again would still be a new text node to lay out.
      if (shown && shown.textContent !== text) shown.textContent = text;
    });
  },

  brindle_view_visible__deps: ['$BrindleView'],
  brindle_view_visible: function(handle, visible) {
    var entry = BrindleView.windows[handle];
    BrindleView.later(function() {
      if (entry.frame.hidden !== !visible) entry.frame.hidden = !visible;
      if (entry.modal) BrindleView.setModal(handle, !!visible);
    });
  },

  brindle_view_enabled__deps: ['$BrindleView'],
  brindle_view_enabled: function(handle, enabled) {
    var entry = BrindleView.windows[handle];
    if (entry.kind === 'dialog') return;
    BrindleView.later(function() {
      if ('disabled' in entry.control && entry.kind !== 'group' &&
          entry.control.disabled !== !enabled) {
        entry.control.disabled = !enabled;
      }
      entry.el.classList.toggle('disabled', !enabled);
    });
  },

  brindle_view_geometry__deps: ['$BrindleView'],
  brindle_view_geometry: function(handle, x, y, width, height) {
    var el = BrindleView.windows[handle].el;
    BrindleView.later(function() {
      BrindleView.place(el, x, y, width, height);
      if (handle === BrindleView.main) BrindleView.rescale();
    });
  },

  brindle_view_parent__deps: ['$BrindleView'],
  brindle_view_parent: function(handle, parent) {
    var el = BrindleView.windows[handle].el;
    var holder = BrindleView.windows[parent].el;
    BrindleView.later(function() {
      if (el.parentNode !== holder) holder.append(el);
    });
  },

  brindle_view_place_after__deps: ['$BrindleView'],
  brindle_view_place_after: function(handle, previous) {
    var el = BrindleView.windows[handle].el;
    var before = BrindleView.windows[previous].el;
    BrindleView.later(function() {
      if (before.nextSibling !== el) before.after(el);
    });
  },

  brindle_view_entries__deps: ['$BrindleView'],
  brindle_view_entries: function(handle, texts, data, count, position) {
    var select = BrindleView.windows[handle].control;
    var parts = UTF8ToString(texts).split('\x1f');
    var values = [];
    for (var i = 0; i < count; ++i) values.push(String(HEAPU32[(data >> 2) + i]));
    BrindleView.later(function() {
      // The list's entries are kept when they are the same: new ones would be
      // laid out and drawn again.
      var same = select.options.length === count && values.every(function(value, i) {
        var option = select.options[i];
        return option.value === value && option.textContent === parts[i];
      });
      if (!same) {
        var options = values.map(function(value, i) {
          // Made selected, rather than selected afterwards: choosing an entry
          // of a list already in the document costs the browser a style
          // update.
          return new Option(parts[i], value, false, i === position);
        });
        select.replaceChildren.apply(select, options);
      }
      if (select.selectedIndex !== position) select.selectedIndex = position;
    });
  },

  brindle_view_selection__deps: ['$BrindleView'],
  brindle_view_selection: function(handle, position) {
    var entry = BrindleView.windows[handle];
    BrindleView.later(function() {
      if (entry.kind === 'list') {
        if (entry.control.selectedIndex !== position) entry.control.selectedIndex = position;
        return;
      }
      var hadFocus = entry.el.contains(document.activeElement);
      entry.tabs.forEach(function(tab, i) {
        tab.setAttribute('aria-selected', i === position ? 'true' : 'false');
        tab.tabIndex = i === position ? 0 : -1;
      });
      if (hadFocus && entry.tabs[position]) entry.tabs[position].focus();
    });
  },

  brindle_view_check__deps: ['$BrindleView'],
  brindle_view_check: function(handle, checked) {
    var control = BrindleView.windows[handle].control;
    BrindleView.later(function() { control.checked = !!checked; });
  },

  brindle_view_tabs__deps: ['$BrindleView'],
  brindle_view_tabs: function(handle, texts, count) {
    var entry = BrindleView.windows[handle];
    var parts = UTF8ToString(texts).split('\x1f');
    BrindleView.later(function() {
      var copied = BrindleTakeover.copiedTabs(handle, entry.el);
      entry.tabs = [];
      for (var i = 0; i < count; ++i) {
        var tab = copied[i];
        if (!tab || tab.getAttribute('role') !== 'tab' || tab.textContent !== parts[i]) {
          tab = document.createElement('button');
          tab.type = 'button';
          tab.setAttribute('role', 'tab');
          tab.textContent = parts[i];
          BrindleTakeover.leaveTabs(handle);
        }
        tab.id = 'tab-' + handle + '-' + i;
        entry.tabs.push(tab);
      }
      if (!BrindleTakeover.keepsTabs(handle)) BrindleView.showTabs(entry);
    });
  },

  brindle_view_tab_page__deps: ['$BrindleView'],
  brindle_view_tab_page: function(handle, index, page) {
    var entry = BrindleView.windows[handle];
    var panel = BrindleView.windows[page].el;
    BrindleView.later(function() {
      var tab = entry.tabs[index];
      panel.setAttribute('role', 'tabpanel');
      panel.setAttribute('aria-labelledby', tab.id);
      tab.setAttribute('aria-controls', panel.id);
    });
  },

  brindle_view_icon__deps: ['$BrindleView'],
  brindle_view_icon: function(handle, small, large) {
    var img = BrindleView.windows[handle].el;
    small = UTF8ToString(small);
    large = UTF8ToString(large);
    BrindleView.later(function() {
      if (small) {
        // Set again, the same picture would be fetched and drawn again.
        if (img.getAttribute('src') !== small) img.src = small;
        if (img.getAttribute('srcset') !== small + ' 1x, ' + large + ' 2x') {
          img.srcset = small + ' 1x, ' + large + ' 2x';
        }
      } else {
        img.removeAttribute('src');
        img.removeAttribute('srcset');
      }
    });
  },

  brindle_view_labels__deps: ['$BrindleView'],
  brindle_view_labels: function(handle, name, row, column) {
    var entry = BrindleView.windows[handle];
    name = UTF8ToString(name);
    var labels = [row, column].map(function(label) {
      return label ? {el: BrindleView.windows[label].el, id: 'w' + label} : null;
    });
    BrindleView.later(function() {
      BrindleView.setAttribute(entry.control, entry.kind === 'list' ? 'aria-label' : 'aria-description',
                               name);
      labels.forEach(function(label, i) {
        if (label) BrindleView.setAttribute(label.el, 'id', label.id);
        BrindleView.setAttribute(entry.el, i ? 'data-column' : 'data-row', label ? label.id : '');
      });
    });
  },

  brindle_view_commands__deps: ['$BrindleView'],
  brindle_view_commands: function(dialog, ids, texts, count) {
    var entry = BrindleView.windows[dialog];
    var parts = UTF8ToString(texts).split('\x1f');
    entry.commands = [];
    for (var i = 0; i < count; ++i) entry.commands.push({id: HEAPU32[(ids >> 2) + i], text: parts[i]});
    var commands = entry.commands;
    BrindleView.later(function() {
      if (dialog === BrindleView.main) BrindleView.offerCommands(dialog, commands);
    });
  },

  brindle_view_destroy__deps: ['$BrindleView'],
  brindle_view_destroy: function(handle) {
    var entry = BrindleView.windows[handle];
    if (!entry) return;
    delete BrindleView.windows[handle];
    BrindleTakeover.forget(handle);
    // The program may make another main window (the page opening an address
    // in place), with its own handles.
    var main = handle === BrindleView.main;
    if (main) BrindleView.main = 0;
    BrindleView.later(function() {
      if (entry.modal) BrindleView.setModal(handle, false);
      entry.frame.remove();
      entry.el.remove();
      if (main) {
        BrindleView.hideMenu();
        BrindleView.offerCommands(handle, []);
      }
    });
  },

  brindle_view_message_box__deps: ['$BrindleView'],
  brindle_view_message_box: function(caption, text) {
    var backdrop = document.createElement('div');
    backdrop.className = 'backdrop';
    var box = document.createElement('div');
    box.className = 'box message';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    var bar = document.createElement('div');
    bar.className = 'caption';
    bar.textContent = UTF8ToString(caption);
    var body = document.createElement('p');
    body.textContent = UTF8ToString(text);
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', function() {
      backdrop.remove();
      BrindleView.push(BrindleView.events.messageOk, 0);
    });
    box.append(bar, body, ok);
    backdrop.append(box);
    document.body.append(backdrop);
    ok.focus();
  },

  brindle_view_next_event__deps: ['$BrindleView'],
  brindle_view_next_event: function(out) {
    return Asyncify.handleSleep(function(wakeUp) {
      BrindleTakeover.finish();
      var settled = Module['onSettled'];
      if (settled) settled();
      BrindleView.take(function(event) {
        HEAP32[out >> 2] = event[0];
        HEAP32[(out >> 2) + 1] = event[1];
        HEAP32[(out >> 2) + 2] = event[2];
        wakeUp();
      });
    });
  },

  // Called by the program while it waits for an event: once the script that
  // called it has returned, the event is none.
  brindle_view_wake__deps: ['$BrindleView'],
  brindle_view_wake: function() {
    queueMicrotask(function() { BrindleView.push(0, 0); });
  },

  // A task of its own for what comes next, while a copy of the window is
  // taken over (see the top). A message, unlike a timeout, is not held back for
  // the timeouts nested before it.
  brindle_view_yield__deps: ['$BrindleView'],
  brindle_view_yield: function() {
    if (!BrindleTakeover.copy) return;
    return Asyncify.handleSleep(function(wakeUp) {
      var channel = new MessageChannel();
      channel.port1.onmessage = function() { wakeUp(); };
      channel.port2.postMessage(null);
    });
  },

  // A text for the program, which frees it.
  brindle_view_language__deps: ['$stringToNewUTF8'],
  brindle_view_language: function() {
    return stringToNewUTF8(navigator.language || '');
  },
});
