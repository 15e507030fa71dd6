// The browser build on one engine (KH_WEB_ENGINE: chromium, firefox or webkit; see
// support.js): loading, the title page against the desktop window's, taps and touch, saves
// across a reload, the offline copy, the turn notice of a phone held upright, installability
// and the back button. Run by `make test` (through ctest, once per engine) after the site is
// built; run alone with `KH_WEB_ENGINE=webkit node --test tests/web` once build-web/site exists.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const web = require('./support');

const L1 = 'StartGameMc.MainGameMc1';
const shots = process.env.KH_WEB_SHOTS;  // a folder for the screenshots the tests take, if set
let server = null;
let why = null;

before(async () => {
  why = await web.unavailable();
  if (!why) server = await web.serve();
  else if (process.env.KH_WEB_REQUIRE) throw new Error(why);
  else console.log('# browser tests skipped: ' + why);
});
after(() => { if (server) server.stop(); });

// The values of a level's record as the browser keeps it: the same checked record the
// desktop writes to its file.
async function savedRecord(page, name) {
  const record = await page.evaluate((n) => JSON.parse(localStorage.getItem(n)), name);
  assert.equal(record.format, 'kelmoor-record');
  assert.equal(record.version, 2);
  return record.values;
}

// Runs a test body with a fresh browser profile, unless the engine cannot run here or its
// driver lacks something the test needs (`needs`: names from ctx.can).
function browserTest(name, body, options = {}, needs = []) {
  test(name, async (t) => {
    if (why) { t.skip(why); return; }
    const ctx = await web.launch(options);
    try {
      const lacking = needs.filter((n) => !ctx.can[n]);
      if (lacking.length) { t.skip(web.engine + '\'s driver cannot do this (' + lacking.join(', ') + ')'); return; }
      await body(ctx, t);
    } finally { await ctx.close(); }
  });
}

// No page errors, and where the driver reports the console, no warnings either.
function quiet(page) {
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
}

const attribute = (page, selector, name) => page.evaluate(([s, n]) => document.querySelector(s).getAttribute(n), [selector, name]);
const visible = (page, selector) => page.evaluate((s) => {
  const e = document.querySelector(s);
  return !!e && getComputedStyle(e).display !== 'none' && e.getClientRects().length > 0;
}, selector);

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
  assert.equal(await page.evaluate(() => document.title), 'Kelmoor Hollows');
  assert.equal(await attribute(page, 'html', 'lang'), 'en');
  assert.ok((await attribute(page, '#stage', 'aria-label')).length > 10);
  assert.equal(await visible(page, '#loading'), false, 'the loading screen gives way to the game');
  assert.equal(await visible(page, '#turn'), false, 'no turn notice on a sideways screen');
  const d = await web.dump(page);
  assert.equal(d.storage, 'kept');
  // The game started at the first try, or says in its log why it started again.
  const starts = await page.evaluate(() => window.kelmoor.starts());
  const log = await page.evaluate(() => window.kelmoor.log());
  assert.equal(log.filter((l) => /start \d+ failed/.test(l)).length, starts - 1, log.join('\n'));
  await page.waitForTimeout(500);
  if (shots) await page.screenshot({ path: path.join(shots, web.engine + '-title.png') });
  quiet(page);
});

// The page draws the game's first frame (recorded when the site was built) while the game
// compiles and starts; the game's own first frame must then change no pixel of it, at the
// desktop's size and a phone's.
for (const size of [null, { width: 844, height: 390 }]) {
  browserTest('the launch frame is the game\'s own first frame, pixel for pixel' + (size ? ' on a phone' : ''), async (ctx) => {
    const page = ctx.pages()[0] || (await ctx.newPage());
    if (size) await page.setViewportSize(size);
    await page.goto(server.url + '#kh-check-launch');
    await page.waitForFunction(() => window.kelmoor && window.kelmoor.timings().gameFrame !== null, null, { timeout: 30000 });
    const t = await page.evaluate(() => window.kelmoor.timings());
    assert.ok(t.launchFrame !== null && t.launchFrame < t.gameFrame, JSON.stringify(t));
    assert.equal(t.launchDiffers, 0, 'pixels the game drew differently from the launch frame');
    quiet(page);
  });
}

browserTest('a browser without WebAssembly is told so plainly', async (ctx) => {
  await ctx.addInitScript(() => { delete window.WebAssembly; });
  const page = ctx.pages()[0] || (await ctx.newPage());
  await page.goto(server.url);
  await page.waitForFunction(() => !document.getElementById('failed').hidden);
  assert.match(await page.evaluate(() => document.getElementById('failed-text').textContent), /cannot run WebAssembly/);
  assert.equal(await visible(page, '#loading'), false);
}, {}, ['initScript']);

// A start that fails is made again on a fresh instance, and the log says so: the engine
// trapping inside the game as it starts (as a spoiled optimising tier does), or the game
// reporting art it could not read. The first instance fails; the second starts cleanly.
for (const [how, failure] of [['traps', 'trap'], ['reports art it cannot read', 'refuse']]) {
  browserTest('a start that ' + how + ' is made again on a fresh instance, and the log says so', async (ctx) => {
    await ctx.addInitScript((kind) => {
      let factory, made = 0;
      Object.defineProperty(window, 'createKelmoor', {
        configurable: true,
        get: () => factory && ((...a) => factory(...a).then((m) => {
          if (++made === 1) {
            m._kh_start = kind === 'trap' ? () => { throw new WebAssembly.RuntimeError('Out of bounds memory access'); }
                                          : () => 1;
          }
          return m;
        })),
        set: (f) => { factory = f; },
      });
    }, failure);
    const page = await web.open(ctx, server.url);
    await web.screen(page, 'a2');
    assert.equal(await page.evaluate(() => window.kelmoor.starts()), 2);
    const log = await page.evaluate(() => window.kelmoor.log());
    const why = failure === 'trap' ? /Out of bounds memory access/ : /art could not be read|cannot/;
    const note = log.find((l) => /start 1 failed .*; starting again on a fresh instance/.test(l));
    assert.ok(note && why.test(note), log.join('\n'));
    await toLevelStart(page);
    await web.tap(page, L1 + '.play_btn');
    assert.equal((await web.dump(page)).level.CFRAME, 1);
    assert.deepEqual(page.errors, []);
  }, {}, ['initScript']);
}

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
    // Text and edges are antialiased differently (WebKit's text the most); the picture
    // must be the same.
    const allowed = web.engine === 'webkit' ? 0.07 : 0.06;
    assert.ok(diff < allowed, 'the web title page differs from the desktop one by ' + diff);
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
  quiet(page);
});

browserTest('a touch tap works at a phone size', async (ctx) => {
  const page = await web.open(ctx, server.url);
  // The canvas fills the window at the device's pixel ratio.
  // (WebKit's driver cannot set the pixel ratio: there it is 1.)
  const [w, h, ratio] = await page.evaluate(() => [document.getElementById('stage').width, document.getElementById('stage').height,
                                                   devicePixelRatio]);
  assert.deepEqual([w, h], [844 * ratio, 390 * ratio]);
  await toLevelStart(page, true);
  await web.tap(page, L1 + '.play_btn', { touch: true });
  assert.equal((await web.dump(page)).level.CFRAME, 1);
  if (shots) await page.screenshot({ path: path.join(shots, web.engine + '-level1-phone.png') });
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
  const kept = await savedRecord(page, 'Kelmoor_Hollows-01');
  assert.equal(kept.CFRAME, 2);

  await page.reload();
  await web.ready(page);
  await toLevelStart(page);
  await web.tap(page, L1 + '.loadbtn');
  const d = await web.dump(page);
  assert.equal(d.level.CFRAME, 2);
  quiet(page);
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
}, {}, ['initScript']);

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
  const kept = await savedRecord(page, 'Kelmoor_Hollows-01');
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
}, {}, ['offline']);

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
  // The sounds are there too, in the format this browser plays, and no other.
  const sounds = await page.evaluate(async () => {
    const format = window.kelmoor.soundFormat();
    const cached = [];
    for (const name of await caches.keys()) {
      for (const req of await (await caches.open(name)).keys()) if (/\/sounds\//.test(req.url)) cached.push(req.url.split('/').pop());
    }
    return { format, cached };
  });
  assert.ok(sounds.cached.length >= 8, JSON.stringify(sounds));
  assert.ok(sounds.cached.every((f) => f.endsWith('.' + sounds.format)), JSON.stringify(sounds));
  // Continue into a scene entered offline: the level pauses and the offline notice shows.
  await toLevelStart(page);
  await web.tap(page, L1 + '.play_btn');
  await page.waitForFunction((p) => window.kelmoor.shown(p) === true, L1 + '.popUp', { timeout: 5000 });
  assert.equal((await web.dump(page)).shell.gameInterPause, true);
  assert.deepEqual(page.errors, []);
}, {}, ['offline']);

browserTest('held upright, the phone is asked to turn and the level waits; turned back, it plays on', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await toLevelStart(page, true);
  await web.tap(page, L1 + '.play_btn', { touch: true });
  assert.equal(await visible(page, '#turn'), false, 'no notice on a sideways phone');
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => window.kelmoor.dump().shell.GAME_DEACTIVE === true, null, { timeout: 5000 });
  assert.equal(await visible(page, '#turn'), true, 'the turn notice shows on an upright phone');
  assert.match(await page.evaluate(() => document.getElementById('turn').textContent), /Turn your phone/);
  // It covers the game: the middle of the screen is the notice's.
  assert.equal(await page.evaluate(() => document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest('#turn') !== null), true);
  const score = (await web.dump(page)).level.Score;
  await page.waitForTimeout(1200);
  assert.equal((await web.dump(page)).level.Score, score, 'the level waits while the phone is upright');
  if (shots) await page.screenshot({ path: path.join(shots, web.engine + '-portrait-notice.png') });
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => window.kelmoor.dump().shell.GAME_DEACTIVE === false, null, { timeout: 5000 });
  assert.equal(await visible(page, '#turn'), false, 'the notice is gone once the phone is turned');
  await web.tap(page, L1 + '.RightBtn', { touch: true });
  assert.equal((await web.dump(page)).level.CFRAME, 2);
  quiet(page);
}, { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });

browserTest('the installability check reports no errors', async (ctx) => {
  const page = await web.open(ctx, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await ctx.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { url, errors } = await cdp.send('Page.getAppManifest');
  assert.match(url, /manifest\.webmanifest$/);
  assert.deepEqual(errors, []);
}, {}, ['cdp']);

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
  assert.equal(new URL(await page.url()).pathname, '/');
  await web.tap(page, 'ext_level.exNo');
  await page.waitForFunction(() => window.kelmoor.dump().shell.isBackground === false, null, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
});
