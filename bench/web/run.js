// The web page's benchmark (not a test): sizes, time to the first screen,
// idle CPU of the tab's renderer in a room, and the whole game replayed in
// the page against the native replay. Medians of several runs.
//   NODE_PATH=BUILD/web-page/node/node_modules node bench/web/run.js SITE NATIVE_PROGRAM
"use strict";

const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const web = require("../../tests/web/browser");

const [SITE, NATIVE] = process.argv.slice(2);
const SOURCE = path.resolve(__dirname, "../..");
const RUNS = Number(process.env.BENCH_RUNS || 7);
const WHOLE_GAME = path.join(SOURCE, "tests/e2e/whole-game");

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const gzipped = (files) => zlib.gzipSync(Buffer.concat(files.map((f) => fs.readFileSync(f))), { level: 9 }).length;
const kb = (bytes) => (bytes / 1024).toFixed(1);

function sizes() {
  const site = (name) => path.join(SITE, name);
  const code = gzipped(["morglub.wasm"].map(site)) + gzipped(["morglub.js", "page.js", "keys.js", "index.html", "page.css"].map(site));
  const build = path.dirname(SITE);
  const pictures = fs.readdirSync(path.join(build, "assets")).map((name) => path.join(build, "assets", name));
  console.log("== sizes, gzip -9");
  console.log(`wasm + JavaScript + page  ${kb(code)} KB   (target <= 250 KB)`);
  console.log(`pictures (17 files)       ${kb(gzipped(pictures))} KB   (target < 20 KB)`);
  console.log(`font (256 glyphs)         ${kb(gzipped([path.join(build, "font/cp437.hex")]))} KB   (target < 20 KB)`);
  console.log(`morglub.data as served    ${kb(gzipped([site("morglub.data")]))} KB`);
}

// CPU ticks (user + system) of the browser's renderer processes.
function rendererTicks() {
  const out = execFileSync("ps", ["-eo", "pid,args"]).toString().split("\n");
  let ticks = 0;
  for (const line of out) {
    if (!/chromium.*--type=renderer/.test(line)) continue;
    const pid = line.trim().split(/\s+/)[0];
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch (error) { /* gone */ }
  }
  return ticks;
}

async function main() {
  sizes();
  const { server, origin } = await web.serve(SITE, SOURCE);
  const firstScreens = [];
  const replays = [];
  const warmReplays = [];
  const idle = [];
  for (let run = 0; run < RUNS; ++run) {
    const browser = await web.openBrowser();
    const { page } = browser;
    // First screen: from the page's load event to the first frame drawn.
    await page.goto(web.pageUrl(origin, ["O", "--quick"]));
    await page.waitForFunction(() => window.morglubRun.firstFrameAt !== null);
    firstScreens.push(await page.evaluate(() =>
      window.morglubRun.firstFrameAt - performance.getEntriesByType("navigation")[0].loadEventStart));
    // Idle in the court yard of a new game, once its room is drawn.
    if (run < 3) {
      await page.click("#screen");
      await page.keyboard.type("BENCH");
      await page.keyboard.press("Enter");
      await page.waitForTimeout(2000);
      await page.keyboard.type("N");
      await page.waitForTimeout(3000);
      const before = rendererTicks();
      await page.waitForTimeout(10000);
      idle.push(rendererTicks() - before);
    }
    // The whole game through the test hook, from main to the end of the run:
    // in a browser that has not run it yet (its code compiled for the first
    // time), then again (the browser keeps the optimised code).
    for (const times of [replays, warmReplays]) {
      const replay = await web.runScript(page, origin, web.caseWords(WHOLE_GAME), "tests/e2e/whole-game/script.txt");
      if (replay.done.status !== 0) throw new Error(`replay failed: ${replay.done.error}`);
      times.push(await page.evaluate(() => window.morglubRun.finishedAt - window.morglubRun.startedAt));
    }
    await browser.close();
  }
  server.close();
  const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"]).toString());
  const natives = [];
  for (let run = 0; run < 20; ++run) {
    const folder = fs.mkdtempSync("/tmp/morglub-bench-");
    const start = process.hrtime.bigint();
    spawnSync(NATIVE, ["--headless", "--script", path.join(WHOLE_GAME, "script.txt"), "--dir", folder,
                       ...web.caseWords(WHOLE_GAME)], { stdio: ["ignore", "ignore", "inherit"] });
    natives.push(Number(process.hrtime.bigint() - start) / 1e6);
    fs.rmSync(folder, { recursive: true, force: true });
  }
  console.log(`== page in headless Chromium, medians of ${RUNS} runs`);
  console.log(`first screen after the load event, ms   ${median(firstScreens).toFixed(1)}   (target <= 500)  runs: ${firstScreens.map((v) => v.toFixed(0)).join(" ")}`);
  console.log(`idle 10 s in the court yard, % of a core ${(100 * median(idle) / ticksPerSecond / 10).toFixed(2)}   (target < 1)  ticks: ${idle.join(" ")}`);
  console.log(`whole game replayed in the page, ms      ${median(replays).toFixed(1)} first run, ${median(warmReplays).toFixed(1)} again`);
  console.log(`whole game replayed natively, ms         ${median(natives).toFixed(2)}   (median of 20 runs of ${NATIVE}, from node's spawn)`);
  console.log(`page / native                            ${(median(replays) / median(natives)).toFixed(1)} first run, ${(median(warmReplays) / median(natives)).toFixed(1)} again   (target <= 10)`);
}

main().catch((error) => { console.error(error); process.exit(1); });
