// Keys as puppeteer presses them for the page tests: "Control+Shift+KeyC" holds the modifiers
// while the last key is pressed, then lets them go.
async function press(keyboard, keys) {
  const names = keys.split('+');
  const key = names.pop();
  for (const modifier of names) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of names.reverse()) await keyboard.up(modifier);
}

module.exports = {press};
