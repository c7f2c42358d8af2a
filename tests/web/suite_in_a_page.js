// Runs a test program built as a page (the widget suites) in Debian's headless Chromium, opened
// from file://: what it prints is printed here, and its status is this program's. The page's
// driver (tests/support/WebWindowDriver.cpp) asks for keys through rbDrive, which presses them
// as the keyboard does (the DevTools protocol's input), each call done once the page has had
// the events. Exits 77 (skipped) without Debian's chromium.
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
const page = path.resolve(process.argv[2]);

// "Shift+Tab": the modifiers held while the last key is pressed, then let go.
async function press(keyboard, keys) {
  const names = keys.split('+');
  const key = names.pop();
  for (const modifier of names) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of names.reverse()) await keyboard.up(modifier);
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'redblue-suite-'));
  // Root (CI) needs --no-sandbox.
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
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
    await tab.exposeFunction('rbDrive', async (action, argument) => {
      if (action === 'press') await press(tab.keyboard, argument);
      else if (action === 'type') await tab.keyboard.type(argument);
    });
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
