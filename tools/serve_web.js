#!/usr/bin/env node
// Serves the browser build's site (build-web/site) on the local network, compressed with
// brotli or gzip as the browser asks, and prints the addresses to open.
//
//   node tools/serve_web.js [--dir DIR] [--port PORT] [--host ADDRESS]
//
// Only files under DIR are served; nothing is written.
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const args = process.argv.slice(2);
function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
}
const root = path.resolve(option('--dir', path.join(__dirname, '..', 'build-web', 'site')));
const port = Number(option('--port', process.env.PORT || 8080));
const host = option('--host', '0.0.0.0');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.json': 'application/json',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.woff2': 'font/woff2', '.ogg': 'audio/ogg', '.mp3': 'audio/mpeg', '.wav': 'audio/wav',
  '.css': 'text/css; charset=utf-8', '.txt': 'text/plain; charset=utf-8', '.pack': 'application/octet-stream',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.json', '.wasm', '.webmanifest', '.svg', '.css', '.txt', '.wav', '.pack']);
const packed = new Map(); // path + encoding -> { mtime, body }

function compressed(file, stat, encoding) {
  const key = file + '|' + encoding;
  const hit = packed.get(key);
  if (hit && hit.mtime === stat.mtimeMs) return hit.body;
  const raw = fs.readFileSync(file);
  const body = encoding === 'br'
    ? zlib.brotliCompressSync(raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } })
    : zlib.gzipSync(raw, { level: 9 });
  packed.set(key, { mtime: stat.mtimeMs, body });
  return body;
}

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') { res.writeHead(405); res.end(); return; }
  let rel;
  try { rel = decodeURIComponent(new URL(req.url, 'http://x').pathname); } catch (e) { res.writeHead(400); res.end(); return; }
  let file = path.resolve(root, '.' + rel);
  if (file !== root && !file.startsWith(root + path.sep)) { res.writeHead(403); res.end(); return; }
  let stat;
  try {
    stat = fs.statSync(file);
    if (stat.isDirectory()) { file = path.join(file, 'index.html'); stat = fs.statSync(file); }
  } catch (e) { res.writeHead(404, { 'Content-Type': 'text/plain' }); res.end('not found\n'); return; }
  const ext = path.extname(file).toLowerCase();
  const headers = {
    'Content-Type': TYPES[ext] || 'application/octet-stream',
    // The page and its offline copy's script are always checked; the rest may be kept a while.
    'Cache-Control': ext === '.html' || path.basename(file) === 'sw.js' || path.basename(file) === 'assets.json'
      ? 'no-cache' : 'public, max-age=3600',
    'X-Content-Type-Options': 'nosniff',
  };
  let body;
  const accept = String(req.headers['accept-encoding'] || '');
  if (COMPRESSIBLE.has(ext) && /\bbr\b/.test(accept)) { body = compressed(file, stat, 'br'); headers['Content-Encoding'] = 'br'; }
  else if (COMPRESSIBLE.has(ext) && /\bgzip\b/.test(accept)) { body = compressed(file, stat, 'gzip'); headers['Content-Encoding'] = 'gzip'; }
  else body = fs.readFileSync(file);
  if (headers['Content-Encoding']) headers['Vary'] = 'Accept-Encoding';
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
});

server.on('error', (e) => {
  console.error('serve: cannot listen on ' + host + ':' + port + ': ' + e.message +
                (e.code === 'EADDRINUSE' ? ' (pick another with PORT=...)' : ''));
  process.exit(1);
});
server.listen(port, host, () => {
  const actual = server.address().port;
  if (!fs.existsSync(path.join(root, 'index.html'))) console.warn('serve: ' + root + ' has no index.html; run make web first');
  console.log('Kelmoor Hollows is served from ' + root);
  console.log('  on this machine:  http://localhost:' + actual + '/');
  if (host === '0.0.0.0') {
    for (const list of Object.values(os.networkInterfaces()))
      for (const a of list || [])
        if (a.family === 'IPv4' && !a.internal) console.log('  on the network:   http://' + a.address + ':' + actual + '/');
  }
  console.log('Press Ctrl+C to stop.');
});
