// Runs a test program built as a page (the widget and main window suites) in Debian's headless
// Chromium, opened from file://: what it prints is printed here, and its status is this
// program's. The page's driver (tests/support/WebWindowDriver.cpp) asks for input through
// rbDrive, which gives it as the keyboard and the mouse do (the DevTools protocol's input), each
// call done once the page has had the events. The page may read the clipboard, as a program
// that pastes reads it. Exits 77 (skipped) without Debian's chromium.
// Usage: node suite_in_a_page.js TESTS.html
const fs = require('fs');
const os = require('os');
const path = require('path');

const chromium = '/usr/bin/chromium';
if (!fs.existsSync(chromium)) {
  console.log('chromium is missing: skipped');
  process.exit(77);
}
const puppeteer = require('puppeteer-core');
const {press} = require('./keys');
const page = path.resolve(process.argv[2]);

async function drive(tab, action, argument) {
  const [x, y] = argument.split(',').map(Number);
  if (action === 'press') await press(tab.keyboard, argument);
  else if (action === 'type') await tab.keyboard.type(argument);
  else if (action === 'click') await tab.mouse.click(x, y);
  else if (action === 'rightclick') await tab.mouse.click(x, y, {button: 'right'});
  else if (action === 'move') await tab.mouse.move(x, y);
  else throw new Error(`no such input: ${action}`);
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'redblue-suite-'));
  // Root (CI) needs --no-sandbox; the scroll bars show, as they do for a person.
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, ignoreDefaultArgs: ['--hide-scrollbars'],
    args: ['--no-sandbox', '--disable-gpu', `--user-data-dir=${path.join(folder, 'profile')}`]});
  try {
    const tab = await browser.newPage();
    let finished;
    const status = new Promise((resolve) => { finished = resolve; });
    tab.on('console', (message) => console.log(message.text()));
    tab.on('pageerror', (error) => {
      console.log(`the page failed: ${error.message}`);
      finished(1);
    });
    const cdp = await tab.createCDPSession();
    for (const name of ['clipboard-read', 'clipboard-write'])
      await cdp.send('Browser.setPermission', {permission: {name}, setting: 'granted'});
    await tab.exposeFunction('rbDrive', (action, argument) => drive(tab, action, argument));
    await tab.exposeFunction('rbTestsDone', (code) => finished(code));
    await tab.goto('file://' + page);
    return await status;
  } finally {
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

main().then((code) => process.exit(code), (error) => {
  console.error(error);
  process.exit(1);
});
