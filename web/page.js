// The page around the game: draws its frames on the canvas at whole-number
// scales, feeds it keys, plays its notes with Web Audio, keeps its game
// files in localStorage, and lets the player download and load a game file.
// The game's side calls the `host` below (src/frontends/web/PageHost.cpp).
//
// The address may carry `args` (the program's words, e.g. "O --quick") and,
// for the tests, `script` (a headless script to fetch and play on the
// virtual clock) and `capture` (keep the canvas as a PNG at each of its
// screens); the run's screens and its end are then kept in window.morglubRun
// for the test to read.
"use strict";

const FRAME_WIDTH = 640;
const FRAME_HEIGHT = 400;
const STORAGE_PREFIX = "morglub/";
const SCRIPT_PATH = "/script.txt";
// The speaker's square wave, kept well below full scale.
const NOTE_VOLUME = 0.08;
const BELL_PITCH = 750;
const BELL_SECONDS = 0.15;
const QUIET_AFTER_SECONDS = 0.5;

// Times are the page's clock (performance.now), for the benchmark.
const morglubRun = { screens: [], images: [], messages: "", keys: [], done: null,
                     startedAt: null, firstFrameAt: null, finishedAt: null };
window.morglubRun = morglubRun;

// The game files in the browser's storage, each one character per byte.
const storage = {
  names() {
    const names = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(STORAGE_PREFIX)) names.push(key.slice(STORAGE_PREFIX.length));
    }
    return names.sort();
  },
  read(name) { return localStorage.getItem(STORAGE_PREFIX + name); },
  // False when the browser refuses (its quota is full): nothing changed.
  write(name, bytes) {
    try {
      localStorage.setItem(STORAGE_PREFIX + name, bytes);
      return true;
    } catch (error) {
      return false;
    }
  },
  remove(name) { localStorage.removeItem(STORAGE_PREFIX + name); },
};

const bytesToString = (bytes) => {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  return text;
};
const stringToBytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

// The player's own game files: every stored file but the scratch layout.
const SCRATCH_FILE = "ARTICAL.FIL";
const playerFiles = () => storage.names().filter((name) => /\.FIL$/i.test(name) && name.toUpperCase() !== SCRATCH_FILE);

// The speaker. Its audio context runs only while notes sound (and half a
// second after): a running context costs a core's percent even in silence.
function createSpeaker() {
  let context = null;
  let muted = false;
  let soundingUntil = 0;  // the context's time when the last note ends
  let quietTimer = null;
  const quietLater = () => {
    clearTimeout(quietTimer);
    const wait = Math.max(0, soundingUntil - context.currentTime) + QUIET_AFTER_SECONDS;
    quietTimer = setTimeout(() => {
      if (context.currentTime >= soundingUntil) context.suspend();
      else quietLater();
    }, wait * 1000);
  };
  const tone = (delay, frequency, length) => {
    if (muted || context === null) return;
    if (context.state === "suspended") context.resume();
    const start = context.currentTime + delay;
    const oscillator = context.createOscillator();
    const gain = context.createGain();
    oscillator.type = "square";
    oscillator.frequency.value = frequency;
    gain.gain.value = NOTE_VOLUME;
    oscillator.connect(gain).connect(context.destination);
    oscillator.start(start);
    oscillator.stop(start + length);
    soundingUntil = Math.max(soundingUntil, start + length);
    quietLater();
  };
  return {
    // Browsers start sound only after the player has done something.
    start() {
      if (context !== null) return;
      context = new AudioContext();
      quietLater();
    },
    toggleMute() { muted = !muted; return muted; },
    tone,
    bell() { tone(0, BELL_PITCH, BELL_SECONDS); },
  };
}

function createScreen(canvas) {
  const context = canvas.getContext("2d", { alpha: false });
  const image = context.createImageData(FRAME_WIDTH, FRAME_HEIGHT);
  const rgba = new Uint32Array(image.data.buffer);  // little-endian: 0xAABBGGRR
  // The largest whole number of device pixels per frame pixel that fits.
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const controls = document.getElementById("controls");
    const roomX = window.innerWidth * ratio;
    const roomY = (window.innerHeight - (controls ? controls.offsetHeight : 0) - 8) * ratio;
    const scale = Math.max(1, Math.floor(Math.min(roomX / FRAME_WIDTH, roomY / FRAME_HEIGHT)));
    canvas.style.width = `${(FRAME_WIDTH * scale) / ratio}px`;
    canvas.style.height = `${(FRAME_HEIGHT * scale) / ratio}px`;
  };
  window.addEventListener("resize", fit);
  fit();
  return {
    // `pixels`: the frame's 0x00RRGGBB words as little-endian bytes.
    show(pixels) {
      const frame = new Uint32Array(pixels.buffer, pixels.byteOffset, rgba.length);
      for (let i = 0; i < rgba.length; ++i) {
        const rgb = frame[i];
        rgba[i] = 0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >>> 16) & 0xff);
      }
      context.putImageData(image, 0, 0);
      if (morglubRun.firstFrameAt === null) morglubRun.firstFrameAt = performance.now();
    },
  };
}

function createKeyboard(canvas, speaker) {
  const keys = [];
  let wake = null;
  canvas.addEventListener("keydown", (event) => {
    const key = gameKeyFor(event);
    if (key === null) return;
    event.preventDefault();
    speaker.start();
    if (key === "consumed") return;
    keys.push(key);
    if (wake) wake();
  });
  canvas.addEventListener("mousedown", () => canvas.focus());
  return {
    next() { return keys.length > 0 ? keys.shift() : -1; },
    has() { return keys.length > 0; },
    drop() { keys.length = 0; },
    // Resolves when a key arrives or `ms` have passed.
    wait(ms) {
      if (keys.length > 0) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = setTimeout(() => { wake = null; resolve(); }, ms);
        wake = () => { clearTimeout(timer); wake = null; resolve(); };
      });
    },
  };
}

function setStatus(text) { document.getElementById("status").textContent = text; }

function download(name) {
  const blob = new Blob([stringToBytes(storage.read(name))], { type: "application/octet-stream" });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// A game file from disk goes into the storage under its name in capitals, as
// the game names it (PLAYER.FIL); the game finds it when that name is typed.
async function loadGameFile(file) {
  const name = file.name.toUpperCase();
  if (!/^[A-Z0-9]{1,8}\.FIL$/.test(name) || name === SCRATCH_FILE) {
    setStatus(`${file.name} is not a game file's name (NAME.FIL)`);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (!storage.write(name, bytesToString(bytes))) {
    setStatus(`The browser's storage is full: ${name} is not loaded`);
    return;
  }
  setStatus(`${name} is loaded: type ${name.slice(0, -4)} as your name`);
}

function wireControls(speaker, canvas) {
  const mute = document.getElementById("mute");
  mute.addEventListener("click", () => {
    const muted = speaker.toggleMute();
    mute.textContent = muted ? "Sound: off" : "Sound: on";
    mute.setAttribute("aria-pressed", String(muted));
    canvas.focus();
  });
  document.getElementById("download").addEventListener("click", () => {
    const files = playerFiles();
    if (files.length === 0) setStatus("No game file is saved in this browser yet (SAVE keeps one)");
    files.forEach(download);
    canvas.focus();
  });
  document.getElementById("upload").addEventListener("change", async (event) => {
    for (const file of event.target.files) await loadGameFile(file);
    event.target.value = "";
    canvas.focus();
  });
}

async function startMorglub() {
  const params = new URLSearchParams(location.search);
  const words = (params.get("args") || "").split(/\s+/).filter((word) => word.length > 0);
  const scriptUrl = params.get("script");
  const capture = params.has("capture");  // the canvas too, at each screen of the script
  const canvas = document.getElementById("screen");
  const speaker = createSpeaker();
  const screen = createScreen(canvas);
  const keyboard = createKeyboard(canvas, speaker);
  wireControls(speaker, canvas);

  let script = null;
  if (scriptUrl !== null) {
    const response = await fetch(scriptUrl);
    if (!response.ok) throw new Error(`cannot fetch the script ${scriptUrl}`);
    script = new Uint8Array(await response.arrayBuffer());
    words.push("--script", SCRIPT_PATH);
  }

  const host = {
    sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    waitForKey: (ms) => keyboard.wait(ms),
    nextKey: () => keyboard.next(),
    hasKey: () => keyboard.has(),
    dropKeys: () => keyboard.drop(),
    present: (pixels) => screen.show(pixels),
    playNote: (delay, frequency, length) => speaker.tone(delay, frequency, length),
    bell: () => speaker.bell(),
    storedNames: () => storage.names(),
    storedFile: (name) => storage.read(name),
    store: (name, bytes) => storage.write(name, bytes),
    unstore: (name) => storage.remove(name),
    screenWritten(dump) {
      morglubRun.screens.push(dump);
      if (capture) morglubRun.images.push(canvas.toDataURL("image/png"));
    },
    messagesWritten(log) { morglubRun.messages = log; },
    keyRead(extended, code) { morglubRun.keys.push({ extended, code }); },
    finished(status, error) {
      morglubRun.finishedAt = performance.now();
      morglubRun.done = { status, error };
      setStatus(error ? `The game stopped: ${error}` : "The game is over: reload the page to play again");
    },
  };

  setStatus("Click the screen, then play with the keyboard");
  canvas.focus();
  await createMorglub({
    arguments: words,
    host,
    preRun: [(module) => {
      if (script !== null) module.FS.writeFile(SCRIPT_PATH, script);
      morglubRun.startedAt = performance.now();
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });
}
