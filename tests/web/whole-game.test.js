// The whole game, won through the page: the same screens, message log and
// saved file as the native program's end-to-end case.
"use strict";

const assert = require("assert/strict");
const path = require("path");
const test = require("node:test");
const web = require("./browser");

const SITE = process.env.MORGLUB_SITE;
const SOURCE = process.env.MORGLUB_SOURCE;

test("the whole game in the page gives the native screens, message log and saved file", async () => {
  const { server, origin } = await web.serve(SITE, SOURCE);
  const browser = await web.openBrowser();
  try {
    const caseDir = path.join(SOURCE, "tests/e2e/whole-game");
    const run = await web.runScript(browser.page, origin, web.caseWords(caseDir), "tests/e2e/whole-game/script.txt");
    assert.deepEqual(run.done, { status: 0, error: "" });
    const expected = (name) => require("fs").readFileSync(path.join(caseDir, name), "utf8");
    assert.equal(run.screens, expected("expected.txt"));
    assert.equal(run.messages, expected("expected-messages.txt"));
    assert.deepEqual(await web.storedFiles(browser.page), web.readFolder(path.join(caseDir, "expected-game")));
  } finally {
    await browser.close();
    server.close();
  }
});
