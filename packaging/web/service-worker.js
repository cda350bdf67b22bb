// Keeps the game for offline play: on the first visit every file the game needs is cached (the
// pictures of the page's own density when the page names them), and from then on every request of
// this origin is answered from the cache first. A new build has a new cache name, and the old
// cache goes once the new one is whole.
'use strict';
const BUILD = '__GRINWICK_BUILD__';
const CACHE = 'grinwick-' + BUILD;
const FILES = __GRINWICK_FILES__;
// Both densities' pictures are large; only the one a page asks for is kept.
const CORE = FILES.filter((f) => !/^assets-(1x|2x)\./.test(f));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('grinwick-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  const keep = (event.data && event.data.keep || []).filter((f) => FILES.includes(f));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(keep.map((f) =>
    cache.match(f).then((hit) => hit || cache.add(f))))));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true }).then((hit) =>
    hit || fetch(event.request).then((response) => {
      if (response.ok && FILES.some((f) => url.pathname.endsWith('/' + f))) cache.put(event.request, response.clone());
      return response;
    }))));
});
