// What the browser tests share: the site served on a free port, Chromium (the system's
// own, driven by playwright-core) in a persistent profile, and taps on the game's objects
// where they show, through real pointer or touch input.
'use strict';
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const repo = path.resolve(__dirname, '..', '..');
const site = process.env.KH_WEB_SITE || path.join(repo, 'build-web', 'site');
const chromiumPath = process.env.KH_CHROMIUM || '/usr/bin/chromium';

let chromium = null;
try { ({ chromium } = require('playwright-core')); } catch (e) { /* reported by unavailable() */ }

// Why the browser tests cannot run here, or null when they can.
let probed;
async function unavailable() {
  if (probed !== undefined) return probed;
  if (!chromium) probed = 'playwright-core is not installed (cd tests/web && npm ci)';
  else if (!fs.existsSync(chromiumPath)) probed = 'no Chromium at ' + chromiumPath + ' (scripts/install-deps.sh test-web)';
  else {
    try {
      const ctx = await launch();
      await ctx.close();
      probed = null;
    } catch (e) {
      probed = 'Chromium cannot start here: ' + String(e.message).split('\n')[0];
    }
  }
  return probed;
}

// The site served by tools/serve_web.js on a free port; resolves to its address.
function serve() {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('no site at ' + site + ': run make web');
  const child = spawn(process.execPath, [path.join(repo, 'tools', 'serve_web.js'), '--dir', site, '--port', '0',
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

// A fresh persistent profile (an incognito context would block the install check).
async function launch(options = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmoor-web-'));
  const ctx = await chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--disable-gpu', '--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
    viewport: { width: 800, height: 480 },
    deviceScaleFactor: 1,
    ...options,
  });
  const close = ctx.close.bind(ctx);
  ctx.close = async () => { await close(); fs.rmSync(dir, { recursive: true, force: true }); };
  return ctx;
}

// Opens the game and waits for its first frame; collects page errors into page.errors.
async function open(ctx, url) {
  const page = ctx.pages()[0] || (await ctx.newPage());
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  await page.goto(url);
  await ready(page);
  return page;
}

async function ready(page) {
  await page.waitForFunction(() => window.kelmoor && window.kelmoor.frames() > 0, null, { timeout: 30000 });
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

module.exports = { repo, site, unavailable, serve, launch, open, ready, dump, screen, centre, tap, imageDifference };
