// The game's offline copy: every file of the site (and the sounds in the format this
// browser plays) is cached when the page first loads, and
// served from the cache afterwards, so a second visit starts without the network. A new
// build (a new version below) replaces the cache as a whole.
const VERSION = '__VERSION__';
const CACHE = 'kelmoor-' + VERSION;
const PRECACHE = __PRECACHE__;
// The sounds by format; the page registers this script as sw.js?sounds=FORMAT, the format
// its browser plays, and only that one is kept.
const SOUNDS = __SOUNDS__;
const FORMAT = new URL(self.location.href).searchParams.get('sounds');
const KEEP = PRECACHE.concat(SOUNDS[FORMAT] || SOUNDS.ogg || []);

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(KEEP)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('kelmoor-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    try {
      const response = await fetch(request);
      if (response.ok && response.type === 'basic') cache.put(request, response.clone());
      return response;
    } catch (err) {
      // Offline and not cached: a page load still gets the game's page.
      if (request.mode === 'navigate') {
        const page = await cache.match('./index.html');
        if (page) return page;
      }
      throw err;
    }
  })());
});
