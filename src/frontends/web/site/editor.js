// The level editor (editor.html). It holds one level file as a JSON value; every edit
// replaces it (the text before the edit goes on the undo list), then the game's own check
// runs on it at once (kelmoor-editor.wasm: the level loader and the solver) and the panel
// shows the result, and the art builder in the same module makes the level's art again so
// the room is drawn by the game's painter as the player will see it. Play shows the game
// itself (index.html?play in a frame) on the edited level; Save writes the file in the one
// layout of the level files (level-format.js).
//
// Sections: the module; the level and its history; names of items, flags and spots;
// renumbering; the lists; the room and its boxes; the form; the check; play; open and
// save; keys; start.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const { format } = window.kelmoorLevelFormat;

  // ---- the module ----
  let M = null;
  function withString(s, fn) {
    const n = M.lengthBytesUTF8(s) + 1, p = M._malloc(n);
    M.stringToUTF8(s, p, n);
    try { return fn(p); } finally { M._free(p); }
  }
  const call = (fn, ...texts) => {
    const go = (ptrs) => JSON.parse(M.UTF8ToString(fn(...ptrs)));
    const nest = (i, ptrs) => (i === texts.length ? go(ptrs) : withString(texts[i], (p) => nest(i + 1, ptrs.concat([p]))));
    return nest(0, []);
  };
  const canvas = $('room');
  const draw = window.kelmoorCanvas(canvas);

  // ---- the level and its history ----
  let level = null;          // the level file as a JSON value
  let text = '';             // its text as saved
  let fileName = 'level.json';
  let fileHandle = null;     // where Save writes, when the browser gives file handles
  let undoList = [], redoList = [];
  let scene = 1;             // the room shown
  let sel = null;            // {what: 'spot'|'item'|'window', n}
  let declarations = null;   // the kinds' keys (editor-kinds.json)
  let catalogues = {};       // the kits' names by what they hold
  let lastCheck = null;
  const timings = { check: [], build: [] };

  function setLevel(next, { keepHistory = false } = {}) {
    level = next;
    if (!keepHistory) { undoList = []; redoList = []; }
    if (scene > level.scenes.length) scene = level.scenes.length;
    if (scene < 1) scene = 1;
    refresh();
  }

  // Every edit goes through here: `fn` changes a copy of the level (or returns a new one).
  function edit(fn, keepSel) {
    const before = format(level);
    const copy = JSON.parse(before);
    const out = fn(copy);
    const after = format(out || copy);
    if (after === before) return;
    undoList.push(before);
    redoList = [];
    level = JSON.parse(after);
    if (!keepSel && sel && !selected()) sel = null;
    refresh();
  }
  function undo() {
    if (!undoList.length) return;
    redoList.push(format(level));
    level = JSON.parse(undoList.pop());
    if (sel && !selected()) sel = null;
    refresh();
  }
  function redo() {
    if (!redoList.length) return;
    undoList.push(format(level));
    level = JSON.parse(redoList.pop());
    if (sel && !selected()) sel = null;
    refresh();
  }

  const spotsOf = (s) => (level.scenes[s - 1] && level.scenes[s - 1].spots) || [];
  function selected() {
    if (!sel) return null;
    if (sel.what === 'spot') return spotsOf(sel.scene)[sel.n - 1] || null;
    if (sel.what === 'item') return level.items[sel.n - 1] || null;
    if (sel.what === 'window') return (level.windows || [])[sel.n - 1] || null;
    return null;
  }

  // ---- names of items, flags and spots ----
  const itemName = (k) => (level.items[k - 1] ? level.items[k - 1].name : 'item ' + k + ' (none)');
  const spotName = (s, n) => {
    const spot = spotsOf(s)[n - 1];
    const note = spot && spot.note ? spot.note.split(':')[0] : spot ? spot.kind : '?';
    return 'Z_' + n + '_CLIP' + s + ' ' + note;
  };
  function keysOf(kind) {
    const d = declarations && declarations.kinds[kind];
    return d ? d.keys : [];
  }
  // A flag's name: what sets it (the spot and its key), or what reads it.
  function flagNames() {
    const names = {};
    const note = (f, what) => { if (f > 0 && !names[f]) names[f] = what; };
    level.scenes.forEach((sc, si) => (sc.spots || []).forEach((sp, ni) => {
      for (const k of keysOf(sp.kind)) if (k.role === 'flag' && k.name !== 'precondition' && k.name !== 'trigger' && typeof sp[k.name] === 'number') note(sp[k.name], spotName(si + 1, ni + 1) + ': ' + k.name);
    }));
    (level.windows || []).forEach((w, i) => note(w.flag, 'window ' + (i + 1) + ' (' + itemName(w.item) + '): opened'));
    if (level.door) { note(level.door.ready, 'the door: ready'); note(level.door.passed, 'the door: passed'); }
    for (const sc of level.scripts || []) for (const [k, v] of Object.entries(sc)) if (typeof v === 'number' && !['scene', 'spot', 'item', 'switchSpot'].includes(k)) note(v, sc.script + ': ' + k);
    return names;
  }
  const flagCount = () => (level.flags || 0) + (level.lateFlags || 0);

  // ---- renumbering ----
  // Item k moved to `map[k]` (0: removed): every key that names an item follows it.
  function renumberItems(lv, map) {
    const m = (k) => (typeof k === 'number' && k > 0 ? (map[k] === undefined ? k : map[k]) : k);
    const conds = (list) => (list || []).forEach((c) => { if ('item' in c) c.item = m(c.item); });
    for (const sc of lv.scenes) for (const sp of sc.spots || []) {
      for (const k of keysOf(sp.kind)) {
        if (!(k.name in sp)) continue;
        if (k.role === 'item') sp[k.name] = m(sp[k.name]);
        if (k.role === 'items') sp[k.name] = Array.isArray(sp[k.name]) ? sp[k.name].map(m) : m(sp[k.name]);
      }
      conds(sp.completion);
    }
    for (const w of lv.windows || []) {
      w.item = m(w.item);
      if ('contains' in w) w.contains = m(w.contains);
      for (const r of w.removal || []) if ('taken' in r) r.taken = m(r.taken);
    }
    if (lv.changedLook) lv.changedLook.item = m(lv.changedLook.item);
    for (const sc of lv.scripts || []) if ('item' in sc) sc.item = m(sc.item);
  }
  // Spots renamed: `map` takes "s:n" to [s2, n2] (or null: removed); the names Z_<n>_CLIP<s>
  // in every text of the file follow, and so do the scene and spot numbers that name one.
  function renumberSpots(lv, map) {
    const to = (s, n) => map[s + ':' + n];
    const walk = (v) => {
      if (typeof v === 'string') {
        return v.replace(/Z_(\d+)_CLIP(\d+)/g, (all, n, s) => { const t = to(+s, +n); return t ? 'Z_' + t[1] + '_CLIP' + t[0] : all; });
      }
      if (Array.isArray(v)) return v.map(walk);
      if (v && typeof v === 'object') { for (const k of Object.keys(v)) v[k] = walk(v[k]); }
      return v;
    };
    walk(lv);
    const fix = (o, sk, nk) => { if (!o) return; const t = to(o[sk], o[nk]); if (t) { o[sk] = t[0]; o[nk] = t[1]; } };
    fix(lv.gated, 'scene', 'spot');
    for (const sc of lv.scripts || []) { fix(sc, 'scene', 'spot'); fix(sc, 'scene', 'switchSpot'); }
  }
  // The map for a room's spots after moving or removing: `order` lists the old numbers.
  function spotMap(s, order, newScene = s) {
    const map = {};
    order.forEach((old, i) => { map[s + ':' + old] = [newScene, i + 1]; });
    return map;
  }

  // ---- the lists ----
  function list(el, entries, isOn, onPick) {
    el.textContent = '';
    entries.forEach((t, i) => {
      const li = document.createElement('li');
      li.textContent = t;
      li.title = t;
      li.dataset.n = String(i + 1);
      if (isOn(i + 1)) li.className = 'on';
      li.addEventListener('click', () => onPick(i + 1));
      el.appendChild(li);
    });
  }
  function renderLists() {
    list($('rooms'), level.scenes.map((sc, i) => (i + 1) + '. ' + (sc.note || 'room ' + (i + 1))), (n) => n === scene,
         (n) => { scene = n; if (sel && sel.what === 'spot') sel = null; refresh(false); });
    list($('spots'), spotsOf(scene).map((sp, i) => spotName(scene, i + 1)),
         (n) => sel && sel.what === 'spot' && sel.scene === scene && sel.n === n, (n) => select({ what: 'spot', scene, n }));
    list($('items'), level.items.map((it, i) => (i + 1) + '. ' + it.name), (n) => sel && sel.what === 'item' && sel.n === n,
         (n) => select({ what: 'item', n }));
    list($('windows'), (level.windows || []).map((w, i) => (i + 1) + '. ' + (w.note || w.kind + ' ' + itemName(w.item))),
         (n) => sel && sel.what === 'window' && sel.n === n, (n) => select({ what: 'window', n }));
    $('undo').disabled = !undoList.length;
    $('redo').disabled = !redoList.length;
    $('file-name').textContent = fileName + (format(level) === text ? '' : ' (edited)');
  }
  function select(s) {
    sel = s;
    if (s && s.what === 'spot') scene = s.scene;
    refresh(false);
  }

  function act(name) {
    const s = scene;
    const spotSel = sel && sel.what === 'spot' ? sel.n : 0;
    const acts = {
      'add-room': () => edit((lv) => { lv.scenes.push({ note: 'a new room', spots: [{ kind: 'look', sets: 1, completion: [], art: { place: [300, 200, 120, 100] } }] }); scene = lv.scenes.length; }),
      'del-room': () => level.scenes.length > 1 && edit((lv) => {
        const map = {};
        lv.scenes.forEach((sc, i) => (sc.spots || []).forEach((sp, j) => {
          map[(i + 1) + ':' + (j + 1)] = i + 1 === s ? null : [i + 1 > s ? i : i + 1, j + 1];
        }));
        renumberSpots(lv, map);
        lv.scenes.splice(s - 1, 1);
        if (lv.door && lv.door.scene > s) lv.door.scene--;
        scene = Math.max(1, s - 1);
        sel = null;
      }),
      'room-up': () => s > 1 && swapRooms(s - 1, s),
      'room-down': () => s < level.scenes.length && swapRooms(s, s + 1),
      'add-spot': () => edit((lv) => {
        lv.scenes[s - 1].spots.push({ kind: 'look', sets: 1, completion: [], note: 'a new spot', art: { place: [360, 200, 100, 100] } });
        sel = { what: 'spot', scene: s, n: lv.scenes[s - 1].spots.length };
      }, true),
      'del-spot': () => spotSel && edit((lv) => {
        const n = lv.scenes[s - 1].spots.length;
        const order = [];
        for (let i = 1; i <= n; i++) if (i !== spotSel) order.push(i);
        const map = spotMap(s, order);
        map[s + ':' + spotSel] = null;
        renumberSpots(lv, map);
        lv.scenes[s - 1].spots.splice(spotSel - 1, 1);
        sel = null;
      }),
      'spot-up': () => spotSel > 1 && moveSpot(spotSel, spotSel - 1),
      'spot-down': () => spotSel && spotSel < spotsOf(s).length && moveSpot(spotSel, spotSel + 1),
      'add-item': () => edit((lv) => { lv.items.push({ name: 'a new item', art: { icon: 'key', tint: 'brass' } }); sel = { what: 'item', n: lv.items.length }; }, true),
      'del-item': () => sel && sel.what === 'item' && edit((lv) => {
        const map = {};
        for (let k = 1; k <= lv.items.length; k++) map[k] = k < sel.n ? k : k === sel.n ? 0 : k - 1;
        renumberItems(lv, map);
        lv.items.splice(sel.n - 1, 1);
        sel = null;
      }),
      'item-up': () => sel && sel.what === 'item' && sel.n > 1 && moveItem(sel.n, sel.n - 1),
      'item-down': () => sel && sel.what === 'item' && sel.n < level.items.length && moveItem(sel.n, sel.n + 1),
      'add-window': () => edit((lv) => { (lv.windows = lv.windows || []).push({ kind: 'still', item: 1, flag: 1, art: {} }); sel = { what: 'window', n: lv.windows.length }; }, true),
      'del-window': () => sel && sel.what === 'window' && edit((lv) => { lv.windows.splice(sel.n - 1, 1); sel = null; }),
      'window-up': () => sel && sel.what === 'window' && sel.n > 1 && moveWindow(sel.n, sel.n - 1),
      'window-down': () => sel && sel.what === 'window' && sel.n < level.windows.length && moveWindow(sel.n, sel.n + 1),
    };
    if (acts[name]) acts[name]();
  }
  function swapRooms(a, b) {
    edit((lv) => {
      const map = {};
      lv.scenes.forEach((sc, i) => (sc.spots || []).forEach((sp, j) => {
        const t = i + 1 === a ? b : i + 1 === b ? a : i + 1;
        map[(i + 1) + ':' + (j + 1)] = [t, j + 1];
      }));
      renumberSpots(lv, map);
      [lv.scenes[a - 1], lv.scenes[b - 1]] = [lv.scenes[b - 1], lv.scenes[a - 1]];
      if (lv.door) lv.door.scene = lv.door.scene === a ? b : lv.door.scene === b ? a : lv.door.scene;
      if (lv.gated) lv.gated.scene = lv.gated.scene === a ? b : lv.gated.scene === b ? a : lv.gated.scene;
      scene = scene === a ? b : a;
      sel = null;
    });
  }
  function moveSpot(from, to) {
    edit((lv) => {
      const spots = lv.scenes[scene - 1].spots;
      const order = spots.map((x, i) => i + 1);
      [order[from - 1], order[to - 1]] = [order[to - 1], order[from - 1]];
      renumberSpots(lv, spotMap(scene, order));
      [spots[from - 1], spots[to - 1]] = [spots[to - 1], spots[from - 1]];
      sel = { what: 'spot', scene, n: to };
    }, true);
  }
  function moveItem(from, to) {
    edit((lv) => {
      renumberItems(lv, { [from]: to, [to]: from });
      [lv.items[from - 1], lv.items[to - 1]] = [lv.items[to - 1], lv.items[from - 1]];
      sel = { what: 'item', n: to };
    }, true);
  }
  function moveWindow(from, to) {
    edit((lv) => {
      [lv.windows[from - 1], lv.windows[to - 1]] = [lv.windows[to - 1], lv.windows[from - 1]];
      sel = { what: 'window', n: to };
    }, true);
  }

  // ---- the room and its boxes ----
  // The art is made again after the check has shown, and the room redrawn from it.
  let artDue = false, builtFor = null;
  function buildSoon() {
    if (artDue) return;
    artDue = true;
    setTimeout(() => {
      artDue = false;
      const t = format(level);
      if (t !== builtFor) {
        const t0 = performance.now();
        const r = call(M._ked_build, t);
        timings.build.push(performance.now() - t0);
        builtFor = t;
        $('art-error').hidden = !r.error;
        $('art-error').textContent = r.error ? 'The art builder cannot draw this level: ' + r.error : '';
      }
      paintRoom();
    }, 0);
  }
  function paintRoom() {
    const r = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    M._ked_draw(scene, w, h);
  }

  // The boxes over the room: each spot's place (with its corners) and, for the selected
  // spot, its tap box; in stage units (800 by 480) scaled to the overlay.
  const overlay = $('overlay');
  function scale() {
    const r = overlay.getBoundingClientRect();
    return { x: r.width / 800, y: r.height / 480, r };
  }
  function placeOf(s, n) {
    const sp = spotsOf(s)[n - 1];
    if (sp && sp.art && Array.isArray(sp.art.place) && sp.art.place.length === 4) return { box: sp.art.place, own: true };
    const b = M ? JSON.parse(withString('Clip' + s + '.m' + n, (p) => M.UTF8ToString(M._ked_bounds(p)))) : null;
    return b ? { box: [b[0], b[1], b[2] - b[0], b[3] - b[1]], own: false } : null;
  }
  function renderBoxes() {
    overlay.textContent = '';
    const k = scale();
    const problemSpots = new Set((lastCheck ? lastCheck.problems : []).filter((p) => p.scene === scene).map((p) => p.spot));
    spotsOf(scene).forEach((sp, i) => {
      const n = i + 1;
      const p = placeOf(scene, n);
      if (!p) return;
      const [x, y, w, h] = p.box;
      const on = sel && sel.what === 'spot' && sel.scene === scene && sel.n === n;
      const el = document.createElement('div');
      el.className = 'box' + (on ? ' on' : '') + (problemSpots.has(n) ? ' problem' : '');
      el.dataset.spot = String(n);
      Object.assign(el.style, { left: x * k.x + 'px', top: y * k.y + 'px', width: w * k.x + 'px', height: h * k.y + 'px' });
      const label = document.createElement('span');
      label.className = 'label';
      label.textContent = spotName(scene, n);
      el.appendChild(label);
      if (p.own) {
        for (const c of ['tl', 'tr', 'bl', 'br']) {
          const h2 = document.createElement('div');
          h2.className = 'corner ' + c;
          h2.dataset.corner = c;
          el.appendChild(h2);
        }
        drag(el, n, 'place');
        const hit = sp.art.hit;
        if (on && Array.isArray(hit) && hit.length === 4) {
          const hb = document.createElement('div');
          hb.className = 'box hitbox on';
          hb.dataset.hit = String(n);
          Object.assign(hb.style, { left: hit[0] * k.x + 'px', top: hit[1] * k.y + 'px', width: hit[2] * k.x + 'px', height: hit[3] * k.y + 'px' });
          for (const c of ['tl', 'tr', 'bl', 'br']) {
            const h2 = document.createElement('div');
            h2.className = 'corner ' + c;
            h2.dataset.corner = c;
            hb.appendChild(h2);
          }
          drag(hb, n, 'hit');
          el.appendChild(hb);
        }
      } else {
        el.addEventListener('pointerdown', (e) => { e.stopPropagation(); select({ what: 'spot', scene, n }); });
      }
      overlay.appendChild(el);
    });
  }
  // Dragging a box moves it; dragging a corner sizes it. The edit is made on release.
  function drag(el, n, key) {
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.stopPropagation();
      e.preventDefault();
      const wasOn = sel && sel.what === 'spot' && sel.scene === scene && sel.n === n;
      if (!wasOn) { select({ what: 'spot', scene, n }); return; }
      const corner = e.target.dataset.corner || '';
      const start = spotsOf(scene)[n - 1].art[key].slice();
      const k = scale();
      const x0 = e.clientX, y0 = e.clientY;
      let now = start.slice();
      const move = (ev) => {
        const dx = Math.round((ev.clientX - x0) / k.x), dy = Math.round((ev.clientY - y0) / k.y);
        let [x, y, w, h] = start;
        if (!corner) { x += dx; y += dy; }
        if (corner.includes('l')) { x += dx; w -= dx; }
        if (corner.includes('r')) w += dx;
        if (corner.includes('t')) { y += dy; h -= dy; }
        if (corner.includes('b')) h += dy;
        now = [x, y, Math.max(4, w), Math.max(4, h)];
        Object.assign(el.style, { left: now[0] * k.x + 'px', top: now[1] * k.y + 'px', width: now[2] * k.x + 'px', height: now[3] * k.y + 'px' });
      };
      const up = () => {
        window.removeEventListener('pointermove', move);
        window.removeEventListener('pointerup', up);
        const s = scene;
        edit((lv) => { lv.scenes[s - 1].spots[n - 1].art[key] = now; }, true);
      };
      window.addEventListener('pointermove', move);
      window.addEventListener('pointerup', up);
    });
  }
  overlay.addEventListener('pointerdown', () => { if (sel) select(null); });

  // ---- the form ----
  const form = $('form');
  function field(label, input, meaning) {
    const l = document.createElement('label');
    l.textContent = label;
    if (input.id) l.htmlFor = input.id;
    form.appendChild(l);
    form.appendChild(input);
    if (meaning) {
      const m = document.createElement('div');
      m.className = 'meaning';
      m.textContent = meaning;
      form.appendChild(document.createElement('span'));
      form.appendChild(m);
    }
  }
  function head(t) {
    const h = document.createElement('div');
    h.className = 'head';
    h.textContent = t;
    form.appendChild(h);
  }
  function options(sel2, entries, value) {
    for (const [v, t] of entries) {
      const o = document.createElement('option');
      o.value = String(v);
      o.textContent = t;
      if (String(v) === String(value)) o.selected = true;
      sel2.appendChild(o);
    }
    return sel2;
  }
  function itemChoices(noneAllowed) {
    const out = noneAllowed ? [[0, 'none']] : [];
    level.items.forEach((it, i) => out.push([i + 1, it.name]));
    return out;
  }
  function flagChoices(noneAllowed) {
    const names = flagNames();
    const out = noneAllowed ? [[0, 'none']] : [];
    for (let f = 1; f <= flagCount(); f++) out.push([f, names[f] ? names[f] + ' (flag ' + f + ')' : 'flag ' + f + ', set by nothing yet']);
    return out;
  }
  // One input for a key of the selected thing; `set` makes the edit.
  function input(key, value, set) {
    const id = 'f-' + key.name;
    const pick = (choices) => {
      const s = options(document.createElement('select'), choices, value === undefined ? '' : value);
      if (value === undefined) options(s, [['', '(not set)']], '');
      s.id = id;
      s.addEventListener('change', () => set(s.value === '' ? undefined : Number(s.value)));
      return s;
    };
    const noneOk = key.min === 0 || !key.required;
    if (key.role === 'item' && (value === undefined || typeof value === 'number')) return pick(itemChoices(noneOk));
    if (key.role === 'flag' && (value === undefined || typeof value === 'number')) return pick(flagChoices(noneOk));
    if (key.role === 'items') {
      const box = document.createElement('div');
      box.className = 'many';
      box.id = id;
      const list2 = value === undefined ? [] : Array.isArray(value) ? value : value ? [value] : [];
      list2.forEach((k, i) => {
        const s = options(document.createElement('select'), itemChoices(false), k);
        s.addEventListener('change', () => { const nl = list2.slice(); nl[i] = Number(s.value); set(Array.isArray(value) ? nl : nl[0]); });
        const x = document.createElement('button');
        x.type = 'button';
        x.textContent = '×';
        x.title = 'Take this item out';
        x.addEventListener('click', () => { const nl = list2.filter((_, j) => j !== i); set(Array.isArray(value) ? nl : nl.length ? nl[0] : 0); });
        box.append(s, x);
      });
      const add = document.createElement('button');
      add.type = 'button';
      add.textContent = '+ item';
      add.addEventListener('click', () => set(Array.isArray(value) || list2.length ? list2.concat([1]) : 1));
      box.appendChild(add);
      return box;
    }
    if (key.choices) return (() => {
      const s = options(document.createElement('select'), key.choices.map((c) => [c, c]), value);
      if (value === undefined) options(s, [['', '(not set)']], '');
      s.id = id;
      s.addEventListener('change', () => set(s.value === '' ? undefined : s.value));
      return s;
    })();
    const el = document.createElement('input');
    el.id = id;
    if (key.type === 'boolean') {
      el.type = 'checkbox';
      el.checked = !!value;
      el.addEventListener('change', () => set(el.checked));
    } else if ((key.type === 'integer' || key.type === 'number') && (value === undefined || typeof value === 'number')) {
      el.type = 'number';
      if (key.min !== undefined) el.min = String(key.min);
      if (key.max !== undefined) el.max = String(key.max);
      el.step = key.type === 'integer' ? '1' : 'any';
      el.value = value === undefined ? '' : String(value);
      el.addEventListener('change', () => {
        const v = el.value === '' ? undefined : Number(el.value);
        if (v !== undefined && (!Number.isFinite(v) || (key.min !== undefined && v < key.min) || (key.max !== undefined && v > key.max) ||
                                (key.type === 'integer' && !Number.isInteger(v)))) { el.classList.add('invalid'); return; }
        set(v);
      });
    } else if (key.type === 'string') {
      el.className = 'wide';
      el.value = value === undefined ? '' : value;
      el.addEventListener('change', () => set(el.value === '' && !key.required ? undefined : el.value));
    } else {
      // Lists and objects: written as JSON, refused until they read.
      el.className = 'wide';
      el.value = value === undefined ? '' : JSON.stringify(value);
      el.addEventListener('change', () => {
        if (el.value.trim() === '') { set(undefined); return; }
        try { set(JSON.parse(el.value)); } catch (e) { el.classList.add('invalid'); }
      });
    }
    return el;
  }
  // The condition list of a spot ("completion"): each an item taken or a flag set, by name.
  function conditions(list2, set) {
    const box = document.createElement('div');
    box.className = 'many';
    box.id = 'f-completion';
    (list2 || []).forEach((c, i) => {
      const isItem = 'item' in c;
      const s = options(document.createElement('select'), isItem ? itemChoices(false).map(([v, t]) => [v, 'taken: ' + t])
                                                               : flagChoices(false).map(([v, t]) => [v, 'set: ' + t]), isItem ? c.item : c.flag);
      s.addEventListener('change', () => { const nl = JSON.parse(JSON.stringify(list2)); nl[i] = isItem ? { item: Number(s.value) } : { flag: Number(s.value) }; set(nl); });
      const x = document.createElement('button');
      x.type = 'button';
      x.textContent = '×';
      x.addEventListener('click', () => set(list2.filter((_, j) => j !== i)));
      box.append(s, x);
    });
    for (const [what, make] of [['+ item taken', () => ({ item: 1 })], ['+ flag set', () => ({ flag: 1 })]]) {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = what;
      b.addEventListener('click', () => set((list2 || []).concat([make()])));
      box.appendChild(b);
    }
    return box;
  }
  // The choices of an art key from the kit's catalogues ("prop of the study" for "prop").
  function artChoices(key) {
    const kit = level.art && level.art.kit;
    const want = { prop: 'prop of the ' + kit, build: 'spot of the ' + kit, extras: 'room extra of the ' + kit,
                   draw: 'inspect window of the ' + kit, icon: 'icon', tint: 'tint' }[key];
    if (!want) return null;
    const names = catalogues[want];
    return names && names.length ? names : null;
  }
  // The "art" object: its place and tap boxes as numbers, names from the kit, the rest as JSON.
  function artForm(art, set) {
    head('Art (how it looks)');
    for (const k of Object.keys(art)) {
      const v = art[k];
      const choices = typeof v === 'string' ? artChoices(k) : null;
      let el;
      if (choices) {
        el = options(document.createElement('select'), (choices.includes(v) ? choices : [v].concat(choices)).map((c) => [c, c]), v);
        el.addEventListener('change', () => set(Object.assign({}, art, { [k]: el.value })));
      } else {
        el = input({ name: 'art-' + k, type: typeof v === 'string' ? 'string' : 'value' }, v, (nv) => {
          const na = Object.assign({}, art);
          if (nv === undefined) delete na[k]; else na[k] = nv;
          set(na);
        });
      }
      const row = document.createElement('div');
      row.className = 'many';
      row.appendChild(el);
      const x = document.createElement('button');
      x.type = 'button';
      x.textContent = '×';
      x.title = 'Remove "' + k + '" from the art';
      x.dataset.removeArt = k;
      x.addEventListener('click', () => { const na = Object.assign({}, art); delete na[k]; set(na); });
      row.appendChild(x);
      field('art.' + k, row);
    }
  }
  function renderForm() {
    form.textContent = '';
    const thing = selected();
    if (!thing) {
      head('Select a spot in the room or a list to edit it');
      return;
    }
    const setKey = (path, k) => (v) => edit((lv) => {
      const o = path(lv);
      if (v === undefined) delete o[k]; else o[k] = v;
    }, true);
    if (sel.what === 'spot') {
      const path = (lv) => lv.scenes[sel.scene - 1].spots[sel.n - 1];
      head(spotName(sel.scene, sel.n));
      const kinds = declarations ? Object.keys(declarations.kinds) : [thing.kind];
      const ks = options(document.createElement('select'), kinds.map((k) => [k, k]), thing.kind);
      ks.id = 'f-kind';
      ks.addEventListener('change', () => setKey(path, 'kind')(ks.value));
      field('kind', ks, 'what the player does here; the keys below are the kind\'s own');
      const declared = keysOf(thing.kind);
      for (const key of declared) {
        field(key.name + (key.required ? ' *' : ''), input(key, thing[key.name], setKey(path, key.name)),
              [key.meaning, key.min !== undefined ? 'at least ' + key.min : '', key.max !== undefined ? 'at most ' + key.max : '',
               key.role ? 'picks ' + (key.role === 'items' ? 'items' : 'a ' + key.role) + ' by name' : key.type].filter(Boolean).join('; '));
      }
      field('completion', conditions(thing.completion, setKey(path, 'completion')), 'what closes the spot for good: all must hold');
      const note = input({ name: 'note', type: 'string' }, thing.note, setKey(path, 'note'));
      field('note', note, 'free text for whoever edits the file');
      // Keys the kind does not declare stay editable as they are.
      const known = new Set(['kind', 'completion', 'note', 'art'].concat(declared.map((k) => k.name)));
      for (const k of Object.keys(thing)) if (!known.has(k)) field(k, input({ name: k, type: 'value' }, thing[k], setKey(path, k)), 'not a key of this kind');
      artForm(thing.art || {}, setKey(path, 'art'));
    } else if (sel.what === 'item') {
      const path = (lv) => lv.items[sel.n - 1];
      head('Item ' + sel.n);
      field('name', input({ name: 'name', type: 'string', required: true }, thing.name, setKey(path, 'name')));
      artForm(thing.art || {}, setKey(path, 'art'));
    } else if (sel.what === 'window') {
      const path = (lv) => lv.windows[sel.n - 1];
      head('Inspect window ' + sel.n);
      const ks = options(document.createElement('select'), [['openable', 'openable'], ['still', 'still']], thing.kind);
      ks.addEventListener('change', () => setKey(path, 'kind')(ks.value));
      field('kind', ks);
      field('item', input({ name: 'item', role: 'item', required: true }, thing.item, setKey(path, 'item')), 'the item examined in it');
      field('flag', input({ name: 'flag', role: 'flag', required: true }, thing.flag, setKey(path, 'flag')), 'set once it is opened');
      field('contains', input({ name: 'contains', role: 'item', min: 0 }, thing.contains, setKey(path, 'contains')), 'the item inside, if any');
      field('note', input({ name: 'note', type: 'string' }, thing.note, setKey(path, 'note')));
      artForm(thing.art || {}, setKey(path, 'art'));
    }
  }

  // ---- the check ----
  function runCheck() {
    const t0 = performance.now();
    const r = call(M._ked_check, format(level));
    const ms = performance.now() - t0;
    timings.check.push(ms);
    r.pageMs = ms;
    lastCheck = r;
    const st = $('check-state');
    st.className = r.ok ? 'ok' : 'fail';
    st.textContent = r.ok ? 'The level can be finished from every state (' + r.states + ' states).'
                          : r.problems.length + (r.problems.length === 1 ? ' problem' : ' problems');
    $('check-ms').textContent = ms.toFixed(1) + ' ms';
    const problems = $('problems');
    problems.textContent = '';
    for (const p of r.problems) {
      const li = document.createElement('li');
      li.textContent = p.text;
      if (p.scene && p.spot) {
        li.title = 'Select ' + 'Z_' + p.spot + '_CLIP' + p.scene;
        li.dataset.scene = String(p.scene);
        li.dataset.spot = String(p.spot);
        li.addEventListener('click', () => select({ what: 'spot', scene: p.scene, n: p.spot }));
      }
      problems.appendChild(li);
    }
    const proven = $('proven');
    proven.textContent = '';
    for (const p of r.proven) {
      const li = document.createElement('li');
      li.textContent = p.text;
      proven.appendChild(li);
    }
    const plan = $('plan');
    plan.textContent = '';
    $('plan-count').textContent = r.plan.length ? '(' + r.plan.length + ' steps)' : '';
    for (const p of r.plan) {
      const li = document.createElement('li');
      li.textContent = p.text;
      if (p.scene && p.spot) li.addEventListener('click', () => select({ what: 'spot', scene: p.scene, n: p.spot }));
      plan.appendChild(li);
    }
  }

  function refresh(checkToo = true) {
    if (!level) return;
    if (checkToo) runCheck();
    renderLists();
    renderForm();
    renderBoxes();
    buildSoon();
  }

  // ---- play ----
  // The game in a frame on the edited level: the whole art folder made with it, and the
  // level under a store of its own so a play-test never touches a player's saved run.
  let playing = null;
  function playTest() { return playing; }
  function play() {
    const t = format(level);
    const r = call(M._ked_build_all, t, '/play');
    if (r.error) { status('The art builder cannot draw this level: ' + r.error); return Promise.reject(new Error(r.error)); }
    const copy = JSON.parse(t);
    copy.store = (copy.store || 'level') + '-editor';
    playing = {
      level: JSON.stringify(copy),
      art: r.files.map((name) => ({ name, dir: 'art', bytes: M.FS.readFile('/play/' + name) })),
    };
    const frame = $('game');
    $('player').hidden = false;
    frame.src = 'index.html?play=' + Date.now();
    frame.focus();
    return new Promise((resolve, reject) => {
      const t0 = Date.now();
      const wait = () => {
        let k = null;
        try { k = frame.contentWindow.kelmoor; } catch (e) { /* not there yet */ }
        if (k && k.frames() > 0) { resolve(); return; }
        if (Date.now() - t0 > 30000) { reject(new Error('the game did not start')); return; }
        setTimeout(wait, 50);
      };
      wait();
    });
  }
  function backToEditing() {
    $('game').src = 'about:blank';
    $('player').hidden = true;
    playing = null;
    paintRoom();
  }

  // ---- open and save ----
  function status(t) { $('status').textContent = t; }
  function load(t, name = 'level.json', handle = null) {
    const v = JSON.parse(t);
    if (!v || !Array.isArray(v.scenes) || !Array.isArray(v.items)) throw new Error('not a level file: it has no "scenes" and "items"');
    text = t;
    fileName = name;
    fileHandle = handle;
    sel = null;
    scene = 1;
    builtFor = null;
    setLevel(v);
    status('Opened ' + name + (format(v) === t ? '' : ' (it will be saved in the level files\' layout)'));
  }
  async function openFile(file, handle = null) { load(await file.text(), file.name, handle); }
  async function save() {
    const out = format(level);
    if (window.showSaveFilePicker) {
      try {
        if (!fileHandle) fileHandle = await window.showSaveFilePicker({ suggestedName: fileName, types: [{ description: 'Level file', accept: { 'application/json': ['.json'] } }] });
        const w = await fileHandle.createWritable();
        await w.write(out);
        await w.close();
        text = out;
        status('Saved ' + fileHandle.name);
        renderLists();
        return out;
      } catch (e) {
        if (e && e.name === 'AbortError') return null;
        // Refused (a frame, a policy): a download instead.
      }
    }
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([out], { type: 'application/json' }));
    a.download = fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    text = out;
    status('Saved ' + fileName + ' (downloaded)');
    renderLists();
    return out;
  }

  $('open-file').addEventListener('change', (e) => { if (e.target.files[0]) openFile(e.target.files[0]).catch((err) => status(err.message)); });
  $('game-level').addEventListener('change', (e) => {
    const name = e.target.value;
    if (!name) return;
    load(new TextDecoder().decode(gameLevels[name]), name);
    e.target.value = '';
  });
  document.addEventListener('dragover', (e) => { e.preventDefault(); $('drop').hidden = false; });
  document.addEventListener('dragleave', (e) => { if (!e.relatedTarget) $('drop').hidden = true; });
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    $('drop').hidden = true;
    const f = e.dataTransfer.files[0];
    if (f) openFile(f).catch((err) => status(err.message));
  });
  $('save').addEventListener('click', () => save());
  $('undo').addEventListener('click', undo);
  $('redo').addEventListener('click', redo);
  $('play').addEventListener('click', () => play().catch((e) => status(e.message)));
  $('back').addEventListener('click', backToEditing);
  for (const b of document.querySelectorAll('[data-act]')) b.addEventListener('click', () => act(b.dataset.act));

  // ---- keys ----
  // Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Ctrl+S save, Ctrl+O open, Ctrl+P play; with a
  // spot selected: arrows move it (Shift: by 10), Delete removes it, [ and ] reorder it;
  // N adds a spot; PageUp and PageDown change the room.
  window.addEventListener('keydown', (e) => {
    if (!$('player').hidden) return;
    const typing = /^(INPUT|SELECT|TEXTAREA)$/.test(document.activeElement && document.activeElement.tagName);
    const ctrl = e.ctrlKey || e.metaKey;
    const k = e.key.toLowerCase();
    if (ctrl && k === 'z' && !typing) { e.preventDefault(); e.shiftKey ? redo() : undo(); return; }
    if (ctrl && k === 'y' && !typing) { e.preventDefault(); redo(); return; }
    if (ctrl && k === 's') { e.preventDefault(); save(); return; }
    if (ctrl && k === 'o') { e.preventDefault(); $('open-file').click(); return; }
    if (ctrl && k === 'p') { e.preventDefault(); play().catch((err) => status(err.message)); return; }
    if (typing || ctrl) return;
    const spot = sel && sel.what === 'spot' ? selected() : null;
    const step = e.shiftKey ? 10 : 1;
    const moves = { arrowleft: [-step, 0], arrowright: [step, 0], arrowup: [0, -step], arrowdown: [0, step] };
    if (spot && moves[k] && spot.art && Array.isArray(spot.art.place)) {
      e.preventDefault();
      const [dx, dy] = moves[k];
      const s = sel.scene, n = sel.n;
      edit((lv) => { const p = lv.scenes[s - 1].spots[n - 1].art.place; p[0] += dx; p[1] += dy; }, true);
    } else if (spot && (k === 'delete' || k === 'backspace')) { e.preventDefault(); act('del-spot'); }
    else if (spot && k === '[') act('spot-up');
    else if (spot && k === ']') act('spot-down');
    else if (k === 'n') act('add-spot');
    else if (k === 'pageup' && scene > 1) { scene--; sel = null; refresh(false); }
    else if (k === 'pagedown' && scene < level.scenes.length) { scene++; sel = null; refresh(false); }
  });
  window.addEventListener('resize', () => { if (level) { renderBoxes(); paintRoom(); } });

  // ---- start ----
  const gameLevels = {};
  async function start() {
    const assets = await (await fetch('assets.json')).json();
    const [wasm, pack, kinds] = await Promise.all([
      fetch('kelmoor-editor.wasm').then((r) => r.arrayBuffer()),
      fetch(assets.art.file).then((r) => r.arrayBuffer()).then((b) => new Uint8Array(b)),
      fetch('editor-kinds.json').then((r) => r.json()),
      new Promise((ok, no) => { const s = document.createElement('script'); s.src = 'kelmoor-editor.js'; s.onload = ok; s.onerror = no; document.head.appendChild(s); }),
    ]);
    declarations = kinds;
    M = await window.createKelmoorEditor({
      kh: { draw },
      instantiateWasm(imports, done) { WebAssembly.instantiate(wasm, imports).then((r) => done(r.instance, r.module)); return {}; },
      print: (s) => console.debug(s),
      printErr: (s) => console.debug(s),
    });
    M.FS.mkdir('/art');
    M.FS.mkdir('/levels');
    for (const p of assets.art.parts) {
      const bytes = pack.subarray(p.offset, p.offset + p.length);
      const dir = p.dir || 'art';
      if (dir === 'art' && p.name.endsWith('.cbor')) M.FS.writeFile('/art/' + p.name.replace(/\.cbor$/, '.json'), '');
      M.FS.writeFile('/' + dir + '/' + p.name, bytes);
      if (dir === 'levels') gameLevels[p.name] = bytes;
    }
    const choose = $('game-level');
    for (const name of Object.keys(gameLevels).sort()) options(choose, [[name, name]], '');
    // The kits fill their catalogues as they build: one build of the whole art fills them all.
    const first = Object.keys(gameLevels).sort()[0];
    if (first) {
      call(M._ked_build_all, new TextDecoder().decode(gameLevels[first]), '/warm');
      catalogues = call(M._ked_catalogues);
      load(new TextDecoder().decode(gameLevels[first]), first);
    }
    $('loading').hidden = true;
    // The game's offline copy keeps this page too; registered as the game's page does, with
    // the sound format this browser plays.
    if ('serviceWorker' in navigator) {
      const probe = document.createElement('audio');
      const format = probe.canPlayType && probe.canPlayType('audio/ogg; codecs="vorbis"') ? 'ogg' : 'mp3';
      navigator.serviceWorker.register('sw.js?sounds=' + format).catch(() => {});
    }
  }

  // What tests (and a curious designer's console) can ask the editor.
  window.kelmoorEditor = {
    load: (t) => load(t, 'level.json'),
    json: () => format(level),
    check: () => { const r = call(M._ked_check, format(level)); return { ok: r.ok, lines: r.lines }; },
    play,
    back: backToEditing,
    playTest,
    save,
    undo,
    redo,
    select: (s) => select(s),
    selection: () => sel && Object.assign({}, sel),
    scene: () => scene,
    lastCheck: () => lastCheck,
    timings: () => ({ check: timings.check.slice(), build: timings.build.slice() }),
    ready: () => !!level && $('loading').hidden,
  };
  start().catch((e) => {
    console.error(e);
    $('loading').textContent = 'The editor could not be loaded: ' + e.message;
  });
})();
