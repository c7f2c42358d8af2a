// The window as a page (redblue.html), opened from file:// or a web server in Debian's headless
// Chromium and driven by the keyboard as a person drives it: the start-up table, Tab Tab Space and the
// result box, the plane's pixels against the Linux build's picture, the plane's menu and its
// short cuts (a save is a download of redblue-solve --picture's very file), another background
// chosen beside the window, a dropped point-set file, the arrows held down, a bad cell's box,
// and a pasted table of 100 pairs solved as redblue-solve solves it.
// Usage: node window_test.js REDBLUE_HTML|http://.../redblue.html NATIVE_REDBLUE_SOLVE
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {press} = require('./keys');

const [page, native] = process.argv.slice(2).map((file) => path.resolve(file));
const address = /^https?:\/\//.test(process.argv[2]) ? process.argv[2] : 'file://' + page;
const root = path.resolve(__dirname, '..', '..');

// The 24-bit BMP that redblue-solve --picture writes, as 0xRRGGBB rows, top first.
function readBmp(file) {
  const bytes = fs.readFileSync(file);
  const offset = bytes.readUInt32LE(10), width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22), stride = Math.ceil((width * 3) / 4) * 4;
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const start = offset + (height - 1 - y) * stride, row = [];
    for (let x = 0; x < width; ++x) {
      const b = bytes[start + 3 * x], g = bytes[start + 3 * x + 1], r = bytes[start + 3 * x + 2];
      row.push((r << 16) | (g << 8) | b);
    }
    rows.push(row);
  }
  return {width, height, rows};
}

// A 24-bit BMP of one colour, as the program takes for a background.
function writeBmp(file, width, height, rgb) {
  const stride = Math.ceil((width * 3) / 4) * 4, bytes = Buffer.alloc(54 + stride * height);
  bytes.write('BM', 0);
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(height, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      bytes.writeUIntLE(rgb, 54 + y * stride + 3 * x, 3);  // blue, green, red: little-endian
  fs.writeFileSync(file, bytes);
}

// The plane's pixels on the canvas, where the bitmap is centred.
async function canvasPixels(tab, width, height) {
  return tab.$eval('canvas', (canvas, width, height) => {
    const left = Math.floor((canvas.width - width) / 2), top = Math.floor((canvas.height - height) / 2);
    const data = canvas.getContext('2d').getImageData(left, top, width, height).data, rows = [];
    for (let y = 0; y < height; ++y) {
      const row = [];
      for (let x = 0; x < width; ++x) {
        const k = 4 * (y * width + x);
        row.push((data[k] << 16) | (data[k + 1] << 8) | data[k + 2]);
      }
      rows.push(row);
    }
    return rows;
  }, width, height);
}

function differingPixels(shown, expected) {
  let differing = 0;
  shown.forEach((row, y) => row.forEach((pixel, x) => { if (pixel !== expected.rows[y][x]) ++differing; }));
  return differing;
}

function solvedNatively(table, picture, background = path.join(root, 'assets', '1.bmp')) {
  const args = ['--threads', '1'];
  if (picture) args.push('--picture', picture, '--background', background);
  return childProcess.execFileSync(native, [...args, table], {encoding: 'utf8'}).split('\n')[0];
}

// The browser writes a download on its own time: waited for, up to a generous limit.
async function downloaded(file) {
  for (let tries = 0; !(fs.existsSync(file) && fs.statSync(file).size > 0) && tries < 600; ++tries)
    await new Promise((resolve) => setTimeout(resolve, 50));
}

async function box(tab) {
  await tab.waitForSelector('dialog[open]', {timeout: 20000});
  return tab.$eval('dialog', (d) => ({caption: d.querySelector('h2').textContent,
                                      text: d.querySelector('p').textContent}));
}

async function closeBoxWithEnter(tab) {
  await tab.keyboard.press('Enter');
  await tab.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// The program goes on after a box once the page has had its turn: what it does then is waited
// for, not timed.
async function waitForFocusOn(tab, selector) {
  await tab.waitForFunction((s) => document.activeElement.matches(s), {timeout: 20000}, selector);
}

async function focusedName(tab) {
  return tab.evaluate(() => {
    const e = document.activeElement;
    return e.tagName === 'BUTTON' ? 'button ' + e.textContent
                                  : e.tagName + (e.className ? '.' + e.className : '');
  });
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'redblue-page-'));
  // The scroll bars show, as they do for a person.
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, ignoreDefaultArgs: ['--hide-scrollbars'],
    args: ['--no-sandbox', '--disable-gpu', `--user-data-dir=${path.join(folder, 'profile')}`]});
  try {
    const tab = await browser.newPage();
    const errors = [];
    tab.on('pageerror', (error) => errors.push(error.message + ' ' + (error.stack || '').split('\n').slice(0, 12).join(' | ')));
    // The test copies as another program does, onto the system clipboard.
    const permissions = await tab.createCDPSession();
    for (const name of ['clipboard-read', 'clipboard-write'])
      await permissions.send('Browser.setPermission', {permission: {name}, setting: 'granted'});
    await tab.goto(address);
    await tab.waitForSelector('.rb-form', {visible: true});

    // The start-up table, with N focused.
    const cells = await tab.$$eval('.rb-grid tr', (rows) =>
      rows.map((row) => [...row.children].map((cell) => cell.textContent).join(' ')));
    assert.deepStrictEqual(cells, [' крX крY синX синY', '1 -60 40 40 20', '2 20 -40 -60 -40',
                                   '3 -20 -10 60 40']);
    assert.strictEqual(await focusedName(tab), 'INPUT');
    // What a screen reader is told of the controls.
    assert.deepStrictEqual(await tab.evaluate(() => {
      const n = document.querySelector('input[readonly]');
      return [n.getAttribute('role'), n.getAttribute('aria-valuenow'), n.getAttribute('aria-valuemax'),
              n.labels[0].textContent,
              [...document.querySelectorAll('.rb-updown button')].map((b) => b.getAttribute('aria-label')),
              document.querySelector('.rb-grid').getAttribute('role'),
              document.querySelector('.rb-grid th[role=columnheader]:nth-child(2)').textContent,
              document.querySelector('canvas').getAttribute('aria-label').split(':')[0]];
    }), ['spinbutton', '3', '100', 'N', ['Больше', 'Меньше'], 'grid', 'крX', 'Координатная плоскость']);

    // Tab Tab Space: the button, and the box with the pairs.
    await tab.keyboard.press('Tab');
    await tab.keyboard.press('Tab');
    assert.strictEqual(await focusedName(tab), 'button Ввести');
    await tab.keyboard.press('Space');
    assert.deepStrictEqual(await box(tab),
                           {caption: 'Redblue', text: 'отрезки для минимальной суммы 1-3;2-1;3-2;'});
    await closeBoxWithEnter(tab);
    await waitForFocusOn(tab, '.rb-button');

    // The plane's pixels are the Linux build's picture of the same table.
    const bmp = path.join(folder, 'startup.bmp');
    solvedNatively(path.join(root, 'assets', 'startup-table.txt'), bmp);
    const expected = readBmp(bmp);
    const differing = differingPixels(await canvasPixels(tab, expected.width, expected.height), expected);
    assert.strictEqual(differing, 0, 'pixels that differ from the Linux picture');

    // The plane's menu, by a right click and by the Menu key in the table: its save is a
    // download of the very file redblue-solve --picture writes.
    const downloads = path.join(folder, 'downloads');
    fs.mkdirSync(downloads);
    const cdp = await tab.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const canvasBox = await (await tab.$('canvas')).boundingBox();
    await tab.mouse.click(canvasBox.x + 100, canvasBox.y + 100, {button: 'right'});
    await tab.waitForSelector('.rb-menu');
    assert.deepStrictEqual(await tab.$$eval('.rb-menu [role=menuitem]', (items) =>
      items.map((item) => [item.firstChild.textContent, item.getAttribute('aria-keyshortcuts')])),
                           [['Копировать рисунок', 'Ctrl+Shift+C'], ['Сохранить рисунок...', 'Ctrl+S']]);
    await tab.keyboard.press('Escape');
    await tab.waitForFunction(() => !document.querySelector('.rb-menu'));
    await tab.focus('.rb-grid');
    await tab.keyboard.press('ContextMenu');
    await tab.waitForSelector('.rb-menu');
    await tab.keyboard.press('ArrowDown');
    await tab.keyboard.press('Enter');
    const saved = path.join(downloads, 'рисунок.png');
    await tab.waitForFunction(() => !document.querySelector('.rb-menu'));
    await tab.waitForFunction(() => RB.queue.length === 0);
    const png = path.join(folder, 'startup.png');
    solvedNatively(path.join(root, 'assets', 'startup-table.txt'), png);
    await downloaded(saved);
    assert.ok(fs.readFileSync(saved).equals(fs.readFileSync(png)), 'the saved picture');
    // The menu's short cuts work from the table, before its own keys: Ctrl+S saves again (the
    // browser may hold a second download back for the user to allow), and Ctrl+Shift+C is the
    // picture's copy, not the table's.
    await tab.focus('.rb-grid');
    await press(tab.keyboard, 'Control+KeyS');
    await tab.waitForFunction(() => RB.downloads === 2);
    await tab.evaluate(() => { RB.clipboard = 'before'; });
    await tab.focus('.rb-grid');
    await press(tab.keyboard, 'Control+Shift+KeyC');
    await tab.waitForFunction(() => RB.queue.length === 0);
    assert.strictEqual(await tab.evaluate(() => RB.clipboard), 'before', 'no cell copied');

    // Another background, chosen beside the window, is the next solve's; a file that is no
    // bitmap says so and leaves the picture as it was.
    const blue = path.join(folder, 'blue.bmp'), bad = path.join(folder, 'bad.bmp');
    writeBmp(blue, 401, 401, 0xD0E8FF);
    fs.writeFileSync(bad, 'no bitmap, only text; '.repeat(5));
    const chooser = await tab.$('#rb-background');
    await chooser.uploadFile(blue);
    await tab.waitForFunction(() => FS.readFile('/1.bmp').length === 54 + 1204 * 401);
    await tab.focus('.rb-button');
    await tab.keyboard.press('Space');
    await box(tab);
    await closeBoxWithEnter(tab);
    const bluePicture = path.join(folder, 'on-blue.bmp');
    solvedNatively(path.join(root, 'assets', 'startup-table.txt'), bluePicture, blue);
    const onBlue = readBmp(bluePicture);
    assert.strictEqual(differingPixels(await canvasPixels(tab, 401, 401), onBlue), 0,
                       'pixels that differ from the Linux picture on the chosen background');
    await chooser.uploadFile(bad);
    await tab.waitForFunction(() => FS.readFile('/1.bmp').length === 110);
    await tab.focus('.rb-button');
    await tab.keyboard.press('Space');
    assert.deepStrictEqual(await box(tab), {caption: 'Redblue', text: 'Bitmap image is not valid.'});
    await closeBoxWithEnter(tab);
    assert.strictEqual(differingPixels(await canvasPixels(tab, 401, 401), onBlue), 0,
                       'the previous picture kept');
    await chooser.uploadFile(path.join(root, 'assets', '1.bmp'));
    await tab.waitForFunction((size) => FS.readFile('/1.bmp').length === size, {},
                              fs.statSync(path.join(root, 'assets', '1.bmp')).size);

    // A point-set file dropped on the window becomes the table.
    await tab.evaluate(() => {
      const files = new DataTransfer();
      files.items.add(new File(['1 2 3 4\n5 6 7 8\n'], 'two.txt'));
      const form = document.querySelector('.rb-form');
      form.dispatchEvent(new DragEvent('dragover', {dataTransfer: files, cancelable: true}));
      form.dispatchEvent(new DragEvent('drop', {dataTransfer: files, cancelable: true}));
    });
    await tab.waitForFunction(() => document.querySelector('input[readonly]').value === '2');
    assert.deepStrictEqual(await tab.$$eval('.rb-grid tr', (rows) =>
      rows.map((row) => [...row.children].map((cell) => cell.textContent).join(' '))),
                           [' крX крY синX синY', '1 1 2 3 4', '2 5 6 7 8']);
    await tab.focus('input[readonly]');
    await tab.keyboard.press('ArrowUp');

    // The upper arrow held down steps N on until it is let go.
    const upper = await tab.$('.rb-updown button');
    const place = await upper.boundingBox();
    await tab.mouse.move(place.x + place.width / 2, place.y + place.height / 2);
    await tab.mouse.down();
    await tab.waitForFunction(() => Number(document.querySelector('input[readonly]').value) >= 6);
    await tab.mouse.up();
    await tab.waitForFunction(() => RB.queue.length === 0);  // the steps already sent, taken
    const held = Number(await tab.$eval('input[readonly]', (e) => e.value));
    for (let k = held; k > 3; --k) {
      await tab.focus('input[readonly]');
      await tab.keyboard.press('ArrowDown');
    }
    await tab.waitForFunction(() => document.querySelector('input[readonly]').value === '3');

    // Up in N adds a labelled row; a cell that is no integer stops the solve with its box, and
    // is then the current cell, with the focus, for typing to mend it.
    await tab.focus('input[readonly]');
    await tab.keyboard.press('ArrowUp');
    assert.strictEqual(await tab.$eval('input[readonly]', (e) => e.value), '4');
    assert.strictEqual(await tab.$$eval('.rb-grid tr', (rows) => rows.length), 5);
    await tab.focus('.rb-grid');
    await tab.keyboard.press('ArrowDown');
    await tab.keyboard.type('x');
    await tab.keyboard.press('Enter');
    await tab.focus('.rb-button');
    await tab.keyboard.press('Space');
    assert.deepStrictEqual(await box(tab),
                           {caption: 'Redblue', text: "'x' is not a valid integer value."});
    await closeBoxWithEnter(tab);
    await waitForFocusOn(tab, '.rb-grid');
    assert.strictEqual(await tab.$eval('.rb-current', (cell) => cell.id.split('-').slice(-2).join()),
                       '1,2', 'the bad cell current');
    await tab.keyboard.press('Escape');
    await tab.keyboard.type('20');
    await tab.keyboard.press('Enter');
    await tab.focus('input[readonly]');
    await tab.keyboard.press('ArrowDown');

    // A table of 100 pairs copied in another program (a spreadsheet's tabs) and pasted at the
    // first cell: N becomes 100, and the solve reports what redblue-solve answers.
    const table = fs.readFileSync(path.join(__dirname, 'tables', 'hundred.txt'), 'utf8');
    await tab.evaluate((text) => navigator.clipboard.writeText(text), table.replace(/ /g, '\t'));
    await tab.focus('.rb-grid');
    await tab.keyboard.press('PageUp');
    await tab.keyboard.press('Home');
    await press(tab.keyboard, 'Control+KeyV');
    await tab.waitForFunction(() => document.querySelector('input[readonly]').value === '100');
    await tab.focus('.rb-button');
    await tab.keyboard.press('Space');
    const pairs = solvedNatively(path.join(__dirname, 'tables', 'hundred.txt'));
    assert.deepStrictEqual(await box(tab),
                           {caption: 'Redblue', text: 'отрезки для минимальной суммы ' + pairs});
    await closeBoxWithEnter(tab);

    // Where the browser does not let the page write the system clipboard, a paste takes the
    // page's own copy, not what was there before: one cell copied into the next.
    await permissions.send('Browser.setPermission',
                           {permission: {name: 'clipboard-write'}, setting: 'denied'});
    const cellText = (col, row) => tab.evaluate((c, r) =>
      document.querySelector('.rb-grid').rbCells[r][c].textContent, col, row);
    await tab.focus('.rb-grid');
    await tab.keyboard.press('ArrowDown');
    await press(tab.keyboard, 'Control+KeyC');
    await tab.waitForFunction(() => RB.queue.length === 0);
    await tab.evaluate(() => RB.clipboardWrite);
    await tab.keyboard.press('ArrowRight');
    await press(tab.keyboard, 'Control+KeyV');
    await tab.waitForFunction(() => RB.queue.length === 0);
    assert.strictEqual(await cellText(2, 2), await cellText(1, 2), 'the page\'s own copy pasted');
    assert.strictEqual(await tab.$eval('input[readonly]', (n) => n.value), '100');
    assert.deepStrictEqual(errors, [], 'errors in the page');
    console.log('the window in Chromium: start-up table, Tab Tab Space, the plane\'s pixels, ' +
                'the menu, a chosen background, a dropped table, the arrows, a bad cell, 100 ' +
                'pasted pairs as on Linux, and a paste where the page may not copy');
  } finally {
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
