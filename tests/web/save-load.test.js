// Game files in the page's storage: a native game file loaded from disk,
// continued and saved in the page (the native screens and saved file); the
// saved file downloaded and continued by the native program as the page
// continues it; a save refused by a full storage told on the message lines.
"use strict";

const assert = require("assert/strict");
const { spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const test = require("node:test");
const web = require("./browser");

const SITE = process.env.MORGLUB_SITE;
const SOURCE = process.env.MORGLUB_SOURCE;
const PROGRAM = process.env.MORGLUB_PROGRAM;
const SAVE_CASE = path.join(SOURCE, "tests/e2e/end-save");
const CONTINUE_SCRIPT = "tests/web/continue.txt";

// Runs the native program headless on a game folder holding `files`; gives
// its screens and the folder's files afterwards.
function runNative(words, script, files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "morglub-native-"));
  try {
    for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
    const run = spawnSync(PROGRAM, ["--headless", "--script", path.join(SOURCE, script), "--dir", folder, ...words]);
    assert.equal(run.status, 0, String(run.stderr));
    return { screens: String(run.stdout), files: web.readFolder(folder) };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

async function withPage(body) {
  const { server, origin } = await web.serve(SITE, SOURCE);
  const browser = await web.openBrowser();
  try {
    await body(browser.page, origin);
  } finally {
    await browser.close();
    server.close();
  }
}

test("a game file moves from disk into the page, is saved there, downloaded, and goes on in the native program",
     async () => {
  await withPage(async (page, origin) => {
    // Loaded through the page's file input, while no game runs.
    await page.goto(web.pageUrl(origin, ["--key-echo"]));
    await page.setInputFiles("#upload", { name: "tester.fil", mimeType: "application/octet-stream",
                                          buffer: fs.readFileSync(path.join(SAVE_CASE, "game/TESTER.FIL")) });
    await page.waitForFunction(() => /TESTER\.FIL is loaded/.test(document.getElementById("status").textContent));
    assert.deepEqual(await web.storedFiles(page), web.readFolder(path.join(SAVE_CASE, "game")));

    // Continued and saved in the page, as the native program does it.
    const saved = await web.runScript(page, origin, web.caseWords(SAVE_CASE), "tests/e2e/end-save/script.txt");
    assert.deepEqual(saved.done, { status: 0, error: "" });
    assert.equal(saved.screens, fs.readFileSync(path.join(SAVE_CASE, "expected.txt"), "utf8"));
    const expectedSave = web.readFolder(path.join(SAVE_CASE, "expected-game"));
    assert.deepEqual(await web.storedFiles(page), expectedSave);

    // Downloaded byte for byte.
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
    assert.equal(download.suggestedFilename(), "TESTER.FIL");
    const downloaded = fs.readFileSync(await download.path());
    assert.deepEqual(downloaded, expectedSave["TESTER.FIL"]);

    // Continued once more: the page and the native program, each from the
    // same file, show the same screens and both use the file up.
    const native = runNative(["O"], CONTINUE_SCRIPT, { "TESTER.FIL": downloaded });
    const inPage = await web.runScript(page, origin, ["O"], CONTINUE_SCRIPT);
    assert.deepEqual(inPage.done, { status: 0, error: "" });
    assert.match(inPage.screens, /ENTRANCE HALL/);  // where it was saved, not a new game
    assert.equal(inPage.screens, native.screens);
    assert.deepEqual(await web.storedFiles(page), native.files);
    assert.equal("TESTER.FIL" in native.files, false);
  });
});

test("a save the browser's storage refuses is told on the message lines, and the game goes on", async () => {
  await withPage(async (page, origin) => {
    await web.seedStorage(page, origin, web.readFolder(path.join(SAVE_CASE, "game")));
    // The storage is full from the moment the game is under way.
    await page.addInitScript(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function refuse(key, value) {
        if (key === "morglub/TESTER.FIL") throw new DOMException("full", "QuotaExceededError");
        return setItem.call(this, key, value);
      };
    });
    const run = await web.runScript(page, origin, ["O"], "tests/e2e/end-save-fails/script.txt");
    assert.deepEqual(run.done, { status: 0, error: "" });
    // The message lines, as the message log has them, then the room again.
    assert.match(run.messages, /^[0-9.]+ 20 3 THE GAME COULD NOT BE SAVED:\n[0-9.]+ 21 3 THE BROWSER'S STORAGE IS FULL\n/m);
    assert.match(run.screens, /ENTRANCE HALL/);
    assert.equal("TESTER.FIL" in (await web.storedFiles(page)), false);
  });
});
