// Drives the web page in Debian's headless Chromium through playwright-core
// (no browser is downloaded): a static server on 127.0.0.1 for the built page
// and the source tree, a fresh browser profile per test, and a page run
// through the page's test hook (a headless script on the virtual clock).
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");

const CHROMIUM = process.env.MORGLUB_CHROMIUM || "/usr/bin/chromium";
const CHROMIUM_FLAGS = [
  "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".png": "image/png" };

// Serves `site` at / and `source` at /source/, on a free port of 127.0.0.1.
async function serve(site, source) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const relative = decodeURIComponent(url.pathname);
    if (relative === "/blank") {
      response.writeHead(200, { "Content-Type": "text/html" }).end("<!DOCTYPE html><title>blank</title>");
      return;
    }
    const [root, rest] = relative.startsWith("/source/") ? [source, relative.slice(8)] : [site, relative.slice(1)];
    const file = path.resolve(root, rest || "index.html");
    if (!file.startsWith(path.resolve(root) + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" }).end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// A browser with a fresh profile of its own, removed by close().
async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "morglub-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: CHROMIUM_FLAGS, acceptDownloads: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
  return {
    context, page,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page's address for `words` (the program's arguments) and, optionally,
// a script of the source tree.
function pageUrl(origin, words, script, capture = false) {
  const params = new URLSearchParams({ args: words.join(" ") });
  if (script) params.set("script", `/source/${script}`);
  if (capture) params.set("capture", "");
  return `${origin}/index.html?${params}`;
}

// Plays a script through the page's test hook and waits for its end;
// `capture` keeps the canvas at each screen.
async function runScript(page, origin, words, script, { capture = false, timeoutMs = 60000 } = {}) {
  await page.goto(pageUrl(origin, words, script, capture));
  await page.waitForFunction(() => window.morglubRun && window.morglubRun.done !== null, null,
                             { timeout: timeoutMs });
  return page.evaluate(() => ({ screens: window.morglubRun.screens.join(""), done: window.morglubRun.done,
                                images: window.morglubRun.images, messages: window.morglubRun.messages }));
}

const STORAGE_PREFIX = "morglub/";

// The game files in the page's storage, as name -> bytes.
async function storedFiles(page) {
  const files = await page.evaluate((prefix) => {
    const out = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(prefix)) out[key.slice(prefix.length)] = localStorage.getItem(key);
    }
    return out;
  }, STORAGE_PREFIX);
  const bytes = {};
  for (const [name, text] of Object.entries(files)) bytes[name] = Buffer.from(text, "latin1");
  return bytes;
}

// Puts files (name -> bytes) into the page's storage before the game starts.
async function seedStorage(page, origin, files) {
  await page.goto(`${origin}/blank`);
  await page.evaluate(([prefix, entries]) => {
    for (const [name, text] of entries) localStorage.setItem(prefix + name, text);
  }, [STORAGE_PREFIX, Object.entries(files).map(([name, data]) => [name, Buffer.from(data).toString("latin1")])]);
}

function readFolder(folder) {
  const files = {};
  if (!fs.existsSync(folder)) return files;
  for (const name of fs.readdirSync(folder)) files[name] = fs.readFileSync(path.join(folder, name));
  return files;
}

// The words of an end-to-end case's `args` file.
function caseWords(caseDir) {
  const file = path.join(caseDir, "args");
  return fs.existsSync(file) ? fs.readFileSync(file, "utf8").trim().split(/\s+/) : [];
}

module.exports = { serve, openBrowser, runScript, storedFiles, seedStorage, readFolder, caseWords, pageUrl };
