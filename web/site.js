// The site in the Plan panel: the recorders an installer plans for one
// customer, each under a name; the printed report; the site as CSV. The
// program reads every recorder's settings, estimates it and writes every
// figure, the CSV included; this script keeps the names and the settings in
// the order the user gave them and shows what the program answers.
'use strict';

var BrindleSite = (function () {
  var kMaxRecorders = 32;
  // The site's entries, NAME:SETTINGS with NAME percent-encoded. Until the
  // program has answered, the text the address brought, as it stands.
  var entries = null;
  var restored = '';
  var answer = null;
  // Notes on the entries the program left out, shown until the user next
  // changes the site (the address is written again without those entries).
  var leftOut = [];
  var changed = function () {};

  function $(id) { return document.getElementById(id); }

  function element(tag, text, className) {
    var el = document.createElement(tag);
    if (text !== undefined) el.textContent = text;
    if (className) el.className = className;
    return el;
  }

  function setting() {
    if (!entries) return restored;
    return entries.map(function (e) {
      return encodeURIComponent(e.name) + ':' + e.configuration;
    }).join(';');
  }

  function edit(change) {
    if (!entries) return;
    leftOut = [];
    change();
    changed();
  }

  function freeName() {
    var taken = {};
    entries.forEach(function (e) { taken[e.name] = true; });
    for (var n = entries.length + 1; ; ++n) {
      if (!taken['Recorder ' + n]) return 'Recorder ' + n;
    }
  }

  function button(text, label, action) {
    var b = element('button', text);
    b.type = 'button';
    b.setAttribute('aria-label', label);
    b.addEventListener('click', action);
    return b;
  }

  function cell(tag, text, figure) {
    return element(tag, text, figure ? 'figure' : '');
  }

  var heads = ['Name', 'Recorder', 'Disk Size', 'Hours', 'Days', 'Mbit/s', 'GB/day'];
  // The days lead where a row is a block (BrindlePlan.labelCells).
  var kDays = heads.indexOf('Days');

  function siteTable(recorders, total, forPaper) {
    var table = element('table', undefined, 'plan-table');
    var thead = element('thead');
    var tr = element('tr');
    heads.forEach(function (text, i) {
      tr.append(cell('th', text, i >= 3 && i < 7));
    });
    thead.append(tr);
    var tbody = element('tbody');
    recorders.forEach(function (r, i) {
      var row = element('tr');
      row.dataset.recorder = String(i);
      var name = element('th');
      name.scope = 'row';
      if (forPaper) {
        name.textContent = r.name;
      } else {
        var input = element('input');
        input.type = 'text';
        input.value = r.name;
        input.maxLength = 60;
        input.className = 'site-name';
        input.setAttribute('aria-label', 'Name of recorder ' + (i + 1));
        input.addEventListener('change', function () {
          var value = input.value.trim();
          edit(function () { if (value) entries[i].name = value; });
        });
        name.append(input);
      }
      row.append(name);
      var f = r.figures;
      [f.model, f.disk, r.hours || '', r.day_count || '', f.mbps || '', r.gb_per_day || '']
        .forEach(function (text, c) { row.append(cell('td', text, c >= 2)); });
      BrindlePlan.labelCells(row, heads, kDays);
      if (!forPaper) {
        // What can be done to the recorder, under its name.
        var actions = element('div', undefined, 'site-actions');
        actions.append(
          button('Open', 'Open ' + r.name + ' in the window', function () { open(r); }),
          button('Update', 'Update ' + r.name + ' from the window', function () {
            edit(function () { entries[i].configuration = answer.configuration; });
          }),
          button('Remove', 'Remove ' + r.name, function () {
            edit(function () { entries.splice(i, 1); });
          }));
        name.append(actions);
      }
      tbody.append(row);
    });
    if (total) {
      var sum = element('tr', undefined, 'sum');
      var th = cell('th', 'Site total');
      th.scope = 'row';
      var shortest = cell('td', 'Shortest: ' + total.shortest_name);
      sum.append(th, shortest);
      // On the page the shortest recorder's name spans the columns with
      // nothing to show here, rather than widen its own.
      if (forPaper) sum.append(cell('td', ''), cell('td', ''));
      else shortest.colSpan = 3;
      sum.append(cell('td', total.shortest_days, true), cell('td', total.mbps, true),
                 cell('td', total.gb_per_day, true));
      BrindlePlan.labelCells(sum, heads, kDays);
      // "Shortest: NAME" says what it is.
      delete shortest.dataset.label;
      tbody.append(sum);
    }
    table.append(thead, tbody);
    return table;
  }

  // Opening a recorder is opening its address: the window replays its
  // actions from the start, and the panel keeps its settings and the site.
  function open(recorder) {
    var settings = BrindlePlan.settings();
    location.hash = recorder.actions + (settings ? '&' + settings : '');
  }

  function table(headings, rows, firstFigure) {
    var t = element('table', undefined, 'plan-table');
    var thead = element('thead');
    var tr = element('tr');
    headings.forEach(function (h, i) { tr.append(cell('th', h, i >= firstFigure)); });
    thead.append(tr);
    var tbody = element('tbody');
    rows.forEach(function (cells) {
      var row = element('tr');
      cells.forEach(function (text, i) { row.append(cell(i === 0 ? 'th' : 'td', text, i >= firstFigure)); });
      tbody.append(row);
    });
    t.append(thead, tbody);
    return t;
  }

  function recorderBlock(r, hoursPerDay) {
    var f = r.figures;
    var block = element('section', undefined, 'report-recorder');
    block.append(element('h2', r.name));
    block.append(element('p', f.model + ', ' + f.disk));
    block.append(table(['Channel', 'Records', 'Resolution', 'fps', 'Quality', 'Audio'],
                       r.settings.map(function (s) {
                         return [s.channel, s.records, s.resolution, s.fps, s.quality, s.audio];
                       }), 9));
    if (r.choices.length) {
      block.append(element('p', r.choices.map(function (c) {
        return c.name + ': ' + c.value;
      }).join('; ')));
    }
    block.append(element('p', f.estimated ? f.result : 'These settings cannot be estimated.',
                         'report-result'));
    if (!f.estimated) return block;
    block.append(element('p', f.days + ' at ' + hoursPerDay + ' hours a day'));
    block.append(element('h3', 'Days on every Disk Size'));
    block.append(table(['Disk Size', 'Hours', 'Days'], f.disks.map(function (d) {
      return [d.disk, d.result, d.days];
    }), 1));
    block.append(element('h3', 'Data rate per channel'));
    var rates = f.pal ? ' NTSC (PAL)' : '';
    var rows = f.channels.map(function (c) {
      return [c.channel, c.resolution, c.fps, c.quality, c.audio, c.mbps, c.gb_per_day, c.share];
    });
    rows.push(['Overhead', '', '', '', '', f.overhead.mbps, f.overhead.gb_per_day, f.overhead.share]);
    rows.push(['Total', '', '', '', '', f.total.mbps, f.total.gb_per_day, f.total.share]);
    block.append(table(['Channel', 'Resolution', 'fps', 'Quality', 'Audio', 'Mbit/s' + rates,
                        'GB/day', 'Share'], rows, 5));
    return block;
  }

  // The QR code comes from a library loaded the first time a report needs one.
  var qrLoading = null;
  function qrLibrary() {
    if (window.qrcode) return Promise.resolve(window.qrcode);
    if (!qrLoading) {
      qrLoading = new Promise(function (resolve, reject) {
        var script = document.createElement('script');
        script.src = 'qrcode.js';
        script.onload = function () { resolve(window.qrcode); };
        script.onerror = reject;
        document.head.append(script);
      });
    }
    return qrLoading;
  }

  // The plan's own address: the panel's settings and the site, without the
  // window's actions, so that the QR code stays small whatever the window
  // went through.
  function planAddress() {
    var settings = BrindlePlan.settings();
    return location.origin + location.pathname + location.search + '#&' + settings;
  }

  function drawCode(place, qrcode) {
    var address = place.dataset.address;
    var img = place.querySelector('img');
    try {
      var code = qrcode(0, 'L');
      code.addData(address, 'Byte');
      code.make();
      img.src = code.createDataURL(4, 16);
      img.alt = 'QR code of the address above';
      img.hidden = false;
    } catch (e) {
      img.hidden = true;
      place.querySelector('.report-address').textContent += ' (too long for a QR code)';
    }
  }

  // The report as it prints: drawn when asked, since a site may hold many
  // recorders and the window changes at every step.
  function showReport() {
    var report = $('report');
    if (!answer) return Promise.resolve();
    var recorders = answer.recorders;
    var head = element('header');
    head.append(element('h1', 'Brindle storage plan'));
    var today = new Date();
    var date = today.getFullYear() + '-' + String(today.getMonth() + 1).padStart(2, '0') + '-' +
               String(today.getDate()).padStart(2, '0');
    head.append(element('p', date + ' \u00b7 Brindle ' + answer.version + ' \u00b7 ' +
                             answer.hours_per_day + ' hours a day'));
    var parts = [head];
    if (!recorders.length) {
      parts.push(element('p', 'The site has no recorders yet.'));
    } else {
      parts.push(siteTable(recorders, answer.total, true));
      recorders.forEach(function (r) { parts.push(recorderBlock(r, answer.hours_per_day)); });
    }
    var link = element('section', undefined, 'report-link');
    link.dataset.address = planAddress();
    link.append(element('h2', 'This plan'), element('p', link.dataset.address, 'report-address'),
                element('img'));
    link.querySelector('img').hidden = true;
    parts.push(link);
    report.replaceChildren.apply(report, parts);
    if (window.qrcode) {
      drawCode(link, window.qrcode);
      return Promise.resolve();
    }
    return qrLibrary().then(function (qrcode) { drawCode(link, qrcode); });
  }

  function show(site) {
    answer = site;
    var fresh = site.recorders.map(function (r) {
      return { name: r.name, configuration: r.configuration };
    });
    var before = setting();
    entries = fresh;
    var dropped = setting() !== before;
    if (dropped) leftOut = site.notes;
    var notes = site.notes.length ? site.notes : leftOut;
    $('site-notes').textContent = notes.join('\n');
    $('site-notes').hidden = notes.length === 0;
    $('site-add').disabled = !site.configuration || entries.length >= kMaxRecorders;
    $('site-print').disabled = entries.length === 0;
    $('site-csv').disabled = entries.length === 0;
    $('site-empty').hidden = entries.length > 0;
    var place = $('site-table');
    place.replaceChildren();
    if (entries.length) place.append(siteTable(site.recorders, site.total, false));
    // A site to print: the QR code's library comes now, so that the
    // browser's own Print finds it.
    if (entries.length) qrLibrary().catch(function () {});
    // Entries the program left out go from the address too.
    if (dropped) changed();
  }

  function download() {
    if (!answer) return;
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([answer.csv], { type: 'text/csv;charset=utf-8' }));
    link.download = 'brindle-site.csv';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }

  function attach(onChange) {
    changed = onChange;
    $('site-add').addEventListener('click', function () {
      if (!answer || !answer.configuration) return;
      edit(function () {
        entries.push({ name: freeName(), configuration: answer.configuration });
      });
    });
    $('site-print').addEventListener('click', function () {
      showReport().then(function () { window.print(); }, function () { window.print(); });
    });
    $('site-csv').addEventListener('click', download);
    window.addEventListener('beforeprint', function () { showReport(); });
  }

  return {
    attach: attach,
    // The site's text as the address brought it.
    restore: function (text) { entries = null; restored = text; },
    setting: setting,
    show: show,
    // The report as printing shows it, with the QR code drawn.
    report: showReport,
  };
})();
