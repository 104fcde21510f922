// The Plan panel beside the window: hours recorded a day, the days every Disk
// Size keeps, the disk that keeps a number of days, each channel's part of the
// data rate, and a configuration kept for comparison. Every figure and text
// comes from the program, the same WebAssembly core as the window; the panel
// keeps only its own inputs, its settings, which the program puts in the
// address after the window's actions ("&hours=12&keep=30&pin=tab.4,click.1129")
// and gives back when the page opens.
'use strict';

var BrindlePlan = (function () {
  var kDefaultHours = '24';
  var inputs = { hours: kDefaultHours, keep: '', pin: null };  // pin: null, or action lines
  var program = null;

  function $(id) { return document.getElementById(id); }

  function cell(tag, text, className) {
    var el = document.createElement(tag);
    el.textContent = text;
    if (className) el.className = className;
    return el;
  }

  // A row whose cells from `firstFigure` on are figures, aligned right.
  function row(cells, firstFigure, header) {
    var tr = document.createElement('tr');
    cells.forEach(function (text, i) {
      tr.append(cell(header || i === 0 ? 'th' : 'td', text, i >= firstFigure ? 'figure' : ''));
      if (!header && i === 0) tr.firstChild.scope = 'row';
    });
    return tr;
  }

  // Each cell after the row's name carries its column's name, which a table
  // laid out as blocks shows beside it, and the cell in column `lead` (if
  // given) is read first there (brindle.css). The site's table is labelled
  // so too.
  function labelCells(tr, heads, lead) {
    var column = 0;
    Array.prototype.forEach.call(tr.cells, function (cell) {
      if (column > 0 && heads[column]) cell.dataset.label = heads[column];
      if (column === lead) cell.dataset.lead = '';
      column += cell.colSpan;
    });
  }

  function fill(table, head, firstFigure, rows, lead) {
    rows.forEach(function (tr) { labelCells(tr, head, lead); });
    var thead = document.createElement('thead');
    thead.append(row(head, firstFigure, true));
    var tbody = document.createElement('tbody');
    rows.forEach(function (r) { tbody.append(r); });
    // A table that would show the same stays, rather than be drawn again.
    var same = table.childNodes.length === 2 && table.firstChild.isEqualNode(thead) &&
               table.lastChild.isEqualNode(tbody);
    if (!same) {
      table.replaceChildren(thead, tbody);
      fitted.width = 0;
    }
  }

  function changed() {
    if (program) program.panelChanged(settings());
  }

  function neededDisk(config) {
    return config.needed ? (config.needed.disk || 'none') : '';
  }

  // Kept and current side by side, with what changed.
  function showSummary(now, kept, difference) {
    var heads = kept ? ['', 'Kept', 'Now', 'Difference'] : ['', 'Now'];
    var lines = [
      ['Recorder', 'model'], ['Disk Size', 'disk'], ['Hours', 'result', 'hours'],
      ['Days', 'days', 'days'], ['Mbit/s', 'mbps', 'mbps'],
    ];
    var rows = lines.map(function (line) {
      var cells = [line[0]];
      if (kept) cells.push(kept[line[1]] || '');
      cells.push(now[line[1]] || '');
      if (kept) cells.push(difference && line[2] ? difference[line[2]] : '');
      var tr = row(cells, 1);
      tr.dataset.figure = line[1];
      return tr;
    });
    if (now.needed) {
      var cells = ['Keeps ' + inputs.keep + ' days'];
      if (kept) cells.push(neededDisk(kept));
      cells.push(neededDisk(now));
      if (kept) cells.push('');
      var tr = row(cells, 1);
      tr.dataset.figure = 'needed';
      rows.push(tr);
    }
    fill($('plan-summary'), heads, 1, rows);
  }

  function showDisks(now, kept) {
    var heads = ['Disk Size', 'Hours', 'Days'];
    if (kept) heads.push('Kept: days');
    var rows = now.disks.map(function (disk, i) {
      var cells = [disk.disk, disk.result, disk.days];
      if (kept) cells.push(kept.disks[i] ? kept.disks[i].days : '');
      var tr = row(cells, 1);
      tr.dataset.disk = disk.disk;
      if (disk.disk === now.disk) tr.setAttribute('aria-current', 'true');
      if (now.needed && disk.disk === now.needed.disk) tr.classList.add('needed');
      return tr;
    });
    // What the disk keeps is read first where a row is a block.
    fill($('plan-disks'), heads, 1, rows, heads.indexOf('Days'));
  }

  function showChannels(now) {
    var rates = now.pal ? ' NTSC (PAL)' : '';
    var heads = ['Channel', 'Resolution', 'fps', 'Quality', 'Audio', 'Mbit/s' + rates,
                 'GB/day', 'Share'];
    var rows = now.channels.map(function (c) {
      return row([c.channel, c.resolution, c.fps, c.quality, c.audio, c.mbps, c.gb_per_day,
                  c.share], 5);
    });
    [['Overhead', now.overhead], ['Total', now.total]].forEach(function (part) {
      var tr = row([part[0], '', '', '', '', part[1].mbps, part[1].gb_per_day, part[1].share], 5);
      tr.className = 'sum';
      rows.push(tr);
    });
    fill($('plan-channels'), heads, 5, rows);
  }

  function show(answer) {
    var now = answer.now;
    var kept = answer.kept || null;
    $('plan').hidden = false;
    $('plan-notes').textContent = answer.notes.join('\n');
    $('plan-notes').hidden = answer.notes.length === 0;
    $('plan-unpin').hidden = !kept;
    $('plan-needed').textContent = now.needed ? now.needed.text : '';
    $('plan-needed').hidden = !now.needed;
    $('plan-needed').dataset.disk = now.needed ? now.needed.disk : '';
    $('plan-estimate').hidden = !now.estimated;
    $('plan-unestimated').hidden = now.estimated;
    showSummary(now, kept, answer.difference);
    if (now.estimated) {
      showDisks(now, kept);
      showChannels(now);
    }
    fitTables();
  }

  // A table wider than the room the screen leaves it is laid out as blocks, a
  // row each (brindle.css): no figure is left out of view or behind a
  // scroll bar. The panel is as wide as its widest table, up to the screen's
  // width, so each is measured at its own width first: again only when a
  // table or the screen's width has changed, since measuring lays the panel
  // out.
  var fitted = { width: 0 };  // the screen's width the tables were fitted to; 0: to do
  function fitTables() {
    var width = document.documentElement.clientWidth;
    if (fitted.width === width) return;
    fitted.width = width;
    var tables = Array.prototype.slice.call($('plan').querySelectorAll('.plan-table'));
    tables.forEach(function (table) { table.classList.remove('stacked'); });
    var wide = tables.filter(function (table) {
      return table.offsetWidth > table.parentElement.clientWidth;
    });
    wide.forEach(function (table) { table.classList.add('stacked'); });
  }

  // The panel index.html brings was left out of the window's first paint. It
  // is drawn once the page's font is there: its width follows its tables',
  // which in another font would move the window beside it.
  function release() {
    delete $('plan').dataset.held;
    fitTables();
  }

  function attach() {
    BrindleSite.attach(changed);
    window.addEventListener('resize', fitTables);
    $('plan-hours').addEventListener('change', function (event) {
      inputs.hours = event.target.value.trim() || kDefaultHours;
      changed();
    });
    $('plan-keep').addEventListener('change', function (event) {
      inputs.keep = event.target.value.trim();
      changed();
    });
    // What is kept is the window's actions as the program took them.
    $('plan-pin').addEventListener('click', function () {
      inputs.pin = program ? program.windowActions() : '';
      changed();
    });
    $('plan-unpin').addEventListener('click', function () {
      inputs.pin = null;
      changed();
    });
  }

  // The settings as the address carries them, when the page opens. The site's
  // names stay percent-encoded: its entries are for the program to read.
  function restore(part) {
    inputs = { hours: kDefaultHours, keep: '', pin: null };
    BrindleSite.restore('');
    part.split('&').forEach(function (pair) {
      var cut = pair.indexOf('=');
      var key = cut < 0 ? pair : pair.slice(0, cut);
      var value = cut < 0 ? '' : pair.slice(cut + 1);
      if (key === 'site') BrindleSite.restore(value);
      if (key === 'hours') inputs.hours = value;
      else if (key === 'keep') inputs.keep = value;
      else if (key === 'pin') inputs.pin = value;
    });
    $('plan-hours').value = inputs.hours;
    $('plan-keep').value = inputs.keep;
  }

  // The settings in the address's form, without what is as a new page has it.
  function settings() {
    var list = [];
    if (inputs.hours !== kDefaultHours) list.push('hours=' + inputs.hours);
    if (inputs.keep) list.push('keep=' + inputs.keep);
    if (inputs.pin !== null) list.push('pin=' + inputs.pin);
    var site = BrindleSite.setting();
    if (site) list.push('site=' + site);
    return list.join('&');
  }

  return {
    // The program, once it runs: the panel tells it of every change.
    connect: function (module) { program = module; },
    attach: attach,
    release: release,
    labelCells: labelCells,
    restore: restore,
    settings: settings,
    show: show,
    showSite: function (site) {
      BrindleSite.show(site);
      fitted.width = 0;  // the site's table is made anew
      fitTables();
    },
    // The window has closed: its figures are gone with it.
    closed: function () { $('plan').hidden = true; },
  };
})();
