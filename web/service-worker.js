// Keeps the page's files in the browser, so that a second visit starts from
// them and the game plays without a network. The build writes the file list
// below: each file with the start of its SHA-256, which is part of its key in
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

function hexOf(digest) {
  return Array.from(new Uint8Array(digest).slice(0, 8), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Tells the pages (a first visit's is not ours yet) how much of a file has come.
async function tell(file, bytes) {
  for (const page of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' })) {
    page.postMessage({ file: file.name, bytes });
  }
}

// The file as the build made it, fetched by its key, which no cache holds in
// an older version; refused when the server holds another build by now.
async function fetchBuilt(file) {
  const response = await fetch(keyOf(file), { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${file.name}: ${response.status}`);
  const reader = response.body.getReader();
  const parts = [];
  let bytes = 0, told = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    bytes += value.length;
    if (bytes - told >= 1 << 17) await tell(file, (told = bytes));
  }
  await tell(file, bytes);
  const body = await new Blob(parts).arrayBuffer();
  if (hexOf(await crypto.subtle.digest('SHA-256', body)) !== file.hash) {
    throw new Error(`${file.name}: the server holds another build`);
  }
  const type = response.headers.get('Content-Type');
  return new Response(body, { headers: type ? { 'Content-Type': type } : {} });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(store);
    for (const file of files) {
      const key = keyOf(file);
      if (await cache.match(key)) continue;  // unchanged since a build already kept
      await cache.put(key, await fetchBuilt(file));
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
  // Kept running until it has taken over: a worker woken by the message may otherwise be stopped first.
  if (event.data === 'take over') event.waitUntil(self.skipWaiting());
});
