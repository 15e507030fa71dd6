// Plays the level running in a game page to its final page by the game's own hint: press
// Hint in the sound panel until it shows no more of the way, tap what it lit in order,
// again until the final page. Runs inside the game's page (its window is `win`); taps are
// pointer events on the game's canvas at the objects' centres, through the game's hit
// testing. Resolves to the taps made; rejects when the hint stops helping.
'use strict';
async function playByHint(win, level, limit = 1500) {
  const k = win.kelmoor, cv = win.document.getElementById('stage');
  const sleep = (ms) => new Promise((ok) => win.setTimeout(ok, ms));
  const L = 'StartGameMc.MainGameMc' + level;
  const tap = (path) => {
    const b = k.bounds(path);
    if (!b || k.shown(path) === false) return false;
    const r = cv.getBoundingClientRect();
    const x = r.left + ((b[0] + b[2]) / 2) * r.width / 800, y = r.top + ((b[1] + b[3]) / 2) * r.height / 480;
    for (const type of ['pointerdown', 'pointerup']) {
      cv.dispatchEvent(new win.PointerEvent(type, { clientX: x, clientY: y, isPrimary: true, button: 0, pointerId: 1,
                                                    pointerType: 'mouse', bubbles: true, cancelable: true }));
    }
    return true;
  };
  const idle = async () => { for (let i = 0; i < 200 && !k.dump().input; i++) await sleep(50); };
  let taps = 0, stuck = 0;
  while (taps < limit) {
    await idle();
    const d = k.dump();
    if (!d.level) { await sleep(50); continue; }
    if (d.level.label === 'FinalPage') return taps;
    // The level's start page: Play.
    if (k.shown(L + '.play_btn') && tap(L + '.play_btn')) { taps++; await sleep(300); continue; }
    // Hint until it shows nothing more.
    let way = [];
    for (let press = 0; press < 8; press++) {
      if (!tap(L + '.MUTE_BTN')) break;
      for (let i = 0; i < 50 && !k.shown(L + '.MuteMc.hintEntry'); i++) await sleep(20);
      tap(L + '.MuteMc.hintEntry');
      await sleep(20);
      const h = k.dump().level.hint || {};
      const now = h.taps || [];
      if (now.length <= way.length && press > 0) break;
      way = now;
    }
    if (!way.length) {
      if (++stuck > 40) throw new Error('the hint shows nothing to tap: ' + JSON.stringify(k.dump().level.hint));
      await sleep(200);
      continue;
    }
    stuck = 0;
    for (const p of way) {
      await idle();
      tap(L + '.' + p);
      taps++;
      await sleep(60);
    }
  }
  throw new Error('no final page after ' + taps + ' taps');
}
module.exports = { playByHint };
