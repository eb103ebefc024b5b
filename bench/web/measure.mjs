// The browser build's figures: the download gzipped, navigation to the first frame and to the
// game loaded in headless chromium, and a frame of a mid-game wave beside the same frame in the
// desktop window. The wave frame is measured in headless chromium (software WebGL) and, when
// there is an X display, in chromium in a window drawing through the display's OpenGL driver as
// the desktop window does; the browser/desktop ratio is that of the latter. Each timing is the
// median of several runs; the machine may be busy.
//
// Usage: node measure.mjs URL SITE_FOLDER [DESKTOP_BRIDGEHOLD]   (run by scripts/web bench,
// under xvfb-run)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, protocol, waitForGame, webglRenderer } from '../../tests/web/page.mjs';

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

  console.log(`  (WebGL 2 drawn by ${await rendererOf(browser)})`);
} finally {
  await browser.close();
}

// A mid-game wave frame in a browser, 540 x 960 pixels as the desktop window: the median of
// several runs of the whole frame, drawing included, and of the page's own part of it (the
// frame's work in the module and its GL calls, without waiting for the drawing).
async function browserFrame(browser) {
  const frames = [];
  const own = [];
  let wave = null;
  for (let run = 0; run < runs; ++run) {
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
      // WebGL draws later, in the browser's GPU process. Reading a pixel back waits for what was
      // drawn so far: once for the frames of the wave's start, which must not be counted in the
      // timed ones, then after each timed frame, as the desktop window's swap does.
      const gl = document.getElementById('canvas').getContext('webgl2');
      const pixel = new Uint8Array(4);
      const drawn = () => gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      const time = (count, wait) => {
        drawn();
        const start = performance.now();
        for (let frame = 0; frame < count; ++frame) {
          window.bridgehold('frames 1');
          if (wait) drawn();
        }
        return (performance.now() - start) / count;
      };
      // Unwaited frames pile up in the browser's queue to the GPU process, which makes the page
      // wait once it is full: a few frames fit.
      return { own: time(10, false), frame: time(frames, true) };
    }, { script: waveScript(timedFrames), frames: timedFrames });
    wave = wave ?? (await protocol(page, 'state')).state.wave;
    frames.push(spent.frame);
    own.push(spent.own);
    await context.close();
  }
  return { frame: median(frames), own: median(own), renderer: await rendererOf(browser), wave };
}

async function rendererOf(browser) {
  const page = await browser.newPage();
  try {
    return await webglRenderer(page);
  } finally {
    await page.close();
  }
}

// Headless chromium draws with its own software renderer on one thread. Under an X display,
// chromium in a window can draw through the display's OpenGL driver, the desktop window's: that
// pair is the fair comparison.
const frameBrowsers = [['headless, software WebGL', {}]];
if (process.env.DISPLAY) frameBrowsers.push(['in a window on the X display', { onDisplay: true }]);
const webFrames = [];
for (const [label, options] of frameBrowsers) {
  const browser = await launchChromium(require('playwright-core'), options);
  try {
    const measured = await browserFrame(browser);
    if (webFrames.length === 0) {
      console.log(`  (wave ${measured.wave.number}, ${measured.wave.enemiesAlive} enemies alive)`);
    }
    console.log(`mid-game wave frame in chromium ${label}: ${measured.frame.toFixed(1)} ms, ` +
                `the page's own work ${measured.own.toFixed(1)} ms of it (median of ${runs}, 540 x 960; ` +
                `WebGL 2 drawn by ${measured.renderer})`);
    webFrames.push(measured.frame);
  } finally {
    await browser.close();
  }
}
// The comparison is with the last browser measured: the one on the display when there is one.
const webFrame = webFrames[webFrames.length - 1];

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
  for (let run = 0; run < runs; ++run) {
    desktopFrames.push((timeScript(timedFrames * 3) - timeScript(timedFrames)) / (timedFrames * 2));
  }
  const desktopFrame = median(desktopFrames);
  console.log(`the same frame in the desktop window: ${desktopFrame.toFixed(1)} ms (median of ${runs}); ` +
              `browser ${frameBrowsers[frameBrowsers.length - 1][0]} / desktop = ${(webFrame / desktopFrame).toFixed(2)}`);
}
