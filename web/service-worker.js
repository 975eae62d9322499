// Keeps the page's files in the browser, so that a second visit starts from
// them and the game plays without a network. The build writes the file list
// below: each file with a hash of its content, which is part of its key in
// the store, so a new build fetches only the files that changed. A new build's
// worker waits until the page starts again (page.js hands over to it before
// the game's files load), never taking over a game under way.
const files = [/* the page's files */];
const store = 'tankwaves-page';
const scope = new URL(self.registration.scope);
const byName = new Map(files.map((file) => [file.name, file]));

function keyOf(file) {
  return new URL(`${file.name}?v=${file.hash}`, scope).href;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(store);
    for (const file of files) {
      const key = keyOf(file);
      if (await cache.match(key)) continue;  // unchanged since a build already kept
      const response = await fetch(key, { cache: 'no-cache' });
      if (!response.ok) throw new Error(`${file.name}: ${response.status}`);
      await cache.put(key, response);
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(store);
    const kept = new Set(files.map(keyOf));
    for (const request of await cache.keys()) {
      if (!kept.has(request.url)) await cache.delete(request);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = byName.get(url.pathname.slice(scope.pathname.length) || 'index.html');
  if (!file) return;
  event.respondWith((async () => {
    const kept = await (await caches.open(store)).match(keyOf(file));
    return kept || fetch(event.request);
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});
