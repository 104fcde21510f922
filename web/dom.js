// The page's elements and tables, as the Plan panel, the site and the report
// make them.

export const byId = (id) => document.getElementById(id);

export function element(tag, text, className) {
  const el = document.createElement(tag);
  if (text !== undefined) el.textContent = text;
  if (className) el.className = className;
  return el;
}

// A row of texts whose cells from `firstFigure` on are figures, aligned
// right. The first cell names the row; in a table's head every cell is a head.
export function row(cells, firstFigure, head = false) {
  const tr = element('tr');
  cells.forEach((text, i) => {
    const cell = element(head || i === 0 ? 'th' : 'td', text, i >= firstFigure ? 'figure' : '');
    if (!head && i === 0) cell.scope = 'row';
    tr.append(cell);
  });
  return tr;
}

// A table's head and body. Each body cell after the row's name carries its
// column's name, which a table laid out as blocks shows beside it, and the
// cell in column `lead` (if given) is read first there (brindle.css). A row
// is a <tr> or the texts of one.
export function tableParts(heads, firstFigure, rows, lead) {
  const thead = element('thead');
  thead.append(row(heads, firstFigure, true));
  const tbody = element('tbody');
  for (const r of rows) {
    const tr = Array.isArray(r) ? row(r, firstFigure) : r;
    let column = 0;
    for (const cell of tr.cells) {
      if (column > 0 && heads[column]) cell.dataset.label = heads[column];
      if (column === lead) cell.dataset.lead = '';
      column += cell.colSpan;
    }
    tbody.append(tr);
  }
  return [thead, tbody];
}

export function table(heads, firstFigure, rows, lead) {
  const t = element('table', undefined, 'plan-table');
  t.append(...tableParts(heads, firstFigure, rows, lead));
  return t;
}
