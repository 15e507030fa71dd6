// Two tabs of the game in one browser share one localStorage: only one plays. A second
// tab shows a notice instead of the game; "Play here" makes the first tab save and close
// before the second starts, so the second continues from where the first was, and the
// closed tab saves nothing more. Run by `make test` with the other browser tests, on
// Chromium (whose driver keeps two tabs of one browser side by side).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./support');

const L1 = 'StartGameMc.MainGameMc1';
let server = null;
let why = null;

before(async () => {
  why = web.engine === 'chromium' ? await web.unavailable() : 'two tabs are driven on Chromium';
  if (why) console.log('# tab tests skipped: ' + why);
  else server = await web.serve();
});
after(() => { if (server) server.stop(); });

async function savedView(page) {
  const record = await page.evaluate(() => JSON.parse(localStorage.getItem('Kelmoor_Hollows-01')));
  return record && record.values.CFRAME;
}

// From the title page through the level select to level 1's start page.
async function toLevelStart(page) {
  await web.screen(page, 'a2');
  await web.tap(page, 'play_btn');
  await web.tap(page, 'next_btns');
  await web.tap(page, 'L1');
  await web.screen(page, 'a5');
}

// A second tab of the same browser, loaded but not waiting for a game.
async function secondTab(ctx) {
  const page = await ctx.newPage();
  await page.goto(server.url);
  return page;
}

test('a second tab shows that the game is open elsewhere, and Play here moves it with nothing lost', async (t) => {
  if (why) { t.skip(why); return; }
  const ctx = await web.launch();
  try {
    const first = await web.open(ctx, server.url);
    await toLevelStart(first);
    await web.tap(first, L1 + '.play_btn');
    await web.tap(first, L1 + '.RightBtn');
    assert.equal((await web.dump(first)).level.CFRAME, 2);

    const second = await secondTab(ctx);
    await second.waitForSelector('#other-tab:not([hidden])');
    assert.match(await second.textContent('#other-tab-text'), /already open in another tab/);
    assert.equal(await second.evaluate(() => typeof window.kelmoor), 'undefined', 'no second game runs');
    await second.waitForTimeout(500);
    assert.equal((await web.dump(first)).screen, 'a5', 'the first tab plays on meanwhile');

    await second.click('#play-here');
    await web.ready(second);
    // The first tab saved where it was and closed.
    await first.waitForSelector('#other-tab:not([hidden])');
    assert.match(await first.textContent('#other-tab-text'), /now open in another tab/);
    assert.equal(await first.isVisible('#stage'), false);

    // The second tab continues from there.
    await web.screen(second, 'a2');
    await web.tap(second, 'play_btn');
    await web.tap(second, 'next_btns');
    await web.tap(second, 'L1');
    await web.screen(second, 'a5');
    await web.tap(second, L1 + '.loadbtn');
    assert.equal((await web.dump(second)).level.CFRAME, 2, 'Continue gives the first tab\'s room back');

    // Played on here and saved; the closed first tab going to the background saves nothing over it.
    await web.tap(second, L1 + '.RightBtn');
    await second.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    assert.equal(await savedView(second), 3);
    await first.evaluate(() => {
      let hidden = false;
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));  // shown again
      hidden = true;
      document.dispatchEvent(new Event('visibilitychange'));  // and hidden
      window.dispatchEvent(new Event('pagehide'));
    });
    assert.equal(await savedView(second), 3);

    // Play here in the closed tab (brought to the front, as the player does) takes the game
    // back the same way.
    await first.bringToFront();
    await first.click('#play-here');
    await web.ready(first);
    await second.waitForSelector('#other-tab:not([hidden])');
    await web.screen(first, 'a2');
    assert.equal(await savedView(first), 3);
    assert.deepEqual(first.errors, []);
    assert.deepEqual(second.errors, []);
  } finally {
    await ctx.close();
  }
});
