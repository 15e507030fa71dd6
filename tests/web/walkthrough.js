#!/usr/bin/env node
// Plays a level's walkthrough script (tests/scenarios/*/script.txt) in Chromium by touch at
// a phone's size, on real time, and saves a screenshot at every `dump` of the script and
// at the end. A look at the game on a phone, not a test.
//
//   node tests/web/walkthrough.js [--script FILE] [--out DIR] [--size 844x390] [--scale 3]
//
// Needs the site built (make web).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const web = require('./support');

const args = process.argv.slice(2);
const opt = (n, d) => { const i = args.indexOf(n); return i >= 0 ? args[i + 1] : d; };
const script = opt('--script', path.join(web.repo, 'tests', 'scenarios', 'level1_walkthrough', 'script.txt'));
const out = path.resolve(opt('--out', path.join(web.repo, 'build-web', 'walkthrough')));
const [w, h] = opt('--size', '844x390').split('x').map(Number);
const scale = Number(opt('--scale', 3));

(async () => {
  const why = await web.unavailable();
  if (why) { console.error('walkthrough: ' + why); process.exit(1); }
  fs.mkdirSync(out, { recursive: true });
  const server = await web.serve();
  const ctx = await web.launch({ viewport: { width: w, height: h }, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
  let shots = 0;
  try {
    const page = await web.open(ctx, server.url);
    const shot = async (what) => {
      const file = path.join(out, String(++shots).padStart(2, '0') + '-' + what + '.png');
      await page.screenshot({ path: file });
      console.log(file);
    };
    const lines = fs.readFileSync(script, 'utf8').split('\n');
    let lastTap = 'start';
    for (const [n, raw] of lines.entries()) {
      const line = raw.replace(/#.*/, '').trim();
      if (!line) continue;
      const [word, ...rest] = line.split(/\s+/);
      if (word === 'tap') {
        await web.tap(page, rest[0], { touch: true });
        lastTap = rest[0].split('.').slice(-2).join('.');
      } else if (word === 'tapxy') {
        const r = await page.evaluate(() => document.getElementById('stage').getBoundingClientRect().toJSON());
        await page.touchscreen.tap(r.x + Number(rest[0]) * r.width / 800, r.y + Number(rest[1]) * r.height / 480);
      } else if (word === 'wait') {
        await page.waitForTimeout(Number(rest[0]));
      } else if (word === 'dump') {
        await shot('after-' + lastTap.replace(/[^A-Za-z0-9_.-]/g, '_'));
      } else if (word !== 'inspect') {
        console.warn('walkthrough: line ' + (n + 1) + ': "' + word + '" is not played here');
      }
    }
    await page.waitForTimeout(1500);
    await shot('end');
    const d = await web.dump(page);
    console.log(JSON.stringify({ screen: d.screen, level: d.level && { label: d.level.label, CFRAME: d.level.CFRAME, Score: d.level.Score } }));
    if (page.errors.length) console.log('page errors: ' + page.errors.join('; '));
  } finally {
    await ctx.close();
    server.stop();
  }
})().catch((e) => { console.error(e); process.exit(1); });
