// The browser build in Chromium: loading, the title page against the desktop window's,
// taps and touch, saves across a reload, the offline copy, installability and the back
// button. Run by `make test` (through ctest) after the site is built; run alone with
// `node --test tests/web` once build-web/site exists.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const web = require('./support');

const L1 = 'StartGameMc.MainGameMc1';
let server = null;
let why = null;

before(async () => {
  why = await web.unavailable();
  if (why) console.log('# browser tests skipped: ' + why);
  else server = await web.serve();
});
after(() => { if (server) server.stop(); });

// Runs a test body with a fresh browser profile, unless Chromium cannot run here.
function browserTest(name, body, options) {
  test(name, async (t) => {
    if (why) { t.skip(why); return; }
    const ctx = await web.launch(options);
    try { await body(ctx, t); } finally { await ctx.close(); }
  });
}

// From the title page through the instructions and the level select to level 1's start page.
async function toLevelStart(page, touch = false) {
  await web.screen(page, 'a2');
  await web.tap(page, 'play_btn', { touch });
  await web.tap(page, 'next_btns', { touch });
  await web.tap(page, 'L1', { touch });
  await web.screen(page, 'a5');
}

browserTest('the page loads without errors, with its title, language and described canvas', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await web.screen(page, 'a2');
  assert.equal(await page.title(), 'Kelmoor Hollows');
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.ok((await page.getAttribute('#stage', 'aria-label')).length > 10);
  assert.equal(await page.isVisible('#loading'), false, 'the loading screen gives way to the game');
  const d = await web.dump(page);
  assert.equal(d.storage, 'kept');
  assert.deepEqual(page.errors, []);
});

browserTest('a browser without WebAssembly is told so plainly', async (ctx) => {
  await ctx.addInitScript(() => { delete window.WebAssembly; });
  const page = ctx.pages()[0] || (await ctx.newPage());
  await page.goto(server.url);
  await page.waitForSelector('#failed:not([hidden])');
  assert.match(await page.textContent('#failed-text'), /cannot run WebAssembly/);
  assert.equal(await page.isVisible('#loading'), false);
});

browserTest('the title page looks like the desktop window\'s', async (ctx, t) => {
  const desktop = process.env.KH_DESKTOP_GAME || path.join(web.repo, 'build', 'kelmoor');
  const missing = ['Xvfb', 'xdotool', 'compare'].filter((tool) => {
    try { execFileSync('sh', ['-c', 'command -v ' + tool], { stdio: 'ignore' }); return false; } catch (e) { return true; }
  });
  if (!fs.existsSync(desktop) || missing.length) {
    t.skip('no desktop window to compare with (' + (missing.length ? missing.join(', ') + ' missing' : desktop + ' not built') + ')');
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmoor-title-'));
  try {
    // The desktop window at 800x480, one window pixel a stage unit: shots every 6 s up to
    // 30 s after the start (a tap on the empty sky between them), some of them on the title
    // page however slowly the machine loads.
    const shots = 5;
    execFileSync(path.join(web.repo, 'tools', 'window_shots.sh'),
                 ['--game', desktop, '--wait', '6', '--out', path.join(dir, 'desktop'),
                  ...Array(shots - 1).fill('5,5'), '--', '--ads', 'none'],
                 { stdio: 'ignore', timeout: 120000 });
    const page = await web.open(ctx, server.url);
    await web.screen(page, 'a2');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(dir, 'web.png') });
    const diff = Math.min(...[...Array(shots).keys()].map((i) => web.imageDifference(
      path.join(dir, 'desktop-' + i + '.png'), path.join(dir, 'web.png'))));
    t.diagnostic('difference from the desktop window: ' + diff.toFixed(4));
    // Text and edges are antialiased differently; the picture must be the same.
    assert.ok(diff < 0.06, 'the web title page differs from the desktop one by ' + diff);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

browserTest('taps walk to level 1\'s first scene', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await toLevelStart(page);
  await web.tap(page, L1 + '.play_btn');
  const d = await web.dump(page);
  assert.equal(d.shell.LEVEL_NUM, 1);
  assert.equal(d.level.CFRAME, 1);
  assert.ok(await web.centre(page, L1 + '.Clip1'), 'scene 1 is on stage');
  assert.deepEqual(page.errors, []);
});

browserTest('a touch tap works at a phone size', async (ctx) => {
  const page = await web.open(ctx, server.url);
  // The canvas fills the window at the device's pixel ratio.
  const size = await page.evaluate(() => [document.getElementById('stage').width, document.getElementById('stage').height]);
  assert.deepEqual(size, [844 * 3, 390 * 3]);
  await toLevelStart(page, true);
  await web.tap(page, L1 + '.play_btn', { touch: true });
  assert.equal((await web.dump(page)).level.CFRAME, 1);
}, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });

browserTest('a save survives a reload and Continue resumes it', async (ctx) => {
  let page = await web.open(ctx, server.url);
  await toLevelStart(page);
  await web.tap(page, L1 + '.play_btn');
  await web.tap(page, L1 + '.RightBtn');
  assert.equal((await web.dump(page)).level.CFRAME, 2);
  // Home saves the level before the level select shows.
  await web.tap(page, L1 + '.HOME_BTN');
  await web.tap(page, L1 + '.HomeMc.hmeYesBtn');
  await web.screen(page, 'a4');
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('Kelmoor_Hollows-01')));
  assert.equal(kept.CFRAME, 2);

  await page.reload();
  await web.ready(page);
  await toLevelStart(page);
  await web.tap(page, L1 + '.loadbtn');
  const d = await web.dump(page);
  assert.equal(d.level.CFRAME, 2);
  assert.deepEqual(page.errors, []);
});

browserTest('where the browser refuses storage the game plays on and says so', async (ctx) => {
  await ctx.addInitScript(() => {
    Storage.prototype.setItem = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  const page = await web.open(ctx, server.url);
  await toLevelStart(page);
  await web.tap(page, L1 + '.play_btn');
  await web.tap(page, L1 + '.HOME_BTN');
  await web.tap(page, L1 + '.HomeMc.hmeYesBtn');
  await web.screen(page, 'a4');
  const d = await web.dump(page);
  assert.match(d.storage, /^refused: QuotaExceededError/);
  const log = await page.evaluate(() => window.kelmoor.log());
  assert.ok(log.some((l) => /refused to keep progress.*playing on without saving/.test(l)), log.join('\n'));
  // Still playing: the level opens again.
  await web.tap(page, 'L1');
  await web.screen(page, 'a5');
  assert.deepEqual(page.errors, []);
});

browserTest('hiding the page sends the game to the background: the level is saved and paused', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await toLevelStart(page);
  await web.tap(page, L1 + '.play_btn');
  await web.tap(page, L1 + '.RightBtn');
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  let d = await web.dump(page);
  assert.equal(d.shell.GAME_DEACTIVE, true);
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('Kelmoor_Hollows-01')));
  assert.equal(kept.CFRAME, 2);
  const score = d.level.Score;
  await page.waitForTimeout(1500);
  assert.equal((await web.dump(page)).level.Score, score, 'the score stands still in the background');
  await setHidden(false);
  d = await web.dump(page);
  assert.equal(d.shell.GAME_DEACTIVE, false);
  assert.deepEqual(page.errors, []);
});

browserTest('with the network gone a level shows the offline notice, and hides it when it returns', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await toLevelStart(page);
  await web.tap(page, L1 + '.play_btn');
  await ctx.setOffline(true);
  await page.waitForFunction((p) => window.kelmoor.shown(p) === true, L1 + '.popUp', { timeout: 5000 });
  assert.equal((await web.dump(page)).shell.gameInterPause, true);
  await ctx.setOffline(false);
  await page.waitForFunction((p) => window.kelmoor.shown(p) === false, L1 + '.popUp', { timeout: 5000 });
  assert.deepEqual(page.errors, []);
});

browserTest('the offline copy serves a reload with the network cut', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
  });
  await ctx.setOffline(true);
  await page.reload();
  await web.ready(page);
  await web.screen(page, 'a2');
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  assert.deepEqual(page.errors, []);
});

browserTest('the installability check reports no errors', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await ctx.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { url, errors } = await cdp.send('Page.getAppManifest');
  assert.match(url, /manifest\.webmanifest$/);
  assert.deepEqual(errors, []);
});

browserTest('Back in the browser opens the exit dialog', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await web.screen(page, 'a2');
  // A touch on the page first: browsers skip history entries made without one.
  await page.mouse.click(40, 240);
  await page.goBack();
  await page.waitForFunction(() => window.kelmoor.dump().shell.isBackground === true, null, { timeout: 5000 });
  const dialog = await page.evaluate(() => window.kelmoor.bounds('ext_level'));
  assert.ok(dialog && dialog[1] > -100, 'the dialog is on screen');
  // The page is still the game's: the back button did not leave it.
  assert.equal(new URL(page.url()).pathname, '/');
  await web.tap(page, 'ext_level.exNo');
  await page.waitForFunction(() => window.kelmoor.dump().shell.isBackground === false, null, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
});
