// Reloads after play, each followed by Continue, on one engine (KH_WEB_ENGINE): the game
// must start every time. Some engines now and then spoil a start (WebKit's optimising
// WebAssembly tier traps while the game reads its art); the page then starts the game again
// on a fresh instance. This test counts those retried starts and records them in
// build-web/browser-results/ENGINE.json. KH_WEB_RELOADS sets the number (50).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./support');

const L1 = 'StartGameMc.MainGameMc1';
const reloads = Number(process.env.KH_WEB_RELOADS || 50);
let server = null;
let why = null;

before(async () => {
  why = await web.unavailable();
  if (!why) server = await web.serve();
  else if (process.env.KH_WEB_REQUIRE) throw new Error(why);
});
after(() => { if (server) server.stop(); });

async function continueLevel(page) {
  // The loading screen's few seconds are the game's own clock run on at once (through the
  // same frame steps); the start itself, the title and the taps are as a player meets them.
  await page.evaluate(() => {
    for (let i = 0; i < 100 && window.kelmoor.dump().screen !== 'a2'; i++) window.kelmoor.fastForward(100);
  });
  await web.screen(page, 'a2');
  await web.tap(page, 'play_btn', { timeout: 5000 });
  await web.tap(page, 'next_btns', { timeout: 5000 });
  await web.tap(page, 'L1', { timeout: 5000 });
  await web.screen(page, 'a5');
  await web.tap(page, L1 + '.loadbtn', { timeout: 5000 });
  const d = await web.dump(page);
  if (d.level.CFRAME !== 2) throw new Error('Continue opened scene ' + d.level.CFRAME + ', not the saved scene 2');
}

test('the game starts after every one of ' + reloads + ' reloads, and Continue resumes the level', async (t) => {
  if (why) { t.skip(why); return; }
  const ctx = await web.launch();
  const failures = [];
  let retried = 0, notes = [];
  const started = Date.now();
  try {
    const page = await web.open(ctx, server.url);
    await web.screen(page, 'a2');
    await web.tap(page, 'play_btn');
    await web.tap(page, 'next_btns');
    await web.tap(page, 'L1');
    await web.screen(page, 'a5');
    await web.tap(page, L1 + '.play_btn');
    await web.tap(page, L1 + '.RightBtn');
    assert.equal((await web.dump(page)).level.CFRAME, 2);
    for (let i = 1; i <= reloads; i++) {
      try {
        await page.reload();
        await web.ready(page, 20000);
        const starts = await page.evaluate(() => window.kelmoor.starts());
        if (starts > 1) {
          retried += starts - 1;
          notes.push(...(await page.evaluate(() => window.kelmoor.log())).filter((l) => /start \d+ failed/.test(l)));
        }
        await continueLevel(page);
      } catch (e) {
        failures.push('reload ' + i + ': ' + String(e.message).split('\n')[0]);
        // Start over from a fresh load, so one failure does not hide the rest.
        await page.goto(server.url).catch(() => {});
      }
    }
  } finally {
    await ctx.close();
  }
  const seconds = (Date.now() - started) / 1000;
  web.record('reloads', { reloads, failures: failures.length, retriedStarts: retried, seconds: Math.round(seconds), notes, failed: failures });
  t.diagnostic(web.engine + ': ' + reloads + ' reloads, ' + failures.length + ' failed, ' + retried + ' starts retried (' +
               seconds.toFixed(0) + ' s)');
  for (const n of notes) t.diagnostic(n);
  assert.deepEqual(failures, []);
});
