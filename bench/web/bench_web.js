#!/usr/bin/env node
// Measures the browser build from one run (make bench-web):
//   - the site's compressed size: what a first visit downloads (and the offline copy keeps),
//     each file brotli-compressed as tools/serve_web.js sends it;
//   - the time to the first frame, against an empty canvas page served the same way: the
//     page's first frame is the launch frame (the game's loading screen as the game opens on
//     it, recorded at build time and drawn by the page while the game compiles and starts);
//     beside it the time to the game's own first frame (the same pixels) and the part of
//     that spent building the game (reading the art);
//   - the frames dropped while a level opens (its level-select button, then Play) with the
//     CPU slowed 4x, beside the frames dropped in as long a wait on a still screen;
//   - the canvas draw time per frame of each scene of the three levels, the heaviest named;
//   - frames drawn while nothing on the stage changes;
//   - Lighthouse's mobile scores for Performance, Accessibility and Best Practices, twice on a
//     plain gzip host and twice on `make serve`'s own server.
// Goals, each printed PASS or FAIL (a FAIL makes the exit status 1): site <= 1.5 MB
// compressed; first frame <= 2.5 x the empty page's; a level opens dropping <= 2 frames at
// 4x CPU; no frame drawn when nothing changed; Lighthouse Performance >= 95 with a Largest
// Contentful Paint found, Accessibility and Best Practices 100, in every run. Results go to
// stdout and build-web/bench-web.json.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const http = require('node:http');
const { spawn } = require('node:child_process');

const repo = path.resolve(__dirname, '..', '..');
const siteDir = path.join(repo, 'build-web', 'site');
const web = require(path.join(repo, 'tests', 'web', 'support.js'));
const runs = Number(process.env.RUNS || 5);

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const kb = (n) => (n / 1024).toFixed(1) + ' KB';

function siteSize() {
  const sw = fs.readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const list = JSON.parse(/const PRECACHE = (\[[\s\S]*?\]);/.exec(sw)[1]).filter((f) => f !== './').concat(['sw.js']);
  let raw = 0, br = 0;
  const files = [];
  for (const rel of list) {
    const data = fs.readFileSync(path.join(siteDir, rel));
    const packed = /\.(png|woff2|ogg|mp3)$/.test(rel) ? data.length
      : zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } }).length;
    raw += data.length;
    br += packed;
    files.push({ file: rel, raw: data.length, compressed: packed });
  }
  files.sort((a, b) => b.compressed - a.compressed);
  return { raw, compressed: br, largest: files.slice(0, 5) };
}

// A copy of the site with an empty canvas page beside it, so both are served alike.
function benchSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelmoor-bench-site-'));
  fs.cpSync(siteDir, dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'empty.html'), `<!doctype html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>empty</title>
<style>html,body{margin:0;height:100%}canvas{display:block;width:100vw;height:100vh}</style></head>
<body><canvas id="c"></canvas><script>
const c = document.getElementById('c'), x = c.getContext('2d', { alpha: false });
requestAnimationFrame(() => { c.width = innerWidth; c.height = innerHeight; x.fillRect(0, 0, 10, 10);
  window.firstFrame = performance.now(); });
</script></body></html>`);
  return dir;
}

function serveDir(dir) {
  const child = spawn(process.execPath, [path.join(repo, 'tools', 'serve_web.js'), '--dir', dir, '--port', '0', '--host', '127.0.0.1'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /localhost:(\d+)/.exec(out);
      if (m) resolve({ url: 'http://127.0.0.1:' + m[1] + '/', stop: () => child.kill() });
    });
  });
}

// A plain static host that compresses with gzip only, as many simple hosts do.
function serveGzip(dir) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
                  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
                  '.woff2': 'font/woff2', '.ogg': 'audio/ogg', '.mp3': 'audio/mpeg', '.pack': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    let rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(dir, path.normalize(rel));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) { res.writeHead(404); res.end(); return; }
    const ext = path.extname(file);
    let body = fs.readFileSync(file);
    const headers = { 'Content-Type': types[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (!/\.(png|woff2|ogg|mp3)$/.test(file) && /gzip/.test(req.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 6 });
      headers['Content-Encoding'] = 'gzip';
    }
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: 'http://127.0.0.1:' + server.address().port + '/', stop: () => server.close() })));
}

// The frames dropped at 4x CPU while a level opens: its button on the level select (the
// level's clip is built) and then Play (its first scene), each watched for 1.5 s; beside
// them the anchor, the frames dropped in 1.5 s on the still start page.
async function levelOpening(url) {
  const results = [];
  for (let run = 0; run < runs; run++) {
    const ctx = await web.launch();
    const page = await web.open(ctx, url);
    await web.screen(page, 'a2');
    await web.tap(page, 'play_btn');
    await web.tap(page, 'next_btns');
    await web.screen(page, 'a4');
    // A player reads the level select for a moment; the page reads the levels' art meanwhile.
    await page.waitForTimeout(1500);
    const cdp = await ctx.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const watchFrames = () => page.evaluate(() => new Promise((done) => {
      const times = [];
      const t0 = performance.now();
      const step = (t) => { times.push(t); if (t - t0 < 1500) requestAnimationFrame(step); else done(times); };
      requestAnimationFrame(step);
    }));
    // Frames due in the time the intervals cover, less the frames drawn.
    const dropped = (times) => {
      let n = 0;
      for (let i = 1; i < times.length; i++) n += Math.max(0, Math.round((times[i] - times[i - 1]) / (1000 / 60)) - 1);
      return n;
    };
    const still = dropped(await watchFrames());
    const tapWhileWatching = async (object) => {
      const watching = watchFrames();
      await page.waitForTimeout(100);
      await web.tap(page, object);
      return dropped(await watching);
    };
    const select = await tapWhileWatching('L1');
    await web.screen(page, 'a5');
    const play = await tapWhileWatching('StartGameMc.MainGameMc1.play_btn');
    results.push({ still, select, play });
    await ctx.close();
  }
  const worst = (k) => Math.max(...results.map((r) => r[k]));
  return { runs: results, still: median(results.map((r) => r.still)), select: worst('select'), play: worst('play') };
}

async function firstFrames(url) {
  const game = [], own = [], empty = [], start = [];
  for (let i = 0; i < runs; i++) {
    for (const which of ['empty', 'game']) {
      const ctx = await web.launch();
      const page = ctx.pages()[0] || (await ctx.newPage());
      await page.goto(url + (which === 'empty' ? 'empty.html' : ''));
      if (which === 'empty') {
        await page.waitForFunction(() => window.firstFrame !== undefined);
        empty.push(await page.evaluate(() => window.firstFrame));
      } else {
        await page.waitForFunction(() => window.kelmoor && window.kelmoor.timings().firstFrame !== null, null, { timeout: 60000 });
        await page.waitForFunction(() => window.kelmoor.timings().gameFrame !== null, null, { timeout: 60000 });
        const t = await page.evaluate(() => window.kelmoor.timings());
        game.push(t.firstFrame);
        own.push(t.gameFrame);
        start.push(t.start);
      }
      await ctx.close();
    }
  }
  return { game: median(game), gameOwn: median(own), empty: median(empty), artParse: median(start),
           load: os.loadavg()[0] };
}

const L = (n) => 'StartGameMc.MainGameMc' + n;
async function drawTimes(url) {
  const ctx = await web.launch();
  const page = await web.open(ctx, url);
  const out = {};
  await web.screen(page, 'a2');
  out.title = await page.evaluate(() => window.kelmoor.drawTimes(60));
  // Frames drawn while the title page stands still.
  const f0 = await page.evaluate(() => window.kelmoor.frames());
  await page.waitForTimeout(2000);
  const idleFrames = (await page.evaluate(() => window.kelmoor.frames())) - f0;
  await web.tap(page, 'play_btn');
  await web.tap(page, 'next_btns');
  for (const level of [1, 2, 3]) {
    await web.screen(page, 'a4');
    await web.tap(page, 'L' + level);
    if (level > 1) {
      // Locked: the unlock dialog's yes opens it 300 ms later.
      await web.tap(page, 'level_ad.levelYes');
      await page.waitForTimeout(500);
      await web.tap(page, 'L' + level);
    }
    await web.screen(page, 'a5');
    await web.tap(page, L(level) + '.play_btn');
    for (let scene = 1; scene <= 4; scene++) {
      await page.waitForTimeout(200);
      out['level ' + level + ' scene ' + scene] = await page.evaluate(() => window.kelmoor.drawTimes(60));
      if (scene < 4) await web.tap(page, L(level) + '.RightBtn');
    }
    await web.tap(page, L(level) + '.HOME_BTN');
    await web.tap(page, L(level) + '.HomeMc.hmeYesBtn');
  }
  await ctx.close();
  return { perScene: out, idleFrames };
}

async function lighthouse(url) {
  const lhDir = path.join(__dirname, 'node_modules', 'lighthouse');
  if (!fs.existsSync(lhDir)) return { error: 'lighthouse is not installed (cd bench/web && npm ci)' };
  const out = path.join(os.tmpdir(), 'kelmoor-lighthouse-' + process.pid + '.json');
  const cli = path.join(lhDir, 'cli', 'index.js');
  const args = [cli, url, '--chrome-path=/usr/bin/chromium', '--quiet', '--output=json', '--output-path=' + out,
                '--only-categories=performance,accessibility,best-practices',
                '--chrome-flags=--headless=new --no-sandbox --disable-gpu'];
  await new Promise((resolve) => spawn(process.execPath, args, { stdio: 'inherit' }).on('exit', resolve));
  if (!fs.existsSync(out)) return { error: 'lighthouse wrote no report' };
  const report = JSON.parse(fs.readFileSync(out, 'utf8'));
  fs.copyFileSync(out, path.join(repo, 'build-web', 'lighthouse.json'));
  fs.rmSync(out);
  const scores = {};
  for (const [k, c] of Object.entries(report.categories)) scores[k] = c.score === null ? null : Math.round(c.score * 100);
  const failed = Object.values(report.audits).filter((a) => a.score !== null && a.score < 0.9 &&
                                                        a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'notApplicable')
    .map((a) => a.id + (a.displayValue ? ' (' + a.displayValue + ')' : ''));
  const lcp = report.audits['largest-contentful-paint'];
  return { version: report.lighthouseVersion, formFactor: report.configSettings.formFactor, scores,
           lcp: lcp.numericValue ? lcp.displayValue : null, lcpError: lcp.errorMessage || null,
           runtimeError: report.runtimeError ? report.runtimeError.code : null, belowPar: failed };
}

(async () => {
  const why = await web.unavailable();
  const result = { site: siteSize(), goals: [] };
  const goal = (name, pass, text) => {
    result.goals.push({ name, pass, text });
    console.log((pass ? 'PASS ' : 'FAIL ') + name + ': ' + text);
  };
  console.log('site: ' + kb(result.site.compressed) + ' compressed (' + kb(result.site.raw) + ' raw)');
  for (const f of result.site.largest) console.log('  ' + f.file + ': ' + kb(f.compressed));
  goal('site size', result.site.compressed <= 1536 * 1024, kb(result.site.compressed) + ' compressed; goal <= 1536 KB');
  if (why) {
    goal('browser measures', false, 'skipped: ' + why);
  } else {
    const dir = benchSite();
    const server = await serveDir(dir);
    const gzip = await serveGzip(dir);
    try {
      const ff = await firstFrames(server.url);
      result.firstFrame = ff;
      goal('first frame', ff.game <= 2.5 * ff.empty, ff.game.toFixed(1) + ' ms (the launch frame); empty canvas page ' +
           ff.empty.toFixed(1) + ' ms (' + (ff.game / ff.empty).toFixed(2) + 'x; goal <= 2.5x); the game\'s own first frame ' +
           ff.gameOwn.toFixed(1) + ' ms (' + (ff.gameOwn / ff.empty).toFixed(2) + 'x), building the game ' +
           ff.artParse.toFixed(1) + ' ms (medians of ' + runs + '; load ' + ff.load.toFixed(1) + ')');
      const lo = await levelOpening(server.url);
      result.levelOpening = lo;
      goal('level opening at 4x CPU', lo.select <= 2 && lo.play <= 2,
           'frames dropped: level select button ' + lo.select + ', Play ' + lo.play + ' (worst of ' + runs +
           '); still screen ' + lo.still + ' in as long (median); goal <= 2');
      const d = await drawTimes(server.url);
      result.draw = d;
      const heaviest = Object.entries(d.perScene).sort((a, b) => b[1] - a[1])[0];
      console.log('draw per frame: heaviest ' + heaviest[0] + ' ' + heaviest[1].toFixed(2) + ' ms');
      for (const [k, v] of Object.entries(d.perScene)) console.log('  ' + k + ': ' + v.toFixed(2) + ' ms');
      goal('idle frames', d.idleFrames === 0, d.idleFrames + ' frames drawn in 2 s with nothing changing; goal 0');
      result.lighthouse = [];
      for (const [host, h] of [['plain gzip host', gzip], ['make serve', server], ['plain gzip host', gzip], ['make serve', server]]) {
        const lh = await lighthouse(h.url);
        lh.host = host;
        result.lighthouse.push(lh);
        const s = lh.scores || {};
        const ok = !lh.error && !lh.runtimeError && lh.lcp !== null && s.performance >= 95 && s.accessibility === 100 &&
                   s['best-practices'] === 100;
        goal('lighthouse ' + (lh.version || '?') + ' (' + (lh.formFactor || '?') + ') on ' + host, ok,
             (lh.error || JSON.stringify(s)) + '; LCP ' + (lh.lcp || 'none' + (lh.lcpError ? ' (' + lh.lcpError + ')' : '')) +
             (lh.runtimeError ? '; ' + lh.runtimeError : '') +
             (lh.belowPar && lh.belowPar.length ? '; audits below 90: ' + lh.belowPar.join(', ') : ''));
      }
    } finally {
      server.stop();
      gzip.stop();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  }
  fs.writeFileSync(path.join(repo, 'build-web', 'bench-web.json'), JSON.stringify(result, null, 1));
  const failed = result.goals.filter((g) => !g.pass).length;
  console.log(failed ? 'bench-web: ' + failed + ' goal(s) FAILED' : 'bench-web: every goal PASSED');
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e); process.exit(1); });
