// The page's canvas, pixel for pixel, against small stored PNGs: a room (the
// court yard of a new game, 40 columns of text) and a picture page (the win,
// 320x200 in four colours). UPDATE_GOLDEN=1 rewrites the PNGs from this run.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const test = require("node:test");
const web = require("./browser");

const SITE = process.env.MORGLUB_SITE;
const SOURCE = process.env.MORGLUB_SOURCE;
const GOLDEN = path.join(__dirname, "golden");

// The pixels where two PNGs (data URLs) differ, decoded by the browser.
async function differingPixels(page, actualUrl, expectedUrl) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} vs ${y.width}x${y.height}` };
    let count = 0;
    let first = null;
    for (let i = 0; i < x.data.length; ++i) {
      if (x.data[i] !== y.data[i]) {
        if (first === null) first = { x: (i >> 2) % x.width, y: Math.floor((i >> 2) / x.width) };
        ++count;
      }
    }
    return { count, first };
  }, [actualUrl, expectedUrl]);
}

async function checkImage(page, dataUrl, goldenName) {
  const golden = path.join(GOLDEN, goldenName);
  if (process.env.UPDATE_GOLDEN === "1") {
    fs.writeFileSync(golden, Buffer.from(dataUrl.split(",")[1], "base64"));
    return;
  }
  const expected = `data:image/png;base64,${fs.readFileSync(golden).toString("base64")}`;
  assert.deepEqual(await differingPixels(page, dataUrl, expected), { count: 0, first: null }, goldenName);
}

const CASES = [
  { name: "a room", golden: "court-yard.png", words: ["--quick", "--seed", "0"], script: "tests/web/court-yard.txt" },
  { name: "a picture page", golden: "won-picture.png", words: web.caseWords(path.join(SOURCE, "tests/e2e/end-won-again")),
    script: "tests/e2e/end-won-again/script.txt", game: "tests/e2e/end-won-again/game" },
];

for (const shot of CASES) {
  test(`the page draws ${shot.name} as the stored picture`, async () => {
    const { server, origin } = await web.serve(SITE, SOURCE);
    const browser = await web.openBrowser();
    try {
      if (shot.game) await web.seedStorage(browser.page, origin, web.readFolder(path.join(SOURCE, shot.game)));
      const run = await web.runScript(browser.page, origin, shot.words, shot.script, { capture: true });
      assert.deepEqual(run.done, { status: 0, error: "" });
      assert.equal(run.images.length, 1);
      await checkImage(browser.page, run.images[0], shot.golden);
    } finally {
      await browser.close();
      server.close();
    }
  });
}
