// What the browser tests share: the site served on a free port; one of three browser
// engines, each the system's own, in a fresh profile; and taps on the game's objects where
// they show, through real pointer or touch input.
//
// The engine is KH_WEB_ENGINE: "chromium" (driven by playwright-core), "firefox" (Firefox
// ESR over WebDriver BiDi, driven by puppeteer-core) or "webkit" (WebKitGTK's MiniBrowser
// through WebKitWebDriver, the W3C WebDriver protocol, under Xvfb). Each is wrapped in
// the same small context and page interface (the part of playwright's the tests use):
//   ctx.pages(), ctx.newPage(), ctx.close(), ctx.addInitScript(fn), ctx.setOffline(on)
//   page.goto(url), page.reload(), page.goBack(), page.url(), page.evaluate(fn, arg),
//   page.waitForFunction(fn, arg, { timeout }), page.waitForTimeout(ms),
//   page.mouse.click(x, y), page.touchscreen.tap(x, y), page.setViewportSize({ width, height }),
//   page.screenshot({ path })
// and ctx.can says what an engine's driver cannot do: `initScript` and `offline` (WebKit's
// WebDriver can neither run a script before the page's own nor cut the network; Firefox's
// cannot cut it), `console` (WebKit's does not report the console), `cdp` (Chromium only).
'use strict';
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const repo = path.resolve(__dirname, '..', '..');
const site = process.env.KH_WEB_SITE || path.join(repo, 'build-web', 'site');
const engine = process.env.KH_WEB_ENGINE || 'chromium';
const executables = {
  chromium: process.env.KH_CHROMIUM || '/usr/bin/chromium',
  firefox: process.env.KH_FIREFOX || '/usr/bin/firefox-esr',
  webkit: process.env.KH_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver',
};
// MiniBrowser, WebKitGTK's own small browser, which WebKitWebDriver starts.
const miniBrowser = process.env.KH_MINIBROWSER ||
  ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
   '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser'].find((f) => fs.existsSync(f));

const need = (mod) => { try { return require(mod); } catch (e) { return null; } };
const playwright = need('playwright-core');
const puppeteer = need('puppeteer-core');
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Why the tests cannot run this engine here, or null when they can (a browser started).
let probed;
async function unavailable() {
  if (probed !== undefined) return probed;
  const exe = executables[engine];
  if (!exe) probed = 'no engine called "' + engine + '" (chromium, firefox or webkit)';
  else if (engine === 'chromium' && !playwright) probed = 'playwright-core is not installed (cd tests/web && npm ci)';
  else if (engine === 'firefox' && !puppeteer) probed = 'puppeteer-core is not installed (cd tests/web && npm ci)';
  else if (!fs.existsSync(exe)) probed = 'no ' + engine + ' at ' + exe + ' (scripts/install-deps.sh test-web)';
  else if (engine === 'webkit' && !miniBrowser) probed = 'no MiniBrowser (scripts/install-deps.sh test-web)';
  else {
    try {
      const ctx = await launch();
      await ctx.close();
      probed = null;
    } catch (e) {
      probed = engine + ' could not start here: ' + String(e.message).split('\n')[0];
    }
  }
  return probed;
}

// The site served by tools/serve_web.js on a free port; resolves to its address.
function serve(dir = site) {
  if (!fs.existsSync(path.join(dir, 'index.html'))) throw new Error('no site at ' + dir + ': run make web');
  const child = spawn(process.execPath, [path.join(repo, 'tools', 'serve_web.js'), '--dir', dir, '--port', '0',
                                         '--host', '127.0.0.1'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /http:\/\/localhost:(\d+)\//.exec(out);
      if (m) resolve({ url: 'http://127.0.0.1:' + m[1] + '/', stop: () => child.kill() });
    });
    child.on('exit', (code) => reject(new Error('the server stopped (' + code + '): ' + out)));
  });
}

// Page errors and console warnings a page reports, for every engine whose driver tells.
function watch(page, on) {
  page.errors = [];
  page.warnings = [];
  on('pageerror', (e) => page.errors.push(e.message || String(e)));
  on('console', (m) => {
    const type = m.type();
    if (type === 'error') page.errors.push(m.text());
    else if (type === 'warning' || type === 'warn') page.warnings.push(m.text());
  });
}

// ---- Chromium ----
async function launchChromium(options) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmoor-web-'));
  const ctx = await playwright.chromium.launchPersistentContext(dir, {
    executablePath: executables.chromium,
    headless: true,
    args: ['--disable-gpu', '--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
    viewport: { width: 800, height: 480 },
    deviceScaleFactor: 1,
    ...options,
  });
  const close = ctx.close.bind(ctx);
  ctx.close = async () => { await close(); fs.rmSync(dir, { recursive: true, force: true }); };
  ctx.engine = 'chromium';
  ctx.can = { initScript: true, offline: true, console: true, cdp: true, scale: true };
  const wrap = (page) => { if (!page.errors) watch(page, page.on.bind(page)); return page; };
  const pages = ctx.pages.bind(ctx), newPage = ctx.newPage.bind(ctx);
  ctx.pages = () => pages().map(wrap);
  ctx.newPage = async () => wrap(await newPage());
  return ctx;
}

// ---- Firefox ----
function firefoxPage(p, viewport) {
  const page = {
    raw: p,
    goto: (url) => p.goto(url),
    reload: () => p.reload(),
    goBack: () => p.goBack(),
    url: () => p.url(),
    evaluate: (fn, arg) => p.evaluate(fn, arg),
    waitForFunction: (fn, arg, o = {}) => p.waitForFunction(fn, { timeout: o.timeout || 30000, polling: 50 }, arg),
    waitForTimeout: sleep,
    mouse: { click: (x, y) => p.mouse.click(x, y) },
    touchscreen: { tap: (x, y) => p.touchscreen.tap(x, y) },
    setViewportSize: ({ width, height }) => p.setViewport({ ...viewport, width, height }),
    screenshot: (o) => p.screenshot(o),
  };
  watch(page, p.on.bind(p));
  return page;
}

async function launchFirefox(options = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmoor-web-ff-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: executables.firefox, headless: true, userDataDir: dir,
    extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.volume_scale': '0.0', 'dom.webnotifications.enabled': false },
  });
  const vp = options.viewport || { width: 800, height: 480 };
  const viewport = { width: vp.width, height: vp.height, deviceScaleFactor: options.deviceScaleFactor || 1,
                     hasTouch: !!options.hasTouch, isMobile: !!options.isMobile };
  const inits = [];
  const pages = [];
  const adopt = async (p) => {
    await p.setViewport(viewport);
    for (const [fn, arg] of inits) await p.evaluateOnNewDocument(fn, arg);
    const page = firefoxPage(p, viewport);
    pages.push(page);
    return page;
  };
  await adopt((await browser.pages())[0] || (await browser.newPage()));
  return {
    engine: 'firefox',
    can: { initScript: true, offline: false, console: true, cdp: false, scale: true },
    pages: () => pages.slice(),
    newPage: async () => adopt(await browser.newPage()),
    async addInitScript(fn, arg) {
      inits.push([fn, arg]);
      for (const page of pages) await page.raw.evaluateOnNewDocument(fn, arg);
    },
    setOffline() { throw new Error('firefox: the driver cannot cut the network'); },
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

// ---- WebKit ----
// One Xvfb display for this process's MiniBrowser windows, started at the first need.
let display = null;
function xDisplay() {
  if (display) return display;
  display = new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                    { stdio: ['ignore', 'pipe', 'ignore'] });
    let out = '';
    x.stdout.on('data', (d) => {
      out += d;
      const m = /^(\d+)\n/.exec(out);
      if (m) resolve(':' + m[1]);
    });
    x.on('error', (e) => reject(new Error('Xvfb cannot start: ' + e.message)));
    x.on('exit', (code) => reject(new Error('Xvfb stopped (' + code + ')')));
    process.on('exit', () => x.kill());
    x.unref();
  });
  return display;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
    s.on('error', reject);
  });
}

// A W3C WebDriver session: a few HTTP calls, each answered with { value }; a call given
// `timeoutMs` is abandoned after that long.
async function webdriver(base, method, route, body, timeoutMs) {
  const res = await fetch(base + route, { method, headers: { 'Content-Type': 'application/json' },
                                          body: body === undefined ? undefined : JSON.stringify(body),
                                          signal: timeoutMs ? AbortSignal.timeout(timeoutMs) : undefined });
  const out = await res.json();
  if (!res.ok || (out.value && out.value.error)) {
    const v = out.value || {};
    throw new Error('webkit: ' + (v.error || res.status) + ': ' + String(v.message || '').split('\n')[0]);
  }
  return out.value;
}

// How long the driver may take to start MiniBrowser and open a session, and how many
// fresh drivers are tried: on a loaded machine a start now and then never answers at all
// (seen once in a two-core run: no answer in 300 s), and a fresh driver starts at once.
const WEBKIT_START_MS = Number(process.env.KH_WEBKIT_START_MS) || 90000;
const WEBKIT_STARTS = 3;

// A driver on a free port and its session. The driver leads a process group of its own,
// so stopping it stops the MiniBrowser it started too.
async function webkitSession(env) {
  for (let attempt = 1; ; attempt++) {
    const port = await freePort();
    const driver = spawn(executables.webkit, ['--port=' + port, '--host=127.0.0.1'],
                         { env, stdio: 'ignore', detached: true });
    const stop = () => { try { process.kill(-driver.pid, 'SIGKILL'); } catch (e) { driver.kill('SIGKILL'); } };
    const base = 'http://127.0.0.1:' + port;
    try {
      for (let i = 0; ; i++) {
        try {
          const session = await webdriver(base, 'POST', '/session', { capabilities: { alwaysMatch: {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } } }, WEBKIT_START_MS);
          return { stop, base, session };
        } catch (e) {
          // the driver not listening yet: ask again shortly
          if (!/ECONNREFUSED/.test(String(e.cause || e.message)) || i === 99) throw e;
          await sleep(50);
        }
      }
    } catch (e) {
      stop();
      if (attempt === WEBKIT_STARTS) throw e;
      console.log('# webkit: the driver did not start a session (' + (e.name || '') + ': ' + e.message +
                  '); trying a fresh one');
    }
  }
}

async function launchWebKit(options = {}) {
  const env = { ...process.env, DISPLAY: await xDisplay() };
  const { stop, base, session } = await webkitSession(env);
  const driver = { kill: stop };
  const s = base + '/session/' + session.sessionId;
  const call = (method, route, body) => webdriver(s, method, route, body);
  const evaluate = (fn, arg) => call('POST', '/execute/sync', {
    script: 'return (' + fn + ').apply(null, arguments)', args: arg === undefined ? [] : [arg] });
  // The window's size for a given page size: MiniBrowser's frame around the page.
  const setViewportSize = async ({ width, height }) => {
    await call('POST', '/window/rect', { width, height });
    const [iw, ih] = await evaluate(() => [innerWidth, innerHeight]);
    if (iw !== width || ih !== height) await call('POST', '/window/rect', { width: 2 * width - iw, height: 2 * height - ih });
  };
  const pointer = (type, x, y) => call('POST', '/actions', { actions: [{ type: 'pointer', id: type, parameters: { pointerType: type },
    actions: [{ type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' },
              { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 20 }, { type: 'pointerUp', button: 0 }] }] });
  const page = {
    errors: [], warnings: [],
    goto: (url) => call('POST', '/url', { url }),
    reload: () => call('POST', '/refresh', {}),
    goBack: () => call('POST', '/back', {}),
    url: () => call('GET', '/url'),
    evaluate,
    async waitForFunction(fn, arg, o = {}) {
      const end = Date.now() + (o.timeout || 30000);
      for (;;) {
        let v = null;
        try { v = await evaluate(fn, arg); } catch (e) { if (!/JavaScript|undefined|null|not an object/.test(e.message)) throw e; }
        if (v) return v;
        if (Date.now() > end) throw new Error('webkit: timed out waiting for ' + String(fn).slice(0, 120));
        await sleep(50);
      }
    },
    waitForTimeout: sleep,
    mouse: { click: (x, y) => pointer('mouse', x, y) },
    touchscreen: { tap: (x, y) => pointer('touch', x, y) },
    setViewportSize,
    async screenshot({ path: file }) {
      fs.writeFileSync(file, Buffer.from(await call('GET', '/screenshot'), 'base64'));
    },
  };
  const vp = options.viewport || { width: 800, height: 480 };
  try {
    await setViewportSize(vp);
  } catch (e) {
    driver.kill();
    throw e;
  }
  return {
    engine: 'webkit',
    can: { initScript: false, offline: false, console: false, cdp: false, scale: false },
    pages: () => [page],
    newPage: async () => { throw new Error('webkit: one page a session here'); },
    addInitScript() { throw new Error('webkit: the driver cannot run a script before the page'); },
    setOffline() { throw new Error('webkit: the driver cannot cut the network'); },
    async close() {
      await call('DELETE', '').catch(() => {});
      driver.kill();
    },
  };
}

// A fresh browser (profile, storage and offline copy of its own) on this process's engine.
// options as playwright's: viewport, deviceScaleFactor, hasTouch, isMobile.
function launch(options = {}) {
  if (engine === 'firefox') return launchFirefox(options);
  if (engine === 'webkit') return launchWebKit(options);
  return launchChromium(options);
}

// Opens the game and waits for its first frame; page.errors collects page errors.
async function open(ctx, url) {
  const page = ctx.pages()[0] || (await ctx.newPage());
  await page.goto(url);
  await ready(page);
  return page;
}

// Waits for the game's first frame, or fails at once with what the page says went wrong.
async function ready(page, timeout = 30000) {
  const state = () => {
    const failed = document.getElementById('failed');
    if (failed && !failed.hidden) return 'failed: ' + document.getElementById('failed-text').textContent;
    return window.kelmoor && window.kelmoor.frames() > 0 ? 'ready' : null;
  };
  await page.waitForFunction(state, null, { timeout });
  const now = await page.evaluate(state);
  if (now !== 'ready') throw new Error('the game did not start: ' + now);
}

const dump = (page) => page.evaluate(() => window.kelmoor.dump());

// Waits until the game shows a screen (the root clip's label).
async function screen(page, label, timeout = 15000) {
  await page.waitForFunction((l) => window.kelmoor.dump().screen === l, label, { timeout });
}

// The page point (CSS pixels) at the centre of an object as it shows now.
async function centre(page, objectPath) {
  return page.evaluate((p) => {
    const b = window.kelmoor.bounds(p);
    if (!b) return null;
    const r = document.getElementById('stage').getBoundingClientRect();
    return { x: r.left + ((b[0] + b[2]) / 2) * r.width / 800, y: r.top + ((b[1] + b[3]) / 2) * r.height / 480 };
  }, objectPath);
}

// Taps an object with the mouse (or a finger, `touch`), waiting for it to exist first.
async function tap(page, objectPath, { touch = false, timeout = 10000 } = {}) {
  const end = Date.now() + timeout;
  let at = await centre(page, objectPath);
  while (!at && Date.now() < end) {
    await page.waitForTimeout(50);
    at = await centre(page, objectPath);
  }
  if (!at) throw new Error('nothing to tap at ' + objectPath);
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  await page.waitForTimeout(60);
}

// How far two PNG files differ: ImageMagick's normalised RMSE (0 same, 1 opposite).
function imageDifference(a, b) {
  try {
    execFileSync('compare', ['-metric', 'RMSE', a, b, 'null:'], { stdio: ['ignore', 'ignore', 'pipe'] });
    return 0;
  } catch (e) {
    const m = /\(([0-9.e-]+)\)/.exec(String(e.stderr));
    if (!m) throw new Error('compare failed: ' + e.stderr);
    return Number(m[1]);
  }
}

// Where the tests leave what they found for the closing table: build-web/browser-results/.
function record(name, value) {
  const dir = path.join(repo, 'build-web', 'browser-results');
  fs.mkdirSync(dir, { recursive: true });
  const file = path.join(dir, engine + '.json');
  let all = {};
  try { all = JSON.parse(fs.readFileSync(file, 'utf8')); } catch (e) { /* first entry */ }
  all[name] = value;
  fs.writeFileSync(file, JSON.stringify(all, null, 1));
}

module.exports = { repo, site, engine, unavailable, serve, launch, open, ready, dump, screen, centre, tap,
                   imageDifference, record, sleep };
