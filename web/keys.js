// The page's key table: what a keydown means to the game, as one number
// (kind << 24 | code) that the game's side decodes (src/frontends/web/
// PageDevices.cpp): the PC's extended keys as scan codes, the editing keys
// as their codes, and typed characters as Unicode code points, which the
// game turns into code page 437. Keys the game does not use (Ctrl+R, F12,
// ...) stay the browser's.
"use strict";

const KEY_CHAR = 0;
const KEY_EXTENDED = 1;
const KEY_TEXT = 2;

const encodeKey = (kind, code) => (kind << 24) | code;

// Cursor and editing keys, by the key they are.
const EXTENDED_KEYS = {
  ArrowUp: 0x48, ArrowDown: 0x50, ArrowLeft: 0x4b, ArrowRight: 0x4d,
  Home: 0x47, PageUp: 0x49, End: 0x4f, PageDown: 0x51, Insert: 0x52, Delete: 0x53,
};

// The keypad always walks, whatever NumLock says, as the game switched
// NumLock off on the PC; keypad 5 had no key there and does nothing.
const KEYPAD_KEYS = {
  Numpad8: 0x48, Numpad2: 0x50, Numpad4: 0x4b, Numpad6: 0x4d,
  Numpad7: 0x47, Numpad9: 0x49, Numpad1: 0x4f, Numpad3: 0x51, Numpad0: 0x52, NumpadDecimal: 0x53,
};

const EDITING_KEYS = { Enter: 13, Backspace: 8, Escape: 27, Tab: 9 };

const F1_SCAN_CODE = 0x3b;
// F11, and Alt+- for browsers that keep F11: where the player is.
const WHERE_AM_I_SCAN_CODE = 0x85;

// What a keydown (its `key`, `code` and modifier flags) means to the game:
// the encoded key, `consumed` when the key belongs to the game but types
// nothing (keypad 5), or null when it is the browser's.
function gameKeyFor(event) {
  const consumedKey = "consumed";
  if (event.ctrlKey || event.metaKey) return null;
  if (event.code in KEYPAD_KEYS) return encodeKey(KEY_EXTENDED, KEYPAD_KEYS[event.code]);
  if (event.code === "Numpad5") return consumedKey;
  if (event.code === "NumpadEnter") return encodeKey(KEY_CHAR, EDITING_KEYS.Enter);
  if (event.altKey) {
    if (event.code === "Minus") return encodeKey(KEY_EXTENDED, WHERE_AM_I_SCAN_CODE);
    // Alt+1 .. Alt+9, Alt+0 stand in for F1 .. F10.
    const digit = /^Digit([0-9])$/.exec(event.code);
    if (!digit) return null;
    const n = digit[1] === "0" ? 10 : Number(digit[1]);
    return encodeKey(KEY_EXTENDED, F1_SCAN_CODE + n - 1);
  }
  const functionKey = /^F([0-9]+)$/.exec(event.key);
  if (functionKey) {
    const n = Number(functionKey[1]);
    if (n >= 1 && n <= 10) return encodeKey(KEY_EXTENDED, F1_SCAN_CODE + n - 1);
    return n === 11 ? encodeKey(KEY_EXTENDED, WHERE_AM_I_SCAN_CODE) : null;
  }
  if (event.key in EXTENDED_KEYS) return encodeKey(KEY_EXTENDED, EXTENDED_KEYS[event.key]);
  if (event.key in EDITING_KEYS) return encodeKey(KEY_CHAR, EDITING_KEYS[event.key]);
  const characters = Array.from(event.key);
  if (characters.length === 1 && characters[0].codePointAt(0) >= 0x20) {
    return encodeKey(KEY_TEXT, characters[0].codePointAt(0));
  }
  return null;
}

if (typeof module !== "undefined") module.exports = { gameKeyFor, KEY_CHAR, KEY_EXTENDED, KEY_TEXT };
