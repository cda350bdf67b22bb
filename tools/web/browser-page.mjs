// Opens the web build's page in Debian's chromium, headless, through puppeteer-core (which
// downloads no browser of its own), and watches it the way the browser tests need: every console
// error, uncaught exception and request that would leave the page's origin is counted and logged as
// an "[error] ..." line. Used by tools/web/browser-game and tools/web/browser-test.
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.GRINWICK_CHROMIUM || '/usr/bin/chromium';

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Root runs chromium without its sandbox; WebGL on the CPU (SwiftShader), as there is no GPU.
    // No name but the loopback address resolves: a link the game opens in a new tab goes nowhere.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-first-run',
           '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
           '--disable-background-networking', '--disable-component-update', '--disable-default-apps',
           '--disable-sync', '--metrics-recording-only', '--no-default-browser-check'],
  });
}

// Watches `page` (already open): returns the counter of faults seen so far.
export function watch(page, origin, log) {
  let faults = 0;
  const fault = (text) => { faults++; log('[error] ' + text); };
  page.on('console', (message) => {
    const text = message.text();
    // Chromium's own intervention note when it dispatches a touchstart as not cancelable (it does so
    // for some of the test's synthetic drags while it believes a scroll runs, though the page allows
    // none): a note about the browser's dispatch, not a fault of the page, kept in the log.
    if (message.type() === 'error' && text.startsWith('Ignored attempt to cancel a touchstart event with cancelable=false')) {
      log('[note] ' + text);
    } else if (message.type() === 'error') {
      // The game's own error lines say so themselves.
      fault(text.startsWith('[error] ') ? text.slice(8) : 'console: ' + text);
    } else {
      log(text);
    }
  });
  page.on('pageerror', (error) => fault('page: ' + (error.message || error)));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !/^(data|blob):/.test(url)) fault('request outside the page\'s origin: ' + url);
  });
  page.on('requestfailed', (request) => {
    if (request.url().startsWith(origin)) log('request failed: ' + request.url() + ' (' + (request.failure() || {}).errorText + ')');
  });
  return () => faults;
}

export async function openPage({ url, width, height, dpr = 1, touch = false, log = console.error, browser = null }) {
  const ownBrowser = !browser;
  browser = browser || await launchBrowser();
  const page = await browser.newPage();
  await page.setViewport({ width: Math.round(width), height: Math.round(height), deviceScaleFactor: dpr,
                           hasTouch: touch, isMobile: touch });
  const origin = new URL(url).origin;
  const faults = watch(page, origin, log);
  const client = await page.createCDPSession();
  await page.goto(url, { waitUntil: 'load' });
  let buttons = 0;
  return {
    page, browser, client,
    errors: faults,
    // Resolves once the game has started and its channel answers.
    async waitForChannel(timeoutMs = 120000) {
      await page.waitForFunction(() => window.Module && typeof Module.grinwickControl === 'function' &&
        JSON.parse(Module.grinwickControl('{"cmd":"frames","n":0}')).ok, { timeout: timeoutMs, polling: 100 });
    },
    control(line) { return page.evaluate((l) => Module.grinwickControl(l), line); },
    async pointer(type, at) {
      if (type.startsWith('touch')) {
        await client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: at.x, y: at.y, id: 1 }] });
      } else {
        if (type === 'mousePressed') buttons = 1;
        if (type === 'mouseReleased') buttons = 0;
        await client.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: type === 'mouseMoved' ? (buttons ? 'left' : 'none') : 'left',
          buttons, clickCount: type === 'mouseMoved' ? 0 : 1 });
      }
    },
    screenshot(path) { return page.screenshot({ path }); },
    async close() { await page.close(); if (ownBrowser) await browser.close(); },
  };
}
