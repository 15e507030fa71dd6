// The one way a level file is written (levels/*.json, the level editor's Save): the file's
// top keys one a line; the items, windows, scenes, spots and scripts one entry a line (a
// window, scene, spot or script opened up one key a line); every other value on one line,
// written `{"a": 1, "b": [2, 3]}`. Keys keep their order, so a diff of two saves shows
// only what changed. Used by the editor page and by tools/format_levels.js.
(function (root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.kelmoorLevelFormat = factory();
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';
  // Lists written one entry a line, and those whose entries are opened up as well.
  const LISTS = new Set(['items', 'windows', 'scenes', 'spots', 'scripts']);
  const OPENED = new Set(['windows', 'scenes', 'spots', 'scripts']);

  function inline(v) {
    if (Array.isArray(v)) return '[' + v.map(inline).join(', ') + ']';
    if (v !== null && typeof v === 'object') {
      return '{' + Object.keys(v).map((k) => JSON.stringify(k) + ': ' + inline(v[k])).join(', ') + '}';
    }
    return JSON.stringify(v);
  }

  function object(v, pad) {
    const keys = Object.keys(v);
    if (!keys.length) return '{}';
    const inner = pad + '  ';
    return '{\n' + keys.map((k) => inner + JSON.stringify(k) + ': ' + value(v[k], inner, k)).join(',\n') + '\n' + pad + '}';
  }

  function value(v, pad, key) {
    if (Array.isArray(v) && LISTS.has(key) && v.length) {
      const inner = pad + '  ';
      const open = OPENED.has(key);
      return '[\n' + v.map((e) => inner + (open && e !== null && typeof e === 'object' && !Array.isArray(e)
        ? object(e, inner) : inline(e))).join(',\n') + '\n' + pad + ']';
    }
    return inline(v);
  }

  // The text of a level file for the level `level` (a parsed level file), newline-ended.
  function format(level) { return object(level, '') + '\n'; }

  return { format };
});
