// The level editor (editor.html) on one engine (KH_WEB_ENGINE, see support.js): level 1
// opened, a spot dragged, the clue card of a lock taken away (the check names the lock and
// its problem selects the spot), the removal undone (the check passes), the level played
// in the real game to its final page by the game's own hint, and the save holding exactly
// the file with the spot moved. And the layout every level file is written in.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const web = require('./support');
const { playByHint } = require('./editor_play');
const { format } = require(path.join(web.repo, 'src', 'frontends', 'web', 'site', 'level-format.js'));

const shots = process.env.KH_EDITOR_SHOTS;  // a folder for the editor's screenshots, if set
const levelFile = path.join(web.repo, 'levels', 'level1.json');
let server = null;
let why = null;

before(async () => {
  why = await web.unavailable();
  if (!why) server = await web.serve();
  else if (process.env.KH_WEB_REQUIRE) throw new Error(why);
  else console.log('# editor tests skipped: ' + why);
});
after(() => { if (server) server.stop(); });

test('every level file is written in the layout the editor saves', () => {
  for (const f of fs.readdirSync(path.join(web.repo, 'levels')).filter((n) => /^level\d+\.json$/.test(n))) {
    const text = fs.readFileSync(path.join(web.repo, 'levels', f), 'utf8');
    assert.equal(format(JSON.parse(text)), text, f + ': run node tools/format_levels.js levels/' + f);
  }
});

// The page point of an element's centre (or of a point inside it, in fractions).
const at = (page, selector, fx = 0.5, fy = 0.5) => page.evaluate(([s, x, y]) => {
  const el = document.querySelector(s);
  el.scrollIntoView({ block: 'center', inline: 'center' });
  const r = el.getBoundingClientRect();
  return { x: r.left + r.width * x, y: r.top + r.height * y };
}, [selector, fx, fy]);
async function click(page, selector) {
  const p = await at(page, selector);
  await page.mouse.click(p.x, p.y);
  await page.waitForTimeout(50);
}
const editorJson = (page) => page.evaluate(() => window.kelmoorEditor.json());
const check = (page) => page.evaluate(() => window.kelmoorEditor.check());

test('the editor: move a spot, break a lock\'s clue and see the check name it, undo, play to the end, save', async (t) => {
  if (why) { t.skip(why); return; }
  const ctx = await web.launch({ viewport: { width: 1400, height: 900 } });
  try {
    const page = ctx.pages()[0] || (await ctx.newPage());
    await page.goto(server.url + 'editor.html');
    await page.waitForFunction(() => window.kelmoorEditor && window.kelmoorEditor.ready(), null, { timeout: 60000 });
    const original = fs.readFileSync(levelFile, 'utf8');
    await page.evaluate((text) => window.kelmoorEditor.load(text), original);
    assert.equal(await editorJson(page), original, 'an unchanged level gives back its own bytes');
    assert.equal((await check(page)).ok, true);

    // The writing desk (scene 1 spot 1): a click selects it, a drag of its box moves it 30
    // units right and 10 down (the drag is the pointer events a mouse sends).
    await page.waitForFunction(() => document.querySelector('#overlay .box[data-spot="1"]'));
    const desk = '#overlay .box[data-spot="1"]';
    const p = await at(page, desk, 0.3, 0.8);
    await page.mouse.click(p.x, p.y);
    await page.waitForFunction(() => document.querySelector('#overlay .box.on[data-spot="1"]'));
    await page.evaluate(([s, dx, dy]) => {
      const el = document.querySelector(s);
      const r = el.getBoundingClientRect(), o = document.getElementById('overlay').getBoundingClientRect();
      const kx = o.width / 800, ky = o.height / 480;
      const x = r.left + r.width * 0.3, y = r.top + r.height * 0.8;
      const ev = (type, cx, cy, target) => target.dispatchEvent(new PointerEvent(type, { clientX: cx, clientY: cy, button: 0,
        isPrimary: true, pointerId: 1, pointerType: 'mouse', bubbles: true, cancelable: true }));
      ev('pointerdown', x, y, el);
      ev('pointermove', x + dx * kx / 2, y + dy * ky / 2, window);
      ev('pointermove', x + dx * kx, y + dy * ky, window);
      ev('pointerup', x + dx * kx, y + dy * ky, window);
    }, [desk, 30, 10]);
    const moved = original.replace('"place": [420, 244, 226, 156]', '"place": [450, 254, 226, 156]');
    assert.notEqual(moved, original);
    assert.equal(await editorJson(page), moved, 'only the desk\'s place changed');
    assert.equal((await check(page)).ok, true);

    // Scene 3 spot 4's clue card shows the numbers of lock Z_3_CLIP2: take it away.
    await click(page, '#rooms li[data-n="3"]');
    await click(page, '#spots li[data-n="4"]');
    assert.deepEqual(await page.evaluate(() => window.kelmoorEditor.selection()), { what: 'spot', scene: 3, n: 4 });
    await click(page, '#form [data-remove-art="clue"]');
    const broken = await check(page);
    assert.equal(broken.ok, false);
    assert.ok(broken.lines.some((l) => /FAIL .*Z_3_CLIP2/.test(l)), broken.lines.join('\n'));
    // The panel shows it; clicking it selects the lock it names (scene 2 spot 3).
    await page.waitForFunction(() => [...document.querySelectorAll('#problems li')].some((li) => /Z_3_CLIP2/.test(li.textContent)));
    await page.evaluate(() => [...document.querySelectorAll('#problems li')].find((li) => /Z_3_CLIP2/.test(li.textContent)).id = 'lock-problem');
    if (shots) { fs.mkdirSync(shots, { recursive: true }); await page.screenshot({ path: path.join(shots, web.engine + '-problem.png') }); }
    await click(page, '#lock-problem');
    assert.deepEqual(await page.evaluate(() => window.kelmoorEditor.selection()), { what: 'spot', scene: 2, n: 3 });
    assert.equal(await page.evaluate(() => window.kelmoorEditor.scene()), 2);

    await click(page, '#undo');
    assert.equal((await check(page)).ok, true);
    assert.equal(await editorJson(page), moved);

    // Play: the game in the page on the edited level, played by its hint to the final page.
    await click(page, '#play');
    await page.waitForFunction(() => {
      const g = document.getElementById('game').contentWindow;
      return g && g.kelmoor && g.kelmoor.frames() > 0;
    }, null, { timeout: 60000 });
    await page.evaluate((src) => {
      const game = document.getElementById('game').contentWindow;
      window.played = null;
      // eslint-disable-next-line no-new-func
      new Function('return ' + src)()(game, 1).then((n) => { window.played = { taps: n }; }, (e) => { window.played = { error: e.message }; });
    }, playByHint.toString());
    const played = await page.waitForFunction(() => window.played, null, { timeout: 600000 });
    const result = await page.evaluate(() => window.played);
    assert.ok(played && !result.error, JSON.stringify(result));
    const end = await page.evaluate(() => document.getElementById('game').contentWindow.kelmoor.dump());
    assert.equal(end.level.label, 'FinalPage');
    if (shots) await page.screenshot({ path: path.join(shots, web.engine + '-playing.png') });
    await click(page, '#back');
    assert.equal(await editorJson(page), moved, 'back to editing keeps the edit');

    // Save: through a file handle where the browser has them, else a download.
    const saved = await page.evaluate(async () => {
      let written = null;
      if (window.showSaveFilePicker) {
        window.showSaveFilePicker = async () => ({ name: 'level1.json', createWritable: async () => {
          const parts = [];
          return { write: async (d) => { parts.push(d); }, close: async () => { written = parts.join(''); } };
        } });
        await window.kelmoorEditor.save();
        return written;
      }
      const click0 = HTMLAnchorElement.prototype.click;
      let href = null;
      HTMLAnchorElement.prototype.click = function () { href = this.href; };
      try { await window.kelmoorEditor.save(); } finally { HTMLAnchorElement.prototype.click = click0; }
      return href ? await (await fetch(href)).text() : null;
    });
    assert.equal(saved, moved, 'the saved file is the level with the desk moved, byte for byte');
    assert.deepEqual(page.errors, []);
  } finally {
    await ctx.close();
  }
});
