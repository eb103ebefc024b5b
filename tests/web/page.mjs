// What the browser test and the web benchmark share: Debian's chromium, the page's protocol and
// the logical screen's points on the page.

// Headless chromium with WebGL 2 in software, as on a machine without a graphics card. With
// `onDisplay`, a window on the X display instead, drawing WebGL through the display's own OpenGL
// driver, as the desktop window does.
export async function launchChromium(playwright, { onDisplay = false } = {}) {
  return playwright.chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: !onDisplay,
    args: ['--no-sandbox', '--ignore-gpu-blocklist',
           ...(onDisplay ? ['--use-angle=gl'] : ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'])],
  });
}

// What draws the page's WebGL: the driver's name as the browser reports it.
export async function webglRenderer(page) {
  return page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl2');
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unknown';
  });
}

// One protocol command in the page; its reply, which must say ok.
export async function protocol(page, line) {
  const reply = JSON.parse(await page.evaluate((command) => window.bridgehold(command), line));
  if (!reply.ok) throw new Error(`${line}: ${reply.error}`);
  return reply;
}

// Waits for the page's protocol, then for the game to count as loaded, in real time.
export async function waitForGame(page, timeout = 30000) {
  await page.waitForFunction(() => typeof window.bridgehold === 'function', null, { timeout });
  await page.waitForFunction(() => JSON.parse(window.bridgehold('state')).state?.gameLoaded === true, null,
                             { timeout, polling: 100 });
}

// A point of the 1080 x 1920 logical screen (origin bottom left) to the page's CSS pixels: the
// game shows that screen as large as fits in the canvas, centred.
export async function logicalToPage(page, [x, y]) {
  const box = await page.evaluate(() => {
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
  });
  const scale = Math.min(box.width / 1080, box.height / 1920);
  const left = box.left + (box.width - 1080 * scale) / 2;
  const top = box.top + (box.height - 1920 * scale) / 2;
  return { x: left + x * scale, y: top + (1920 - y) * scale };
}
