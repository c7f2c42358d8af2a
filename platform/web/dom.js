// The page's elements behind the controls. Each peer asks for its element by a number; events
// wait for the program's loop, which takes them one at a time, so that none comes in while the
// program waits for a box or a menu (those are the page's alone until they close).
mergeInto(LibraryManager.library, {
  $RB: {
    elements: {},
    next: 1,
    clipboard: '',
    add: function (element, parentId) {
      var id = RB.next++;
      element.style.position = 'absolute';
      RB.elements[id] = element;
      var parent = parentId ? RB.elements[parentId] : document.getElementById('redblue');
      (parent.rbInner || parent).appendChild(element);
      return id;
    },
    // A text for the program, malloc'd: the program takes it and frees it.
    newText: function (text) {
      var units = lengthBytesUTF8(text) + 1;
      var buffer = _malloc(units);
      stringToUTF8(text, buffer, units);
      return buffer;
    },
    // The page's events wait here for the program's loop (TApplication::Run), which takes them
    // one at a time on its own stack: a box that one of them opens then waits on that stack too.
    queue: [],
    send: function (peer, kind, a, b, c, text) {
      RB.queue.push([peer, kind, a, b, c, text || '']);
      if (RB.wake) RB.wake();
    },
    // The control's element that an event happened in: the nearest one out from its target.
    owner: function (node) {
      while (node && !node.rbPeer) node = node.parentNode;
      return node;
    },
    // A copy: the page's own clipboard, and the system's where the browser lets the page write
    // it (a write that has not succeeded leaves the system's stale for the page's pastes). What
    // reads the clipboard next waits for RB.clipboardWrite.
    copyText: function (text) {
      RB.clipboard = text;
      RB.clipboardStale = true;
      if (!navigator.clipboard) return;
      RB.clipboardWrite = navigator.clipboard.writeText(text).then(function () {
        RB.clipboardStale = false;
      }, function () {});
    },
    // The keys that paste: the browser's paste event follows them with the system clipboard.
    pastes: function (event) {
      var plain = !event.altKey && !event.metaKey;
      return plain && ((event.ctrlKey && !event.shiftKey && event.code === 'KeyV') ||
                       (event.shiftKey && !event.ctrlKey && event.key === 'Insert'));
    },
    // Ctrl, Shift and Alt (or Meta) as bits 1, 2 and 4.
    mods: function (event) {
      return (event.ctrlKey ? 1 : 0) | (event.shiftKey ? 2 : 0) |
             (event.altKey || event.metaKey ? 4 : 0);
    },
    // The key codes the program knows (the capitals' codes for letters; its own above 1000).
    code: function (event) {
      var names = {Insert: 1001, Delete: 1002, Enter: 1003, Backspace: 1004, F2: 1005,
                   ArrowUp: 1006, ArrowDown: 1007, ArrowLeft: 1008, ArrowRight: 1009,
                   Escape: 1010, Tab: 1011, PageUp: 1012, PageDown: 1013, Home: 1014, End: 1015};
      if (names[event.key]) return names[event.key];
      if (/^Key[A-Z]$/.test(event.code)) return event.code.charCodeAt(3);
      return 0;
    }
  },

  rb_make__deps: ['$RB', '$FS'],
  rb_make: function (kind, parentId, peer) {
    kind = UTF8ToString(kind);
    var element;
    if (kind === 'form') {
      element = document.createElement('div');
      element.className = 'rb-form';
      element.tabIndex = -1;
      // A click where no control takes the focus leaves it where it is, as in a desktop window.
      element.addEventListener('mousedown', function (event) {
        if (!event.target.closest('input, button, .rb-grid')) event.preventDefault();
      });
      // A context menu asked for by the pointer on any control, or from the keyboard (the Menu
      // key, Shift+F10) outside the edit boxes, which have menus of their own.
      element.addEventListener('contextmenu', function (event) {
        var owner = RB.owner(event.target);
        if (!owner || event.target.tagName === 'INPUT') return;
        event.preventDefault();
        var place = owner.getBoundingClientRect();
        RB.send(owner.rbPeer, 21, Math.round(event.clientX - place.left),
                Math.round(event.clientY - place.top), 1, '');
      });
      // Every key first to the menus' short cuts (Ctrl and a letter), as on the desktop; the
      // program passes on what is none to the element it was pressed in.
      element.addEventListener('keydown', function (event) {
        if (event.target.tagName === 'INPUT' || RB.pastes(event)) return;
        var owner = RB.owner(event.target);
        if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
          event.preventDefault();
          if (owner) RB.send(owner.rbPeer, 21, 0, 0, 0, '');
        } else if (event.ctrlKey && /^Key[A-Z]$/.test(event.code)) {
          event.preventDefault();
          event.stopPropagation();
          RB.send(peer, 22, RB.code(event), RB.mods(event), owner ? owner.rbPeer : 0, '');
        }
      }, true);
      // A paste takes the system clipboard's text, which the program then reads as its clipboard
      // (unless the browser did not let the page write its last copy there: then that copy's).
      // In a cell's editor a text without a tab or a line break goes into the editor; a block is
      // the table's, pasted at that cell.
      element.addEventListener('paste', function (event) {
        var target = event.target, owner = RB.owner(target);
        var editor = target.classList && target.classList.contains('rb-editor');
        if (target.tagName === 'INPUT' && !editor) return;
        if (!RB.clipboardStale && event.clipboardData)
          RB.clipboard = event.clipboardData.getData('text/plain');
        if (editor && !/[\t\r\n]/.test(RB.clipboard)) {
          if (!RB.clipboardStale) return;
          event.preventDefault();
          target.setRangeText(RB.clipboard, target.selectionStart, target.selectionEnd, 'end');
          return;
        }
        event.preventDefault();
        if (!owner) return;
        if (editor) RB.send(owner.rbPeer, 12, 0, 0, 0, '');
        else RB.send(peer, 22, 'V'.charCodeAt(0), 1, owner.rbPeer, '');
      }, true);
      // Files dropped on the window, once it takes them: written into the program's own file
      // system, whose names the program is given.
      element.addEventListener('dragover', function (event) {
        if (element.rbDrops && event.dataTransfer.types.indexOf('Files') >= 0)
          event.preventDefault();
      });
      element.addEventListener('drop', function (event) {
        var files = event.dataTransfer.files;
        if (!element.rbDrops || !files.length) return;
        event.preventDefault();
        var file = files[0];
        file.arrayBuffer().then(function (bytes) {
          var name = '/dropped/' + file.name.replace(/[\/\\]/g, '_');
          if (!FS.analyzePath('/dropped').exists) FS.mkdir('/dropped');
          FS.writeFile(name, new Uint8Array(bytes));
          RB.send(peer, 20, 0, 0, 0, name);
        });
      });
      // Another background, chosen beside the window: the program reads it as its 1.bmp at the
      // next solve, with the same checks and messages.
      var chooser = document.getElementById('rb-background');
      if (chooser) chooser.addEventListener('change', function () {
        if (!chooser.files.length) return;
        chooser.files[0].arrayBuffer().then(function (bytes) {
          FS.writeFile('/1.bmp', new Uint8Array(bytes));
        });
      });
    } else if (kind === 'button') {
      element = document.createElement('button');
      element.className = 'rb-button';
      element.addEventListener('click', function () { RB.send(peer, 1, 0, 0, 0, ''); });
      // One press a key press, as on the desktop: a held Enter does not press it again.
      element.addEventListener('keydown', function (event) {
        if (event.key === 'Enter' && event.repeat) event.preventDefault();
      });
    } else if (kind === 'edit') {
      element = document.createElement('input');
      element.type = 'text';
      element.addEventListener('keydown', function (event) {
        if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
          event.preventDefault();
          RB.send(peer, 2, event.key === 'ArrowUp' ? 1 : 0, 0, 0, '');
        }
      });
      var label = document.createElement('label');
      label.style.position = 'absolute';
      label.style.whiteSpace = 'nowrap';
      label.htmlFor = element.id = 'rb-edit-' + RB.next;
      element.rbLabel = label;
    } else if (kind === 'updown') {
      element = document.createElement('div');
      element.className = 'rb-updown';
      [['Больше', 1], ['Меньше', 0]].forEach(function (arrow) {
        var button = document.createElement('button');
        button.tabIndex = -1;
        button.setAttribute('aria-label', arrow[0]);
        button.textContent = arrow[1] ? '\u25B4' : '\u25BE';
        // A step at the press, and more while it is held, as the desktop's arrows repeat.
        var timer = null;
        var stop = function () { clearTimeout(timer); timer = null; };
        button.addEventListener('mousedown', function (event) {
          event.preventDefault();
          RB.send(peer, 3, arrow[1], 0, 0, '');
          stop();
          timer = setTimeout(function repeat() {
            RB.send(peer, 3, arrow[1], 0, 0, '');
            timer = setTimeout(repeat, 50);
          }, 400);
        });
        button.addEventListener('mouseup', stop);
        button.addEventListener('mouseleave', stop);
        element.appendChild(button);
      });
    } else if (kind === 'group') {
      element = document.createElement('div');
      element.setAttribute('role', 'group');
      var frame = document.createElement('fieldset');
      frame.className = 'rb-frame';
      frame.appendChild(document.createElement('legend'));
      element.appendChild(frame);
      element.rbFrame = frame;
    } else if (kind === 'image') {
      element = document.createElement('canvas');
      element.setAttribute('role', 'img');
      element.addEventListener('mousemove', function (event) {
        RB.send(peer, 4, event.offsetX, event.offsetY, 0, '');
      });
    }
    element.rbPeer = peer;
    var id = RB.add(element, parentId);
    // The window takes its room in the page, so that what follows it stands below it.
    if (kind === 'form') element.style.position = 'relative';
    if (element.rbLabel) (element.parentNode).appendChild(element.rbLabel);
    return id;
  },

  rb_make_grid__deps: ['$RB'],
  rb_make_grid: function (parentId, peer) {
    var element = document.createElement('div');
    element.className = 'rb-grid';
    element.setAttribute('role', 'grid');
    element.tabIndex = 0;
    element.rbTable = document.createElement('table');
    element.appendChild(element.rbTable);
    var keys = ['Enter', 'F2', 'Backspace', 'Delete', 'Insert', 'ArrowUp', 'ArrowDown',
                'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End'];
    element.addEventListener('keydown', function (event) {
      if (event.target !== element) return;
      var printable = event.key.length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey;
      var command = false;  // Ctrl and a letter come through the form's short cuts
      if ((!printable && !command && keys.indexOf(event.key) < 0) || RB.pastes(event)) return;
      event.preventDefault();
      RB.send(peer, 10, RB.code(event), RB.mods(event), 0, printable ? event.key : '');
    });
    element.addEventListener('mousedown', function (event) {
      var cell = event.target.closest('td');
      if (!cell) return;
      element.focus();
      RB.send(peer, 14, cell.rbCol, cell.rbRow, RB.mods(event), '');
    });
    element.addEventListener('dblclick', function (event) {
      var cell = event.target.closest('td');
      if (cell) RB.send(peer, 15, cell.rbCol, cell.rbRow, 0, '');
    });
    element.rbPeer = peer;
    return RB.add(element, parentId);
  },

  rb_grid_layout__deps: ['$RB'],
  // Every column `colWidth` wide and every row `rowHeight` high, each with its grid line.
  rb_grid_layout: function (id, cols, rows, fixedCols, fixedRows, colWidth, rowHeight) {
    var element = RB.elements[id];
    var table = element.rbTable;
    table.replaceChildren();
    var widths = document.createElement('colgroup');
    for (var k = 0; k < cols; ++k) {
      var column = document.createElement('col');
      column.style.width = (colWidth + 1) + 'px';
      widths.appendChild(column);
    }
    table.appendChild(widths);
    table.style.width = cols * (colWidth + 1) + 'px';
    element.rbCells = [];
    for (var row = 0; row < rows; ++row) {
      var line = table.insertRow();
      line.setAttribute('role', 'row');
      element.rbCells.push([]);
      for (var col = 0; col < cols; ++col) {
        var fixed = col < fixedCols || row < fixedRows;
        var cell = document.createElement(fixed ? 'th' : 'td');
        cell.setAttribute('role', fixed ? (row < fixedRows ? 'columnheader' : 'rowheader')
                                        : 'gridcell');
        cell.id = 'rb-cell-' + id + '-' + col + '-' + row;
        cell.style.height = (rowHeight + 1) + 'px';
        cell.rbCol = col;
        cell.rbRow = row;
        line.appendChild(cell);
        element.rbCells[row].push(cell);
      }
    }
  },

  // A column's width with its grid line.
  rb_grid_col_width__deps: ['$RB'],
  rb_grid_col_width: function (id, col, width) {
    var table = RB.elements[id].rbTable, columns = table.firstChild.children;
    columns[col].style.width = width + 'px';
    var total = 0;
    for (var k = 0; k < columns.length; ++k) total += parseInt(columns[k].style.width, 10);
    table.style.width = total + 'px';
  },

  // The width of the cells' area inside the border, less a vertical scroll bar when one shows.
  rb_grid_client_width__deps: ['$RB'],
  rb_grid_client_width: function (id) { return RB.elements[id].clientWidth; },

  // The widest text of the first column, in the cells' font.
  rb_grid_widest_label__deps: ['$RB'],
  rb_grid_widest_label: function (id) {
    var cells = RB.elements[id].rbCells || [];
    if (!cells.length || !cells[0].length) return 0;
    var context = document.createElement('canvas').getContext('2d');
    context.font = getComputedStyle(cells[0][0]).font;
    var widest = 0;
    cells.forEach(function (line) {
      widest = Math.max(widest, Math.ceil(context.measureText(line[0].textContent).width));
    });
    return widest;
  },

  rb_grid_cell__deps: ['$RB'],
  rb_grid_cell: function (id, col, row, text) {
    var cells = RB.elements[id].rbCells;
    if (cells && row < cells.length && col < cells[row].length)
      cells[row][col].textContent = UTF8ToString(text);
  },

  rb_grid_show__deps: ['$RB'],
  rb_grid_show: function (id, col, row, left, top, right, bottom) {
    var element = RB.elements[id];
    (element.rbCells || []).forEach(function (line, r) {
      line.forEach(function (cell, c) {
        var selected = c >= left && c <= right && r >= top && r <= bottom;
        cell.classList.toggle('rb-selected', selected);
        cell.setAttribute('aria-selected', selected ? 'true' : 'false');
        cell.classList.toggle('rb-current', c === col && r === row);
      });
    });
    var current = element.rbCells && element.rbCells[row] && element.rbCells[row][col];
    if (current) {
      element.setAttribute('aria-activedescendant', current.id);
      current.scrollIntoView({block: 'nearest', inline: 'nearest'});
    }
  },

  rb_grid_edit__deps: ['$RB'],
  rb_grid_edit: function (id, col, row, text, typed) {
    var element = RB.elements[id];
    var cell = element.rbCells[row][col];
    var editor = document.createElement('input');
    editor.className = 'rb-editor';
    editor.value = UTF8ToString(text);
    editor.rbTyped = !!typed;
    element.rbEditor = editor;
    // Shift+Tab in the editor leaves the table, not for the table around it.
    element.rbTabIndex = element.tabIndex;
    element.tabIndex = -1;
    cell.appendChild(editor);
    editor.focus();
    if (!typed) editor.select();
    var peer = element.rbPeer;
    editor.addEventListener('keydown', function (event) {
      var arrow = /^Arrow/.test(event.key) && editor.rbTyped && !event.shiftKey;
      if (event.key === 'Enter' || event.key === 'Escape' || arrow) {
        event.preventDefault();
        event.stopPropagation();
        RB.send(peer, 11, RB.code(event), RB.mods(event), 0, '');
      }
    });
    editor.addEventListener('blur', function () {
      if (element.rbEditor === editor) RB.send(peer, 13, 0, 0, 0, '');
    });
  },

  rb_grid_editing__deps: ['$RB'],
  rb_grid_editing: function (id) { return RB.elements[id].rbEditor ? 1 : 0; },

  rb_grid_end_edit__deps: ['$RB'],
  rb_grid_end_edit: function (id) {
    var element = RB.elements[id];
    var editor = element.rbEditor;
    var text = editor ? editor.value : '';
    element.rbEditor = null;
    if (editor) {
      element.tabIndex = element.rbTabIndex;
      var focused = document.activeElement === editor;
      editor.remove();
      if (focused) element.focus();
    }
    return RB.newText(text);
  },

  rb_destroy__deps: ['$RB'],
  rb_destroy: function (id) {
    var element = RB.elements[id];
    if (!element) return;
    if (element.rbLabel) element.rbLabel.remove();
    element.remove();
    delete RB.elements[id];
  },

  rb_set_bounds__deps: ['$RB'],
  rb_set_bounds: function (id, left, top, width, height) {
    var element = RB.elements[id];
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.style.boxSizing = 'border-box';
    if (element.tagName === 'CANVAS') {
      element.width = width;
      element.height = height;
    }
  },

  rb_bounds__deps: ['$RB'],
  rb_bounds: function (id, which) {
    var style = RB.elements[id].style;
    return parseInt([style.left, style.top, style.width, style.height][which], 10) || 0;
  },

  rb_focus__deps: ['$RB'],
  rb_focus: function (id) { RB.elements[id].focus(); },

  rb_set_tab_stop__deps: ['$RB'],
  rb_set_tab_stop: function (id, stop) {
    var element = RB.elements[id];
    if (element.rbEditor) element.rbTabIndex = stop ? 0 : -1;
    else if (element.tagName === 'BUTTON' || element.tagName === 'INPUT' || element.rbTable)
      element.tabIndex = stop ? 0 : -1;
  },

  rb_set_text__deps: ['$RB'],
  rb_set_text: function (id, text) {
    var element = RB.elements[id];
    text = UTF8ToString(text);
    if (element.tagName === 'INPUT') {
      element.value = text;
    } else if (element.rbFrame) {
      element.rbFrame.firstChild.textContent = text;
      element.setAttribute('aria-label', text);
    } else if (element.classList.contains('rb-form')) {
      document.title = text;
      element.setAttribute('aria-label', text);
    } else {
      element.textContent = text;
    }
  },

  rb_text__deps: ['$RB'],
  rb_text: function (id) {
    var element = RB.elements[id];
    var text = element.tagName === 'INPUT' ? element.value : element.textContent;
    return RB.newText(text);
  },

  // N for a screen reader: a spin button with its value and range.
  rb_set_spin__deps: ['$RB'],
  rb_set_spin: function (id, value, min, max) {
    var element = RB.elements[id];
    element.setAttribute('role', 'spinbutton');
    element.setAttribute('aria-valuenow', value);
    element.setAttribute('aria-valuemin', min);
    element.setAttribute('aria-valuemax', max);
  },

  rb_set_read_only__deps: ['$RB'],
  rb_set_read_only: function (id, readOnly) { RB.elements[id].readOnly = !!readOnly; },

  rb_label__deps: ['$RB'],
  rb_label: function (id, caption, left, top, measureOnly) {
    var label = RB.elements[id].rbLabel;
    label.textContent = UTF8ToString(caption);
    if (measureOnly) return label.offsetWidth * 65536 + label.offsetHeight;
    label.style.left = left + 'px';
    label.style.top = top + 'px';
    return 0;
  },

  rb_accept_drops__deps: ['$RB'],
  rb_accept_drops: function (id, accept) { RB.elements[id].rbDrops = !!accept; },

  rb_show_form__deps: ['$RB'],
  rb_show_form: function (id) { RB.elements[id].style.visibility = 'visible'; },

  rb_paint__deps: ['$RB'],
  rb_paint: function (id, pixels, width, height, left, top) {
    var canvas = RB.elements[id];
    var context = canvas.getContext('2d');
    context.fillStyle = getComputedStyle(document.getElementById('redblue')).backgroundColor;
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (!width || !height) return;
    // 0xFFRRGGBB words to the canvas's RGBA bytes.
    var words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    var image = context.createImageData(width, height);
    for (var k = 0; k < words.length; ++k) {
      var word = words[k];
      image.data[4 * k] = (word >>> 16) & 255;
      image.data[4 * k + 1] = (word >>> 8) & 255;
      image.data[4 * k + 2] = word & 255;
      image.data[4 * k + 3] = 255;
    }
    context.putImageData(image, left, top);
  },

  rb_set_hint__deps: ['$RB'],
  rb_set_hint: function (id, hint, description) {
    var element = RB.elements[id];
    element.title = UTF8ToString(hint);
    if (description) element.setAttribute('aria-label', UTF8ToString(description));
  },

  rb_wait_event__deps: ['$RB'],
  rb_wait_event: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      if (RB.queue.length) return wakeUp();
      RB.wake = function () { RB.wake = null; wakeUp(); };
    });
  },

  // The next event into the six words at `event` (its text malloc'd); 0 when none is waiting.
  rb_take_event__deps: ['$RB'],
  rb_take_event: function (event) {
    var next = RB.queue.shift();
    if (!next) return 0;
    for (var k = 0; k < 5; ++k) HEAP32[(event >> 2) + k] = next[k];
    HEAP32[(event >> 2) + 5] = RB.newText(next[5]);
    return 1;
  },

  rb_open_box__deps: ['$RB'],
  rb_open_box: function (error, caption, text) {
    caption = UTF8ToString(caption);
    text = UTF8ToString(text);
    var box = document.createElement('dialog');
    box.className = 'rb-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-label', caption);
    var title = document.createElement('h2');
    title.textContent = caption;
    var message = document.createElement('p');
    message.id = 'rb-box-text';
    message.textContent = text;
    box.setAttribute('aria-describedby', message.id);
    var ok = document.createElement('button');
    ok.textContent = 'OK';
    box.append(title, message, ok);
    if (error) box.classList.add('rb-error');
    RB.boxOpen = true;
    var close = function () { box.close(); };
    ok.addEventListener('click', close);
    // Ctrl+C copies the caption and the message, a line each, as the desktop's boxes do.
    box.addEventListener('keydown', function (event) {
      if (event.ctrlKey && event.code === 'KeyC') {
        event.preventDefault();
        RB.copyText(caption + '\n' + text + '\n');
      }
      // One close a key press.
      if (event.key === 'Enter' && event.repeat) event.preventDefault();
    });
    box.addEventListener('close', function () { box.remove(); RB.boxOpen = false; });
    document.body.appendChild(box);
    box.showModal();
    ok.focus();
  },

  // A popup menu over the element at (x, y) of it, its lines `caption\tshortcut` a line each:
  // the arrows move in it, Enter or a click chooses, Escape or a click outside closes it.
  rb_open_menu__deps: ['$RB'],
  rb_open_menu: function (id, x, y, lines) {
    var owner = RB.elements[id], place = owner.getBoundingClientRect();
    var backdrop = document.createElement('div');
    backdrop.className = 'rb-menu-backdrop';
    var menu = document.createElement('div');
    menu.className = 'rb-menu';
    menu.setAttribute('role', 'menu');
    menu.style.left = Math.round(place.left + window.scrollX + x) + 'px';
    menu.style.top = Math.round(place.top + window.scrollY + y) + 'px';
    RB.menuChoice = -2;
    // The focus goes back where it was, as a desktop menu leaves it.
    var before = document.activeElement;
    var close = function (choice) {
      RB.menuChoice = choice;
      backdrop.remove();
      (before && before !== document.body ? before : owner).focus();
    };
    var items = UTF8ToString(lines).split('\n').map(function (line, index) {
      var parts = line.split('\t'), item = document.createElement('button');
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.textContent = parts[0];
      if (parts[1]) {
        var key = document.createElement('span');
        key.className = 'rb-shortcut';
        key.textContent = parts[1];
        item.appendChild(key);
        item.setAttribute('aria-keyshortcuts', parts[1]);
      }
      item.addEventListener('click', function (event) { event.stopPropagation(); close(index); });
      menu.appendChild(item);
      return item;
    });
    menu.addEventListener('keydown', function (event) {
      var at = items.indexOf(document.activeElement);
      event.preventDefault();
      event.stopPropagation();
      if (event.key === 'Escape') close(-1);
      else if (event.key === 'Enter' || event.key === ' ') close(at);
      else if (event.key === 'ArrowDown') items[(at + 1) % items.length].focus();
      else if (event.key === 'ArrowUp') items[(at + items.length - 1) % items.length].focus();
    });
    backdrop.addEventListener('mousedown', function (event) {
      if (event.target === backdrop) close(-1);
    });
    backdrop.appendChild(menu);
    document.body.appendChild(backdrop);
    items[0].focus();
  },

  rb_menu_choice__deps: ['$RB'],
  rb_menu_choice: function () { return RB.menuChoice; },

  // The pictures the program wrote into /downloads, handed to the browser as downloads.
  rb_offer_downloads__deps: ['$FS'],
  rb_offer_downloads: function () {
    if (!FS.analyzePath('/downloads').exists) return;
    FS.readdir('/downloads').forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = '/downloads/' + name;
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([FS.readFile(path)]));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      FS.unlink(path);
      RB.downloads = (RB.downloads || 0) + 1;
    });
  },

  rb_set_clipboard_picture: function (pixels, width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var image = canvas.getContext('2d').createImageData(width, height);
    var words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    for (var k = 0; k < words.length; ++k) {
      image.data[4 * k] = (words[k] >>> 16) & 255;
      image.data[4 * k + 1] = (words[k] >>> 8) & 255;
      image.data[4 * k + 2] = words[k] & 255;
      image.data[4 * k + 3] = 255;
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
    // Where the browser lets a page write a picture to the clipboard (a text pasted then is
    // none, as on the desktop).
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
    RB.clipboardWrite = new Promise(function (resolve) {
      canvas.toBlob(function (blob) {
        navigator.clipboard.write([new ClipboardItem({'image/png': blob})]).then(function () {
          RB.clipboardStale = false;
        }, function () {}).then(resolve);
      });
    });
  },

  rb_box_open__deps: ['$RB'],
  rb_box_open: function () { return RB.boxOpen ? 1 : 0; },

  rb_clipboard__deps: ['$RB'],
  rb_clipboard: function () {
    return RB.newText(RB.clipboard);
  },

  rb_set_clipboard__deps: ['$RB'],
  rb_set_clipboard: function (text) {
    RB.copyText(UTF8ToString(text));
  }
});
