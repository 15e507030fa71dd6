#!/usr/bin/env node
// Writes level files in the one layout the level editor saves (src/frontends/web/site/
// level-format.js), so that a file saved by the editor and one edited by hand diff cleanly.
//
//   node tools/format_levels.js [--check] FILE...   (--check: report files not so written, exit 1)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { format } = require(path.join(__dirname, '..', 'src', 'frontends', 'web', 'site', 'level-format.js'));

const args = process.argv.slice(2);
const check = args[0] === '--check';
const files = check ? args.slice(1) : args;
let bad = 0;
for (const f of files) {
  const text = fs.readFileSync(f, 'utf8');
  const out = format(JSON.parse(text));
  if (out === text) continue;
  if (check) { console.log(f + ': not in the level files\' layout (node tools/format_levels.js ' + f + ')'); bad++; }
  else fs.writeFileSync(f, out);
}
process.exit(bad ? 1 : 0);
