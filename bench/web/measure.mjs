// The browser build's figures: the download gzipped, navigation to the first frame and to the
// game loaded in headless chromium, and a frame of a mid-game wave beside the same frame in the
// desktop window. Each timing is the median of several runs; the machine may be busy.
//
// Usage: node measure.mjs URL SITE_FOLDER [DESKTOP_BRIDGEHOLD]   (run by scripts/web bench)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, protocol, waitForGame } from '../../tests/web/page.mjs';

const require = createRequire(import.meta.url);
const [url, site, desktop] = process.argv.slice(2);
const runs = 5;
// The loading scene shows the logo this long however fast the game is ready.
const logoSeconds = 4;
// Frames timed in each mid-game measurement, after the wave has filled the bridge.
const timedFrames = 120;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A player in the middle of a run: wave 20, eight cells open with turrets, mortars and teslas.
const midGameSave = (() => {
  const cells = 20;
  const levels = Array(cells).fill(0);
  const towers = Array(cells).fill(-1);
  const healths = Array(cells).fill(0);
  const kinds = [15, 25, 35, 15, 25, 35, 15, 15];
  kinds.forEach((id, cell) => { levels[cell] = 1; towers[cell] = id; healths[cell] = 1; });
  return JSON.stringify({ Version: '1.0.0', Gold: 5000, Premium: 10, WaveNumber: 20, GridLevels: levels,
                          TowersOnGrid: towers, TowersHealth: healths, TutorialStep: 3, isTutorialCompleted: true });
})();
const waveScript = (frames) => `until-loaded\npress NextWaveButton\nseconds 6\nframes ${frames}\n`;

let total = 0;
for (const file of readdirSync(site)) {
  total += gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
}
console.log(`download, gzipped: ${(total / 1e6).toFixed(2)} MB`);

const browser = await launchChromium(require('playwright-core'));
try {
  const firstFrames = [];
  const loaded = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.bridgeholdFirstFrame !== undefined, null, { timeout: 30000 });
    firstFrames.push(await page.evaluate(() => window.bridgeholdFirstFrame));
    await page.waitForFunction(() => typeof window.bridgehold === 'function');
    await page.waitForFunction(() => JSON.parse(window.bridgehold('state')).state?.gameLoaded === true, null,
                               { timeout: 30000, polling: 20 });
    loaded.push(await page.evaluate(() => performance.now()));
    await context.close();
  }
  console.log(`navigation to first frame: ${median(firstFrames).toFixed(0)} ms (median of ${runs})`);
  console.log(`navigation to game loaded: ${(median(loaded) / 1000).toFixed(2)} s, ` +
              `${(median(loaded) / 1000 - logoSeconds).toFixed(2)} s past the logo's ${logoSeconds} s`);

  // The mid-game save goes into the page's storage, then the page starts again on it.
  const frameTimes = [];
  for (let run = 0; run < 3; ++run) {
    const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
    const page = await context.newPage();
    await page.goto(url);
    await waitForGame(page);
    // Written once the game is in the background: it has saved on the way there, and does not
    // save again as the page unloads.
    await protocol(page, 'background');
    await protocol(page, 'frames 1');
    await page.evaluate((save) => new Promise((done) => {
      Module.FS.writeFile('/bridgehold/data.json', save);
      Module.FS.syncfs(false, done);
    }), midGameSave);
    await page.reload();
    await page.waitForFunction(() => typeof window.bridgehold === 'function');
    const spent = await page.evaluate(({ script, frames }) => {
      const lines = script.split('\n').filter(Boolean);
      for (const line of lines.slice(0, -1)) window.bridgehold(line);
      // WebGL draws later, in the browser's GPU process: reading a pixel back after each frame
      // waits for the frame's drawing, as the desktop window's swap does.
      const gl = document.getElementById('canvas').getContext('webgl2');
      const pixel = new Uint8Array(4);
      const start = performance.now();
      for (let frame = 0; frame < frames; ++frame) {
        window.bridgehold('frames 1');
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      }
      return (performance.now() - start) / frames;
    }, { script: waveScript(timedFrames), frames: timedFrames });
    const state = (await protocol(page, "state")).state.wave;
    frameTimes.push(spent);
    if (run === 0) console.log(`  (wave ${state.number}, ${state.enemiesAlive} enemies alive)`);
    await context.close();
  }
  const webFrame = median(frameTimes);
  console.log(`mid-game wave frame in the browser: ${webFrame.toFixed(1)} ms (median of 3, 540 x 960)`);

  if (desktop) {
    // The same frames in the desktop window, 540 x 960 too: the time of the longer script less
    // that of the shorter one is the timed frames alone.
    const folder = mkdtempSync(join(tmpdir(), 'bridgehold-bench-'));
    const timeScript = (frames) => {
      const data = join(folder, `data-${frames}`);
      mkdirSync(data, { recursive: true });
      writeFileSync(join(data, 'data.json'), midGameSave);
      const script = join(folder, `script-${frames}`);
      writeFileSync(script, waveScript(frames));
      const start = process.hrtime.bigint();
      execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1080x1920x24', desktop, '--data-dir', data, '--script', script],
                   { stdio: ['ignore', 'ignore', 'ignore'] });
      return Number(process.hrtime.bigint() - start) / 1e6;
    };
    const desktopFrames = [];
    for (let run = 0; run < 3; ++run) {
      desktopFrames.push((timeScript(timedFrames * 3) - timeScript(timedFrames)) / (timedFrames * 2));
    }
    const desktopFrame = median(desktopFrames);
    console.log(`the same frame in the desktop window: ${desktopFrame.toFixed(1)} ms (median of 3); ` +
                `browser / desktop = ${(webFrame / desktopFrame).toFixed(2)}`);
  }
} finally {
  await browser.close();
}
