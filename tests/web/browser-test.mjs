// The game in a real browser: Debian's chromium, driven by playwright-core, against the page
// served on localhost. A phone-shaped page with touch: wait for the game, tap NEXT WAVE with a
// real touch, see the wave run, look at the picture, reload, find the wave kept.
//
// Usage: node browser-test.mjs URL OUTPUT_FOLDER   (playwright-core found through NODE_PATH)
import { createRequire } from 'node:module';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium, protocol, waitForGame, logicalToPage } from './page.mjs';

const require = createRequire(import.meta.url);
const [url, output] = process.argv.slice(2);
if (!url || !output) {
  console.error('usage: node browser-test.mjs URL OUTPUT_FOLDER');
  process.exit(2);
}
mkdirSync(output, { recursive: true });

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures++;
}

const browser = await launchChromium(require('playwright-core'));
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 780 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });

  await page.goto(url);
  await waitForGame(page);
  const before = (await protocol(page, 'state')).state;
  check(before.gameLoaded === true && before.wave.running === false, 'the game loads with no wave running');

  // A new player has no tower yet, and no wave starts without one: buy a turret in the shop.
  for (const button of ['ShopButton', 'ShopTab/TURRETS', 'ShopItem/10', 'ShopCloseButton']) {
    await protocol(page, `press ${button}`);
    await page.waitForTimeout(700);
  }
  const bought = (await protocol(page, 'state')).state;
  check(bought.cells.some((cell) => cell.tower !== null), 'the turret bought stands on the grid');

  // The button's point on the logical screen, as the game lists it, to the page's pixels.
  const buttons = (await protocol(page, 'buttons')).buttons;
  const nextWave = buttons.find((button) => button.name === 'NextWaveButton');
  check(nextWave !== undefined, 'NEXT WAVE is on screen');
  const point = await logicalToPage(page, nextWave.centre);
  await page.touchscreen.tap(point.x, point.y);
  // A tap lands in the next frame the page draws.
  await page.waitForFunction(() => JSON.parse(window.bridgehold('wave')).wave.running === true, null, { timeout: 5000 })
    .catch(() => {});
  const running = (await protocol(page, 'state')).state;
  check(running.wave.running === true, `the touch on NEXT WAVE started wave ${running.wave.number}`);
  await page.waitForTimeout(1500);
  const later = (await protocol(page, 'state')).state;
  check(later.wave.running === true && later.frame > running.frame, 'the wave runs on in real time');

  const picture = await page.screenshot({ path: join(output, 'wave.png') });
  const look = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(image, 0, 0);
    // Distinct colours in a band: a blank or single-coloured picture has one or two.
    const colours = (top, bottom) => {
      const data = context2d.getImageData(0, Math.floor(top * image.height), image.width,
                                          Math.max(1, Math.floor((bottom - top) * image.height))).data;
      const seen = new Set();
      for (let i = 0; i < data.length; i += 16) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    };
    return { whole: colours(0, 1), top: colours(0, 0.12), bottom: colours(0.85, 1) };
  }, picture.toString('base64'));
  check(look.whole > 200, `the picture is not blank (${look.whole} colours)`);
  check(look.top > 20 && look.bottom > 20, `the HUD shows at the top and bottom (${look.top}, ${look.bottom} colours)`);

  await page.reload();
  await waitForGame(page);
  const reloaded = (await protocol(page, 'state')).state;
  // The save taken as the wave started: its number, and the turret a new game would not have.
  check(reloaded.wave.number === running.wave.number,
        `after a reload the saved wave is ${reloaded.wave.number} (was ${running.wave.number})`);
  check(reloaded.cells.some((cell) => cell.tower !== null), 'after a reload the turret is still on the grid');
  check(problems.length === 0, `no script errors${problems.length ? ': ' + problems.join(' | ') : ''}`);
  writeFileSync(join(output, 'states.json'), JSON.stringify({ before, running, reloaded }, null, 1));
} finally {
  await browser.close();
}
process.exit(failures === 0 ? 0 : 1);
