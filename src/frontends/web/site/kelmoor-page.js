// The page side of the browser build: loads the game with a progress bar, then gives the
// WebAssembly game its canvas, pointer and keys, the back button, the page's lifecycle,
// Web Audio, localStorage (through the game itself), the online state, the wake lock and
// links in a new tab. The game calls back into Module.kh (see src/frontends/web/).
//
// Sections: the page's screens; loading; drawing; sound; input and lifecycle; start.
(function () {
  'use strict';

  // ---- the page's screens ----
  const $ = (id) => document.getElementById(id);
  const canvas = $('stage');
  function show(id) {
    for (const s of ['loading', 'failed', 'closed']) $(s).hidden = s !== id;
    canvas.classList.toggle('waiting', id !== null);
  }
  function fail(text) {
    $('failed-text').textContent = text;
    show('failed');
  }
  function progress(fraction, text) {
    const pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    const bar = document.querySelector('#loading .bar');
    bar.setAttribute('aria-valuenow', String(pct));
    bar.firstElementChild.style.width = pct + '%';
    if (text) $('loading-text').textContent = text;
  }

  $('again').addEventListener('click', () => location.reload());

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run WebAssembly, which Kelmoor Hollows needs. Please open the game in an up-to-date browser (Chromium, Chrome, Firefox, Safari or Edge).');
    return;
  }

  // The game keeps working offline once it has been loaded here. The offline copy keeps
  // the sounds in the one format this browser plays (its script is told which).
  function keepOffline(assets) {
    if (!('serviceWorker' in navigator)) return;
    const register = () => {
      navigator.serviceWorker.register('sw.js?sounds=' + audio.format(assets.sounds))
        .catch((e) => console.debug('kelmoor: no offline copy:', e));
    };
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
  }
  // Saved progress should not be cleared when the device is short of space.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  // ---- loading ----
  // Fetches a file whole, counting its bytes into the shared progress once it is here (the
  // bytes are not passed through the page's script as they come: while the launch frame
  // waits to be drawn, the page's thread is kept free).
  const loaded = { done: 0, total: 1 };
  async function fetchCounted(url) {
    const res = await fetch(url);
    if (!res.ok) throw new Error(url + ': ' + res.status + ' ' + res.statusText);
    const buf = new Uint8Array(await res.arrayBuffer());
    loaded.done += buf.length;
    progress(loaded.done / loaded.total);
    return buf;
  }
  // Compiles the game as its bytes arrive, off the page's thread; a browser without
  // streaming compilation (or a host that sends the wrong type) compiles the whole download.
  async function compileCounted(url, size) {
    const res = await fetch(url);
    if (!res.ok) throw new Error(url + ': ' + res.status + ' ' + res.statusText);
    let module;
    if (WebAssembly.compileStreaming && /^application\/wasm\b/.test(res.headers.get('Content-Type') || ''))
      module = await WebAssembly.compileStreaming(res);
    else
      module = await WebAssembly.compile(await res.arrayBuffer());
    loaded.done += await size;
    progress(loaded.done / loaded.total);
    return module;
  }
  // The game's files by kind (wasm, glue, art, assets, config), as the build named them.
  const files = JSON.parse(document.getElementById('kh-files').textContent);
  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.head.appendChild(s);
    });
  }

  // ---- drawing ----
  // The painter's canvas calls (kelmoor-canvas.js).
  const draw = window.kelmoorCanvas(canvas);

  // ---- the launch frame ----
  // The game's first frame, drawn by the page while the game still compiles and starts, as
  // a phone app shows its launch screen. The build writes the loading screen's clips as the
  // game opens on them (tools/launch_frame.cpp, into the page's #kh-launch); this walks them
  // with the same arithmetic as the game's stage walk and painter
  // (src/frontends/common/stage_walk.cpp, src/frontends/web/canvas_painter.cpp) and the same
  // canvas calls, so the game's own first frame lands on the same pixels.
  const launch = (() => {
    const invisible = 1 / 512, gutter = 2;
    const clamp = (x, lo, hi) => Math.min(Math.max(x, lo), hi);
    const roundAway = (x) => (x < 0 ? -Math.round(-x) : Math.round(x));  // C++ round and lround
    const apply = (t, r) => {
      const ax = r[0] * t[0] + t[2], ay = r[1] * t[1] + t[3], bx = r[2] * t[0] + t[2], by = r[3] * t[1] + t[3];
      return [Math.min(ax, bx), Math.min(ay, by), Math.max(ax, bx), Math.max(ay, by)];
    };
    const then = (t, p) => [t[0] * p[0], t[1] * p[1], t[2] * p[0] + p[2], t[3] * p[1] + p[3]];
    const empty = (r) => r[2] <= r[0] || r[3] <= r[1];
    const intersected = (a, b) => {
      const r = [Math.max(a[0], b[0]), Math.max(a[1], b[1]), Math.min(a[2], b[2]), Math.min(a[3], b[3])];
      return empty(r) ? [0, 0, 0, 0] : r;
    };
    const packed = (c, alpha) => {
      if (!c) return 0;
      const a = clamp(roundAway(c[3] * alpha), 0, 255);
      return a === 0 ? 0 : ((c[0] << 24) | (c[1] << 16) | (c[2] << 8) | a) >>> 0;
    };
    // The painter's line breaking (src/frontends/common/text_layout.cpp): words to the width,
    // a word longer than a line cut between characters.
    function wrap(text, maxWidth, width) {
      const out = [];
      for (let para of text.split('\n')) {
        if (para.endsWith('\r')) para = para.slice(0, -1);
        let line = '';
        for (const word of para.split(' ')) {
          if (!word) continue;
          const candidate = line ? line + ' ' + word : word;
          if (maxWidth <= 0 || width(candidate) <= maxWidth) { line = candidate; continue; }
          if (line) out.push(line);
          line = '';
          if (width(word) <= maxWidth) { line = word; continue; }
          for (const ch of word) {
            const next = line + ch;
            if (line && width(next) > maxWidth) { out.push(line); line = ch; continue; }
            line = next;
          }
        }
        out.push(line);
      }
      return out;
    }
    function paintText(run) {
      if (!run.text || run.px < 1 || !(run.stretch > 0.01)) return;
      const px = Math.min(run.px, 400), bold = run.bold ? 1 : 0;
      const colour = packed(run.color, run.alpha);
      if (!colour) return;
      const width = (t) => Math.ceil(draw.measure(t, px, bold));
      const box = run.box;
      const lines = wrap(run.text, Math.floor((box[2] - box[0]) / run.stretch), width);
      const m = draw.metrics(px, bold);
      let y = box[1] + ((box[3] - box[1]) - m.skip * lines.length) / 2;
      for (const line of lines) {
        if (line) {
          const w = Math.ceil(draw.measure(line, px, bold)) * run.stretch;
          let x = run.align === 0 ? box[0] : run.align === 2 ? box[2] - w : box[0] + ((box[2] - box[0]) - w) / 2;
          if (Math.abs(run.stretch - 1) < 0.01) x = roundAway(x);
          draw.text(line, x, roundAway(y) + m.ascent, px, run.stretch, bold, colour);
        }
        y += m.skip;
      }
    }
    function text(value, box, size, bold, align, color, t, alpha) {
      if (!value) return;
      const inner = box[2] - box[0] > 2 * gutter ? [box[0] + gutter, box[1], box[2] - gutter, box[3]] : box;
      const sy = Math.abs(t[1]);
      const px = roundAway(size * sy);
      if (px < 1 || sy <= 0) return;
      paintText({ text: value, box: apply(t, inner), px, stretch: Math.abs(t[0]) / sy, bold, align, color, alpha });
    }
    function shape(sh, t, alpha) {
      let fill = packed(sh.f, alpha), stroke = packed(sh.s, alpha);
      const width = sh.w * ((Math.abs(t[0]) + Math.abs(t[1])) / 2);
      const rad = sh.rad || 0;
      if (sh.k === 3 || sh.k === 4) {
        const closed = sh.k === 3;
        if (!closed) { stroke = stroke || fill; fill = 0; }
        if ((!fill && !stroke) || !sh.p || sh.p.length < 4) return;
        const xy = new Float32Array(sh.p.length);
        for (let i = 0; i < sh.p.length; i += 2) { xy[i] = sh.p[i] * t[0] + t[2]; xy[i + 1] = sh.p[i + 1] * t[1] + t[3]; }
        draw.path(xy, closed, fill, stroke, width);
        return;
      }
      if (!fill && !stroke) return;
      const r = apply(t, sh.r);
      if (sh.k === 0 || (sh.k === 5 && !(rad > 0))) draw.rect(r[0], r[1], r[2], r[3], fill, stroke, width);
      else if (sh.k === 1 || sh.k === 5) draw.roundRect(r[0], r[1], r[2], r[3], rad * Math.abs(t[0]), rad * Math.abs(t[1]), fill, stroke, width);
      else if (sh.k === 2) draw.ellipse(r[0], r[1], r[2], r[3], fill, stroke, width);
    }
    function paint(frame, w, h) {
      const view = [w / frame.stage[0], h / frame.stage[1], 0, 0];
      let current = { all: true, r: [0, 0, 0, 0] };
      const setScissor = (sc) => {
        if (sc.all === current.all && (sc.all || sc.r.every((v, i) => v === current.r[i]))) return;
        current = sc;
        draw.scissor(sc.all ? 1 : 0, sc.r[0], sc.r[1], sc.r[2], sc.r[3]);
      };
      const glow = (g, bounds, round, alpha) => {
        if (empty(bounds) || g.a * alpha < invisible) return;
        const strength = clamp(g.a * alpha * clamp(g.st, 0, 2) / 2 + 0.15, 0, 1);
        const reachX = Math.max(Math.max(g.bx, 4) * 1.5 * Math.abs(view[0]), 8);
        const reachY = Math.max(Math.max(g.by, 4) * 1.5 * Math.abs(view[1]), 8);
        draw.glow(bounds[0], bounds[1], bounds[2], bounds[3], reachX, reachY, strength,
                  (g.c[0] << 16) | (g.c[1] << 8) | g.c[2], g.in ? 1 : 0, round ? 1 : 0);
      };
      const walk = (c, parent, alpha, scissor) => {
        alpha *= clamp(c.a, 0, 1);
        if (alpha < invisible) return;
        const t = then(c.t, parent);
        const glows = c.g || [];
        let bounds = null;
        if (glows.length) {
          bounds = apply(t, c.lb);
          for (const g of glows) if (!g.in) glow(g, bounds, !!c.rd, alpha);
        }
        let own = scissor;
        if (c.m) {
          const m = apply(t, c.m);
          own = { all: false, r: scissor.all ? m : intersected(scissor.r, m) };
          if (empty(own.r)) return;
          setScissor(own);
        }
        for (const sh of c.s || []) {
          shape(sh, t, alpha);
          if (sh.k === 5) text(sh.x, sh.r, sh.z, sh.b, sh.al, sh.tc, t, alpha);
        }
        if (c.tf) text(c.tf.x, c.tf.r, c.tf.z, c.tf.b, c.tf.al, c.tf.tc, t, alpha);
        for (const k of c.c || []) walk(k, t, alpha, own);
        for (const g of glows) if (g.in) glow(g, bounds, !!c.rd, alpha);
        if (c.m) setScissor(scissor);
      };
      draw.begin(w, h);
      walk(frame.root, view, 1, { all: true, r: [0, 0, 0, 0] });
      setScissor({ all: true, r: [0, 0, 0, 0] });
    }
    const source = document.getElementById('kh-launch');
    let frame = null;
    try { frame = source ? JSON.parse(source.textContent) : null; } catch (e) { frame = null; }
    return { frame, paint: (w, h) => { if (frame) paint(frame, w, h); } };
  })();

  // ---- sound ----
  // Sounds by name through Web Audio. The context starts locked on most phones; the first
  // touch or key unlocks it. A stop-all also stops sounds still being decoded.
  const audio = {
    files: {},
    ctx: null,
    buffers: new Map(),
    playing: new Set(),
    generation: 0,
    context() {
      if (!this.ctx) {
        const AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return null;
        try { this.ctx = new AC(); } catch (e) { return null; }
      }
      return this.ctx;
    },
    unlock() {
      const c = this.context();
      if (c && c.state !== 'running') c.resume().catch(() => {});
    },
    // The first of the site's sound formats this browser plays (Ogg Vorbis, else MP3).
    format(sounds) {
      if (this.chosen) return this.chosen;
      const have = new Set(Object.values(sounds || this.files).flatMap((k) => Object.keys(k)));
      const probe = document.createElement('audio');
      const kinds = [['ogg', 'audio/ogg; codecs="vorbis"'], ['mp3', 'audio/mpeg']].filter(([ext]) => have.has(ext));
      const playable = kinds.find(([, type]) => probe.canPlayType && probe.canPlayType(type));
      this.chosen = (playable || kinds[kinds.length - 1] || ['ogg'])[0];
      return this.chosen;
    },
    fileFor(name) {
      const kinds = this.files[name];
      if (!kinds) return null;
      return kinds[this.format()] || Object.values(kinds)[0];
    },
    buffer(name) {
      let p = this.buffers.get(name);
      if (!p) {
        const c = this.context(), file = this.fileFor(name);
        p = !c || !file ? Promise.resolve(null)
          : fetch(file).then((r) => r.arrayBuffer())
              .then((b) => new Promise((ok, no) => c.decodeAudioData(b, ok, no)))
              .catch((e) => { console.debug('kelmoor: cannot play the sound ' + name + ':', e); return null; });
        this.buffers.set(name, p);
      }
      return p;
    },
    play(name, loops) {
      const c = this.context();
      if (!c || !(loops > 0)) return;
      const forever = loops >= 65536;
      // An effect asked for while audio is still locked would sound late; it is skipped.
      if (!forever && c.state !== 'running') return;
      const gen = this.generation;
      this.buffer(name).then((buf) => {
        if (!buf || gen !== this.generation) return;
        let left = loops;
        const start = () => {
          const src = c.createBufferSource();
          src.buffer = buf;
          src.loop = forever;
          src.connect(c.destination);
          this.playing.add(src);
          src.onended = () => {
            this.playing.delete(src);
            if (!forever && --left > 0 && gen === this.generation) start();
          };
          src.start();
        };
        start();
      });
    },
    stopAll() {
      this.generation++;
      for (const src of this.playing) { try { src.stop(); } catch (e) { /* already stopped */ } }
      this.playing.clear();
    },
  };

  // ---- input and lifecycle ----
  // The phone held upright (the page's CSS shows the turn notice for the same query).
  const upright = window.matchMedia('(orientation: portrait)');
  // Installed or full screen, the browser may hold the screen sideways for the game; it
  // refuses elsewhere (a page in a browser tab), and the notice does the asking there.
  function askLandscape() {
    const o = screen.orientation;
    const allowed = document.fullscreenElement || window.matchMedia('(display-mode: standalone)').matches ||
                    window.matchMedia('(display-mode: fullscreen)').matches;
    if (!o || typeof o.lock !== 'function' || !allowed) return;
    o.lock('landscape').catch(() => { /* refused here: the notice stays until the phone turns */ });
  }
  let M = null;          // the game's module once started
  let closed = false;
  let wantAwake = false, wakeLock = null;
  async function holdWakeLock() {
    if (!wantAwake || wakeLock || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
      wakeLock.addEventListener('release', () => { wakeLock = null; });
    } catch (e) { /* refused (battery saver, no permission): the screen may sleep */ }
  }
  function close() {
    if (closed) return;
    closed = true;
    audio.stopAll();
    if (wakeLock) wakeLock.release().catch(() => {});
    show('closed');
  }
  const host = {
    draw,
    audio,
    keepAwake(on) {
      wantAwake = on;
      if (on) holdWakeLock();
      else if (wakeLock) wakeLock.release().catch(() => {});
    },
    openUrl(url) { window.open(url, '_blank', 'noopener,noreferrer'); },
    quit() { setTimeout(close, 0); },
  };

  let cssW = 0, cssH = 0, dpr = 1;
  function fit() {
    const r = canvas.getBoundingClientRect();
    cssW = r.width; cssH = r.height;
    dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(cssW * dpr)), h = Math.max(1, Math.round(cssH * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      if (M) M._kh_resize(w, h);
    }
  }

  function pointer(kind, e) {
    const r = canvas.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return;
    M._kh_pointer(kind, (e.clientX - r.left) / r.width, (e.clientY - r.top) / r.height);
  }
  function listen() {
    // One primary finger (or the mouse's main button) drives the pointer.
    canvas.addEventListener('pointerdown', (e) => {
      audio.unlock();
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      if (canvas.setPointerCapture) { try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* gone */ } }
      pointer(0, e);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', (e) => { if (e.isPrimary) pointer(2, e); });
    canvas.addEventListener('pointerup', (e) => { if (e.isPrimary) { pointer(1, e); e.preventDefault(); } });
    // A cancelled touch (the browser took it for a gesture) lifts nowhere: no tap.
    canvas.addEventListener('pointercancel', (e) => { if (e.isPrimary) M._kh_pointer(1, -1, -1); });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    for (const type of ['touchend', 'keydown']) window.addEventListener(type, () => audio.unlock(), { passive: true });

    // Escape and Backspace are the back key, F2 the menu key and F3 the search key.
    window.addEventListener('keydown', (e) => {
      const key = { Escape: 0, Backspace: 0, GoBack: 0, BrowserBack: 0, F2: 1, ContextMenu: 1, F3: 2, BrowserSearch: 2 }[e.key];
      if (key === undefined || closed) return;
      e.preventDefault();
      if (!e.repeat) M._kh_key(key);
    });
    // The browser's back button: the page keeps one history entry of its own, so that
    // going back lands here as the back key instead of leaving the game. Browsers skip
    // entries made without a user's touch, so the entry is made (again) at the next one.
    let entry = false;
    const holdEntry = () => {
      if (entry || closed) return;
      entry = true;
      history.pushState({ kelmoor: 'game' }, '');
    };
    for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, holdEntry, true);
    window.addEventListener('popstate', () => {
      if (closed || !entry) return;
      entry = false;
      M._kh_key(0);
    });

    // Hidden or left, or a phone held upright (the turn notice covers the game): the app
    // goes to the background; shown again, or turned back, it comes back. Not once the
    // game has closed here: a closed game saves nothing more.
    const tellActive = () => { if (!closed) M._kh_active(document.visibilityState === 'visible' && !upright.matches ? 1 : 0); };
    document.addEventListener('visibilitychange', () => {
      tellActive();
      if (document.visibilityState === 'visible') holdWakeLock();
    });
    window.addEventListener('pagehide', () => { if (!closed) M._kh_active(0); });
    window.addEventListener('pageshow', (e) => { if (e.persisted) tellActive(); });
    const turned = () => { tellActive(); askLandscape(); };
    if (upright.addEventListener) upright.addEventListener('change', turned);
    else upright.addListener(turned);
    document.addEventListener('fullscreenchange', askLandscape);
    turned();
    window.addEventListener('online', () => M._kh_network_changed());
    window.addEventListener('offline', () => M._kh_network_changed());
    window.addEventListener('resize', fit);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  }

  // The game's requestAnimationFrame loop: the time since the last frame steps it.
  let last = null, shown = false;
  // Milliseconds: the page's times of the first frame shown (the launch frame, or the
  // game's own when there is none), the art and game fetched, the game instantiated and the
  // game's own first frame; how long building the game took (reading the screens' art).
  const timings = { firstFrame: null, launchFrame: null, fetched: null, instantiated: null, gameFrame: null,
                    start: null, build: null, launchDiffers: null };
  // With #kh-check-launch the page keeps the launch frame's pixels and counts the pixels the
  // game's own first frame draws differently (timings().launchDiffers): the tests' check.
  const checkLaunch = location.hash === '#kh-check-launch';
  let launchPixels = null;
  function showLaunch() {
    if (shown || closed || !launch.frame || $('failed').hidden === false) return;
    fit();
    launch.paint(canvas.width, canvas.height);
    draw.frames = 0;  // frames() counts the game's frames, not the page's launch frame
    if (checkLaunch) {
      // A copy, read back later: the stage itself is read back only once.
      launchPixels = document.createElement('canvas');
      launchPixels.width = canvas.width;
      launchPixels.height = canvas.height;
      launchPixels.getContext('2d', { willReadFrequently: true }).drawImage(canvas, 0, 0);
    }
    canvas.classList.add('launched');
    canvas.classList.remove('waiting');
    if (timings.launchFrame === null) timings.launchFrame = timings.firstFrame = performance.now();
  }
  // The window changed size before the game drew: the launch frame is drawn again to fit.
  window.addEventListener('resize', () => { if (timings.launchFrame !== null && !shown) requestAnimationFrame(showLaunch); });
  function frame(ts) {
    if (closed) return;
    fit();
    const elapsed = last === null ? 0 : ts - last;
    last = ts;
    const drew = M._kh_frame(elapsed);
    if (drew < 0) { close(); return; }
    if (drew > 0 && !shown) {
      shown = true;
      timings.gameFrame = performance.now();
      if (timings.firstFrame === null) timings.firstFrame = timings.gameFrame;
      if (launchPixels && launchPixels.width === canvas.width && launchPixels.height === canvas.height) {
        const now = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        const was = launchPixels.getContext('2d', { willReadFrequently: true }).getImageData(0, 0, canvas.width, canvas.height).data;
        let differs = 0;
        for (let i = 0; i < now.length; i += 4)
          if (now[i] !== was[i] || now[i + 1] !== was[i + 1] || now[i + 2] !== was[i + 2]) differs++;
        timings.launchDiffers = differs;
      }
      show(null);
      idle(prepareLevels);
    }
    requestAnimationFrame(frame);
  }

  // ---- start ----
  // The game's lines (its debug log, echoed on stderr) go to the console's debug level:
  // they are the game's own record, not the browser's warnings.
  const startErrors = [];
  const echo = (s) => { console.debug(s); startErrors.push(s); if (startErrors.length > 20) startErrors.shift(); };

  // A new instance of the game on a compiled module: each try after the first compiles the
  // game afresh, so nothing of a spoiled instance (its memory, its optimised code) carries over.
  function createInstance(module) {
    return new Promise((resolve, reject) => {
      window.createKelmoor({
        kh: host,
        instantiateWasm(imports, done) {
          WebAssembly.instantiate(module, imports).then((instance) => done(instance, module), reject);
          return {};
        },
        onAbort: (what) => reject(new WebAssembly.RuntimeError('aborted: ' + what)),
        print: echo,
        printErr: echo,
      }).then(resolve, reject);
    });
  }

  // A start that failed in a way a fresh instance can mend: the engine trapped while the
  // game read its art, or the game reported art it could not read (the same files passed
  // their checks when the site was built).
  class StartFailed extends Error {}
  const MAX_STARTS = 4;
  const startNotes = [];
  let starts = 0;

  // A play-test from the level editor (editor.html shows this page in a frame as
  // index.html?play): the level being edited and the art built from it come from the
  // editor, and the game opens on that level's start page.
  const playTest = (() => {
    if (!new URLSearchParams(location.search).has('play') || window.parent === window) return null;
    try { return window.parent.kelmoorEditor.playTest(); } catch (e) { return null; }
  })();

  // Builds one instance and starts the game on it; returns the module, or throws.
  async function startOnce(module, art, config) {
    const m = await createInstance(module);
    const t0 = performance.now();
    if (playTest) art = art.filter((a) => a.dir !== 'art').concat(playTest.art);
    // The art under /art (each file's CBOR copy; the loader reads it in place of the JSON
    // text named beside it), the level files under /levels, where the game reads them.
    m.FS.mkdir('/art');
    m.FS.mkdir('/levels');
    for (const a of art) {
      if (a.dir === 'art' && a.name.endsWith('.cbor')) m.FS.writeFile('/art/' + a.name.replace(/\.cbor$/, '.json'), '');
      m.FS.writeFile('/' + a.dir + '/' + a.name, a.bytes);
    }
    m.FS.mkdir('/config');
    m.FS.writeFile('/config/kelmoor.json', config);
    fit();
    const t1 = performance.now();
    let levelFile = '';
    if (playTest) {
      levelFile = '/edited/level.json';
      m.FS.mkdir('/edited');
      m.FS.writeFile(levelFile, playTest.level);
    }
    const rc = withString(m, '/art', (a) => withString(m, '/config/kelmoor.json', (c) => levelFile
      ? withString(m, levelFile, (l) => m._kh_start_level(a, c, l, canvas.width, canvas.height))
      : m._kh_start(a, c, canvas.width, canvas.height)));
    timings.start = performance.now() - t0;
    timings.build = performance.now() - t1;
    if (rc !== 0) throw new StartFailed(startErrors[startErrors.length - 1] || 'the art could not be read');
    return m;
  }

  async function startGame(compiled, wasmUrl, art, config) {
    for (;;) {
      starts++;
      startErrors.length = 0;
      try {
        const module = starts === 1 ? compiled : await compileCounted(wasmUrl, 0);
        return await startOnce(module, art, config);
      } catch (e) {
        const mendable = e instanceof StartFailed || e instanceof WebAssembly.RuntimeError;
        const note = 'kelmoor: start ' + starts + ' failed (' + String(e.message).split('\n')[0] + ')';
        if (!mendable || starts >= MAX_STARTS) {
          startNotes.push(note + '; giving up');
          for (const n of startNotes) console.debug(n);
          throw e;
        }
        startNotes.push(note + '; starting again on a fresh instance');
        console.debug(startNotes[startNotes.length - 1]);
      }
    }
  }

  function withString(m, s, fn) {
    const n = m.lengthBytesUTF8(s) + 1, p = m._malloc(n);
    m.stringToUTF8(s, p, n);
    try { return fn(p); } finally { m._free(p); }
  }

  // Reads the levels' art ahead of need, one file per idle moment once the game shows, so
  // that opening a level finds it read.
  const idle = window.requestIdleCallback ? (fn) => requestIdleCallback(fn, { timeout: 500 })
                                          : (fn) => setTimeout(fn, 50);
  function prepareLevels() {
    if (closed || !M) return;
    if (M._kh_prepare()) idle(prepareLevels);
  }

  const fontsReady = document.fonts ? Promise.all([document.fonts.load('400 16px KelmoorSans'),
                                                   document.fonts.load('700 16px KelmoorSans')]).catch(() => {})
                                    : Promise.resolve();
  // The launch frame, in the first animation frame that has its letters' font (the font is
  // in the page; it takes a moment to be read), whether or not this tab gets to play (the
  // other tab's notice covers it then); the game starts after the browser has shown it (a
  // task after the frame's own), as starting holds the page a while.
  const fontsHere = () => !document.fonts || (document.fonts.check('400 16px KelmoorSans') &&
                                              document.fonts.check('700 16px KelmoorSans'));
  let fontsSettled = false;
  fontsReady.then(() => { fontsSettled = true; });
  const launched = new Promise((done) => {
    const attempt = () => {
      if (!fontsHere() && !fontsSettled) { requestAnimationFrame(attempt); return; }
      showLaunch();
      setTimeout(done, 0);
    };
    requestAnimationFrame(attempt);
    // A page opened in the background gets no frames: it loads the game all the same.
    setTimeout(done, document.visibilityState === 'hidden' ? 0 : 1000);
  });
  async function start() {
    progress(0, 'Loading the game…');
    // Then everything the game needs, at once: nothing is fetched before the first frame
    // (the page holds all it needs), so that frame waits on no download and the network is
    // the game's alone. The game compiles as it arrives; assets.json says how the art pack
    // is cut.
    const assetsRead = launched.then(() => fetch(files.assets)).then((r) => r.json());
    const wasmSize = assetsRead.then((assets) => {
      loaded.total = Math.max(1, assets.wasm.size + assets.art.size);
      return assets.wasm.size;
    });
    wasmSize.catch(() => {});
    const compiled = launched.then(() => compileCounted(files.wasm, wasmSize));
    compiled.catch(() => {});
    const [, assets, module, art, config] = await Promise.all([
      launched,
      assetsRead,
      compiled,
      Promise.all([assetsRead, launched.then(() => fetchCounted(files.art))]).then(([assets, pack]) => assets.art.parts.map((p) => ({
        name: p.name, dir: p.dir || 'art', bytes: pack.subarray(p.offset, p.offset + p.length) }))),
      launched.then(() => fetch(files.config)).then((r) => (r.ok ? r.text() : '{}')).catch(() => '{}'),
      launched.then(() => loadScript(files.glue)),
      fontsReady,
    ]);
    audio.files = assets.sounds;
    keepOffline(assets);
    progress(0, 'Opening the hollows…');
    timings.fetched = performance.now();
    M = await startGame(module, files.wasm, art, config);
    timings.instantiated = performance.now();
    for (const n of startNotes) withString(M, n, (p) => M._kh_log(p));
    listen();
    // What tests and curious players can ask the running game.
    const logLines = [];
    window.kelmoor = {
      // One state line; its log holds the lines written since the previous dump.
      dump() {
        const d = JSON.parse(M.UTF8ToString(M._kh_dump()));
        logLines.push(...d.log);
        return d;
      },
      // Every log line so far.
      log() { this.dump(); return logLines.slice(); },
      bounds: (path) => withString(M, path, (p) => JSON.parse(M.UTF8ToString(M._kh_bounds(p)))),
      // True when the object shows, false when hidden, null when there is none.
      shown: (path) => withString(M, path, (p) => ({ 1: true, 0: false })[M._kh_shown(p)] ?? null),
      drawTimes(n) {
        const t0 = performance.now();
        for (let i = 0; i < n; i++) M._kh_draw();
        return (performance.now() - t0) / n;
      },
      frames: () => draw.frames,
      // Runs the game's clock on by ms now, in steps of at most 100 ms (as a slow device's
      // frames would), drawing as it goes: tests pass the game's own intro with it.
      fastForward(ms) {
        for (let left = ms; left > 0 && !closed; left -= 100) if (M._kh_frame(Math.min(100, left)) < 0) close();
      },
      // How many times the game was started on this page load (1 when the first start held).
      starts: () => starts,
      // The sound format this browser plays, the one the offline copy keeps.
      soundFormat: () => audio.format(),
      timings: () => ({ ...timings }),
    };
    requestAnimationFrame(frame);
  }
  const run = () => start().catch((e) => {
    console.error(e);
    fail(navigator.onLine ? 'The game could not be loaded: ' + e.message
                          : 'The game could not be loaded: this device is offline. Connect to the network and reload the page.');
  });
  // One tab plays at a time (kelmoor-tabs.js): another tab taking the game makes this one
  // save, as when hidden, and close.
  const standDown = () => { if (M && !closed) M._kh_active(0); close(); };
  // A play-test keeps its run under a store of its own, so it needs no tab's leave.
  if (window.kelmoorTabs && !playTest) window.kelmoorTabs.own(run, standDown);
  else run();
})();
