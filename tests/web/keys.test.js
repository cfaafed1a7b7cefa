// The page's key table, driven by the browser's own key events: what the
// game reads for each key, and that the browser keeps the keys the game does
// not use, and every key while the game's screen does not have the focus.
"use strict";

const assert = require("assert/strict");
const test = require("node:test");
const web = require("./browser");

const SITE = process.env.MORGLUB_SITE;
const SOURCE = process.env.MORGLUB_SOURCE;

const ext = (code) => ({ extended: true, code });
const chr = (code) => ({ extended: false, code });

// Each key as playwright names it, what the game reads (none: nothing), and
// whether the browser's own use of it is suppressed (by default: when the
// game reads something).
const KEYS = [
  ["ArrowUp", [ext(0x48)]], ["ArrowDown", [ext(0x50)]], ["ArrowLeft", [ext(0x4b)]], ["ArrowRight", [ext(0x4d)]],
  ["Home", [ext(0x47)]], ["PageUp", [ext(0x49)]], ["End", [ext(0x4f)]], ["PageDown", [ext(0x51)]],
  ["Insert", [ext(0x52)]], ["Delete", [ext(0x53)]],
  // the keypad walks, whatever NumLock says; its 5 is the game's but does nothing
  ["Numpad8", [ext(0x48)]], ["Numpad1", [ext(0x4f)]], ["Numpad9", [ext(0x49)]], ["Numpad5", [], true],
  ["NumpadEnter", [chr(13)]],
  ["F1", [ext(0x3b)]], ["F5", [ext(0x3f)]], ["F10", [ext(0x44)]],
  // Alt+digit for terminals and browsers that keep the F-keys
  ["Alt+1", [ext(0x3b)]], ["Alt+9", [ext(0x43)]], ["Alt+0", [ext(0x44)]],
  // F11 and its stand-in Alt+- say where the player is
  ["F11", [ext(0x85)]], ["Alt+Minus", [ext(0x85)]],
  ["Enter", [chr(13)]], ["Backspace", [chr(8)]], ["Escape", [chr(27)]], ["Tab", [chr(9)]],
  ["a", [chr(0x61)]], ["Shift+A", [chr(0x41)]], ["7", [chr(0x37)]], ["Space", [chr(0x20)]],
  // letters beyond ASCII as the code page has them, none where it has none
  // (a typed character is the game's either way)
  // (keys of other layouts, given to the screen as the browser's own events)
  [{ key: "é", code: "Digit2" }, [chr(0x82)]], [{ key: "ß", code: "Minus" }, [chr(0xe1)]], [{ key: "€", code: "KeyE" }, [], true],
  // the browser's own keys
  ["F12", []], ["Control+a", []],
];

const SENTINEL = "z";

test("each key reaches the game as the PC's keystroke, and only those the game uses are kept from the browser",
     async () => {
  const { server, origin } = await web.serve(SITE, SOURCE);
  const browser = await web.openBrowser();
  const { page } = browser;
  try {
    await page.goto(web.pageUrl(origin, ["--key-echo"]));
    await page.waitForFunction(() => window.morglubRun.firstFrameAt !== null || document.readyState === "complete");
    await page.evaluate(() => {
      window.keptFromBrowser = [];
      window.addEventListener("keydown", (event) => window.keptFromBrowser.push(event.defaultPrevented));
    });
    await page.click("#screen");
    const readAfter = async (key) => {
      const before = await page.evaluate(() => [window.morglubRun.keys.length, window.keptFromBrowser.length]);
      if (typeof key === "string") {
        await page.keyboard.press(key);
      } else {
        await page.$eval("#screen", (screen, init) => {
          screen.dispatchEvent(new KeyboardEvent("keydown", { ...init, bubbles: true, cancelable: true }));
        }, key);
      }
      await page.keyboard.press(SENTINEL);
      await page.waitForFunction((count) => window.morglubRun.keys.length > count, before[0]);
      return page.evaluate(([keys, events]) => ({
        read: window.morglubRun.keys.slice(keys, -1),
        // the key's own event, after any of its modifiers and before the sentinel's
        kept: window.keptFromBrowser.slice(events).at(-2),
      }), before);
    };
    for (const [key, expected, suppressed = expected.length > 0] of KEYS) {
      const { read, kept } = await readAfter(key);
      const name = JSON.stringify(key);
      assert.deepEqual(read, expected, name);
      assert.equal(kept, suppressed, `${name} kept from the browser: ${kept}`);
    }
    // Without the focus the game reads nothing and the browser keeps its keys.
    await page.focus("#mute");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("F1");
    await page.click("#screen");
    const { read } = await readAfter("Home");
    assert.deepEqual(read, [ext(0x47)]);
    assert.deepEqual(await page.evaluate(() => window.keptFromBrowser.slice(-4, -2)), [false, false]);
  } finally {
    await browser.close();
    server.close();
  }
});
