// Plays the web build in a browser as a player on a phone would.
//
// As an app (every engine): the manifest and its icons are valid; the service
// worker keeps the page, so a second visit downloads none of the game's files (it
// asks at most whether the worker changed; the icons are the browser's to fetch) and a reload with the server stopped plays; a page left and
// visited again starts; the screen stays awake while a battle runs; a phone
// turned upright in battle pauses it behind the "turn your phone" screen; a hidden page is silent; a drawing context
// lost and given back draws again; the back key on the main menu asks to
// leave and then leaves the page; a next build is fetched alone (only the
// files that changed), leaves the game under way alone and is taken at the
// next start. A first visit downloads at most 1.5 MB, each file once.
//
// As a phone (Chromium: 844 x 390 CSS pixels at 3x, touch): the first tap
// wakes the sound; the music is switched off in the settings, which the
// browser's back closes; taps into 1-1, drives the tank with a finger on the
// stick and takes a picture, pauses with a second finger while the first
// holds the stick; lets the bot win 1-1 in the page, reloads it and
// finds the progress and the music setting still there; breaks the save in
// the browser's storage and finds it set aside after a reload; clears the
// site's storage under the page and finds a later write kept; turns the
// phone upright and finds the game filling the page.
//   node web/browser-test.mjs PAGE_FOLDER OUT_FOLDER [chromium | webkit | firefox]
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser, sleep } from './Browser.mjs';
import { FirefoxBrowser } from './FirefoxBrowser.mjs';
import { colourCount, readPng } from './Png.mjs';
import { startServer } from './Server.mjs';
import { WebKitBrowser } from './WebKitBrowser.mjs';

const [pageFolder, outFolder, engine = 'chromium'] = process.argv.slice(2);
const engines = { chromium: Browser, webkit: WebKitBrowser, firefox: FirefoxBrowser };
if (!pageFolder || !outFolder || !engines[engine]) {
  console.error('usage: node web/browser-test.mjs PAGE_FOLDER OUT_FOLDER [chromium | webkit | firefox]');
  process.exit(2);
}
// Marionette listens only on 127.0.0.1:2828: the Firefox run (its server and
// its browser) goes in a network namespace of its own, so runs side by side
// do not meet.
if (engine === 'firefox' && !process.env.TW_OWN_NETWORK) {
  const asRoot = process.getuid && process.getuid() === 0;
  const run = spawnSync('unshare', [asRoot ? '-n' : '-rn', 'sh', '-c', 'ip link set lo up && exec "$0" "$@"',
    process.execPath, ...process.argv.slice(1)], { stdio: 'inherit', env: { ...process.env, TW_OWN_NETWORK: '1' } });
  if (run.error || run.status === null) console.error(`cannot run in a network namespace of its own: ${run.error ?? run.signal}`);
  process.exit(run.status ?? 1);
}
mkdirSync(outFolder, { recursive: true });

function check(what, ok, dump) {
  if (!ok) throw new Error(`${what}\nlast dump: ${JSON.stringify(dump)}`);
  console.log(`ok: ${what}`);
}

async function openMenu(browser, url) {
  await browser.navigate(url);
  return browser.until('the main menu shows', (d) => d.state === 'GameMenu' && d.screens.includes('gameMenu'), 90);
}

async function installable(browser, server) {
  const { url } = server;
  server.forget();
  await openMenu(browser, url);
  await browser.pageHolds('the service worker has kept the page', 'navigator.serviceWorker.ready.then(() => true)', 60);
  const twice = server.requests.filter((r, i) => r.endsWith(' 200') && server.requests.indexOf(r) !== i);
  check(`a first visit downloads ${(server.bytes / 1e6).toFixed(2)} MB, each file once${twice.length ? ` (twice: ${twice})` : ''}`,
    server.bytes <= 1.5e6 && twice.length === 0);
  const report = await browser.evaluate(`(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const size = (href) => new Promise((done) => {
      const image = new Image();
      image.onload = () => done(image.naturalWidth + 'x' + image.naturalHeight);
      image.onerror = () => done('broken');
      image.src = new URL(href, document.baseURI).href;
    });
    const icons = [];
    for (const icon of manifest.icons) icons.push({ sizes: icon.sizes, purpose: icon.purpose || 'any', got: await size(icon.src) });
    const links = {};
    for (const rel of ['icon', 'apple-touch-icon']) {
      links[rel] = await size(document.querySelector('link[rel="' + rel + '"][href$=".png"]').href);
    }
    return { manifest, icons, links };
  })()`);
  const { manifest, icons, links } = report;
  check(`the manifest names the game, full screen and landscape (${manifest.name}, ${manifest.display}, ` +
    `${manifest.orientation})`, manifest.name === 'Tank Waves' && manifest.short_name &&
    ['fullscreen', 'standalone'].includes(manifest.display) && manifest.orientation === 'landscape' &&
    manifest.theme_color && manifest.background_color && manifest.start_url);
  check(`every icon loads at its size (${icons.map((i) => `${i.sizes} ${i.purpose}: ${i.got}`).join(', ')})`,
    icons.every((i) => i.got === i.sizes) && ['192x192', '512x512'].every((s) => icons.some((i) => i.sizes === s)) &&
    icons.some((i) => i.purpose.includes('maskable')));
  check(`the favicon and the home-screen icon load (${links.icon}, ${links['apple-touch-icon']})`,
    links.icon === '32x32' && links['apple-touch-icon'] === '180x180');
}

async function worksOffline(browser, server) {
  const { url } = server;
  await browser.pageHolds('the service worker controls the page',
    "navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)", 60);
  server.forget();
  await browser.navigate('about:blank');
  await openMenu(browser, url);
  // Asking whether a file changed (answered 304, with no body) is no download, nor is the worker's own check,
  // nor an icon: those are the browser's to fetch when it shows or installs the page (WebKit may ask for the
  // home-screen icon late, after the first visit's requests are forgotten); the worker keeps the game's files.
  const browsersOwn = /^\/(service-worker\.js|icon[-.][^ ]*|apple-touch-icon\.png) /;
  const fetched = server.requests.filter((r) => r.endsWith(' 200') && !browsersOwn.test(r));
  check(`a second visit downloads none of the game's files (asked: ${server.requests.join(', ') || 'nothing'})`, fetched.length === 0);
  await server.stop();
  // The page reloads itself, as the player's reload does (a driver's reload may go round the worker).
  await browser.evaluate('setTimeout(() => window.location.reload(), 50), true');
  await sleep(500);
  await browser.until('the main menu shows after a reload without a server',
    (s) => s.state === 'GameMenu' && s.screens.includes('gameMenu'), 60);
  await browser.tapWidget('StartGame');
  await browser.tapWidget('Cell1');
  const d = await browser.until('a battle starts without a server', (s) => s.state === 'run' && s.playerState === 'wait', 90);
  check('without a server the page plays', d.state === 'run');
}

async function turnsUprightInBattle(browser) {
  // Where the browser can keep the screen on, a running battle does, and a paused one lets it sleep.
  const lockable = await browser.evaluate('!!navigator.wakeLock');
  if (lockable) await browser.pageHolds('the screen is kept awake while the battle runs', 'Module.screenKeptAwake()', 10);
  const landscape = browser.viewport;
  await browser.resize({ ...landscape, width: landscape.height, height: landscape.width });
  let d = await browser.until('a battle on an upright phone pauses', (s) => s.state === 'Pause', 20);
  await browser.pageHolds('the turn screen shows', "!document.getElementById('turn').hidden");
  await browser.screenshot(join(outFolder, `${engine}-turn-your-phone.png`));
  await browser.resize(landscape);
  await browser.pageHolds('the turn screen goes when the phone lies sideways', "document.getElementById('turn').hidden");
  d = await browser.dump();
  check('an upright phone paused the battle, and turning it back leaves it paused for the player', d.state === 'Pause', d);
  if (lockable) await browser.pageHolds('a paused battle lets the screen sleep', '!Module.screenKeptAwake()', 10);
  check(`the screen is kept awake in battle only (${lockable ? 'checked' : `${engine} has no wake lock`})`, true);
  await browser.tapWidget('Continue');
  await browser.until('the battle goes on', (s) => s.state === 'run');
}

async function hiddenIsSilent(browser) {
  const state = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
  const before = await browser.evaluate(state);
  await browser.setHidden(true);
  await browser.pageHolds('the page is hidden', "document.visibilityState === 'hidden'");
  await browser.pageHolds(`a hidden page is silent (sound ${before} before)`,
    `(${state}) === 'suspended' || (${state}) === 'none'`, 10);
  const hidden = await browser.evaluate(state);
  await browser.setHidden(false);
  await browser.pageHolds('the page shows again', "document.visibilityState === 'visible'");
  if (before === 'running') await browser.pageHolds('the sound comes back with the page', `(${state}) === 'running'`, 10);
  check(`hidden means silent (sound ${before}, hidden ${hidden}, shown ${await browser.evaluate(state)})`, hidden !== 'running');
}

async function drawsAfterALostContext(browser) {
  const context = "(Module.canvas.getContext('webgl2') || Module.canvas.getContext('webgl'))";
  const lose = await browser.evaluate(`(() => { const gl = ${context}; const e = gl && gl.getExtension('WEBGL_lose_context');
    if (!e) return false; window.__loseContext = e; e.loseContext(); return true; })()`);
  if (!lose) { console.log(`skipped: ${engine} draws with no WebGL context that can be lost`); return; }
  await browser.until('a lost context pauses the battle', (s) => s.state === 'Pause', 10);
  await sleep(500);
  await browser.evaluate('window.__loseContext.restoreContext()');
  await browser.pageHolds('the context comes back', `!${context}.isContextLost()`);
  await sleep(1500);
  const file = join(outFolder, `${engine}-after-lost-context.png`);
  await browser.screenshot(file);
  const colours = colourCount(readPng(readFileSync(file)));
  check(`the picture comes back with the context (${colours} colours)`, colours > 20, await browser.dump());
  await browser.tapWidget('Continue');
  await browser.until('the battle goes on', (s) => s.state === 'run');
}

async function revisits(browser, url) {
  await openMenu(browser, url);
  await browser.navigate('about:blank');
  await openMenu(browser, url);
  check('a page left and visited again starts', true);
  await browser.navigate('about:blank');
  await browser.back();
  await browser.until('the page gone back to plays', (s) => s.state === 'GameMenu', 60);
  check('a page gone back to plays', true);
}

async function backKeyLeaves(browser, url) {
  await browser.navigate('about:blank');
  await openMenu(browser, url);
  await browser.evaluate('history.back()');
  await browser.tapWidget('OnExit');
  await browser.pageHolds('leaving goes back to the page before', "window.location.href === 'about:blank'", 20);
  check('the back key on the main menu asks to leave and then leaves the page', true);
}

// A copy of the page as the next build: index.html changed, the worker's list
// with it; the other files as they were.
function nextBuild() {
  const folder = mkdtempSync(join(tmpdir(), 'tankwaves-next-build-'));
  cpSync(pageFolder, folder, { recursive: true });
  const html = readFileSync(join(folder, 'index.html'), 'utf8').replace('<head>', '<head>\n<meta name="tw-build" content="next">');
  writeFileSync(join(folder, 'index.html'), html);
  const hash = createHash('sha256').update(html).digest('hex').slice(0, 16);
  const worker = readFileSync(join(folder, 'service-worker.js'), 'utf8');
  const changed = worker.replace(/("name": "index\.html", "hash": ")[0-9a-f]+/, `$1${hash}`);
  if (changed === worker) throw new Error('the service worker lists no index.html');
  writeFileSync(join(folder, 'service-worker.js'), changed);
  return folder;
}

async function takesANewBuildAtTheNextStart(browser, server) {
  const { url } = server;
  const folder = nextBuild();
  await server.stop();
  const next = await startServer(folder, server.port);
  try {
    await openMenu(browser, url);
    // Firefox here takes a new worker at once even with the page under way (which keeps the files it
    // has); the others keep it waiting till the next start.
    const waits = engine !== 'firefox';
    for (let waited = 0; waited < 30000 && !next.requests.some((r) => r.startsWith('/index.html?v=')); waited += 100) await sleep(100);
    await browser.pageHolds(`the next build is fetched${waits ? ' and waits in the background' : ''}`,
      `navigator.serviceWorker.getRegistration().then((r) => !!r && !r.installing && ${waits ? '!!r.waiting' : 'true'})`, 60);
    // What the worker fetched (by key; the browser may ask for an icon of the manifest on its own).
    const fetched = next.requests.filter((r) => /\?v=/.test(r));
    check(`the next build fetches only what changed (${fetched.join(', ')})`,
      fetched.length === 1 && /^\/index\.html\?v=[0-9a-f]+ 200$/.test(fetched[0]));
    check('the game under way keeps its build', !(await browser.evaluate("!!document.querySelector('meta[name=tw-build]')")) &&
      (await browser.dump()).state === 'GameMenu');
    await browser.startAgain();
    await openMenu(browser, url);
    await browser.pageHolds('the next start runs the next build', "!!document.querySelector('meta[name=tw-build]')");
    check('the next start takes the next build', true);
  } finally {
    await next.stop();
    rmSync(folder, { recursive: true, force: true });
  }
  return startServer(pageFolder, server.port);
}

async function play(browser, url) {
  let d = await openMenu(browser, url);
  check('a new player starts with nothing passed and the music on', d.passed === '0-0' && d.musicOn === 1, d);

  // The music off in the settings. The first touch wakes the sound.
  await browser.tapWidget('SetAnOption');
  let sound = '';
  for (let waited = 0; waited < 5000 && sound !== 'running'; waited += 100) {
    sound = await browser.evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
    await sleep(100);
  }
  check(`the sound runs after the first touch (${sound})`, sound === 'running', await browser.dump());
  await browser.tapWidget('musicclose');
  d = await browser.until('the music switch goes off', (s) => s.musicOn === 0);
  // The browser's back is the game's back key: it closes the settings.
  await browser.evaluate('history.back()');
  await browser.until('the browser\'s back closes the settings', (s) => s.screens === 'gameMenu');

  // Into 1-1 by touch.
  await browser.tapWidget('StartGame');
  // A new player's first battles come with no advertisement on the way in.
  await browser.until('level selection shows page 1 with no advertisement', (s) => s.state === 'SelectLevel' && s.levelPage === 1 && s.ad === 'none');
  await browser.tapWidget('Cell1');
  d = await browser.until('battle 1-1 runs with the tank on the field',
    (s) => s.state === 'run' && s.curlevel === 0 && s.playerState === 'wait' && s.director !== '', 90);

  // A finger on the stick, dragged to the right and held.
  const { width, height } = browser.viewport;
  const rest = { x: width * 0.15, y: height * 0.72 };
  const start = { px: d.px, pz: d.pz };
  await browser.touch('touchStart', [rest]);
  for (let step = 1; step <= 5; ++step) {
    await browser.touch('touchMove', [{ x: rest.x + step * 14, y: rest.y - step * 4 }]);
    await sleep(30);
  }
  d = await browser.until('the tank drives under the finger', (s) => s.speed > 1 && s.stick !== '0,0', 20);
  await sleep(1500);
  await browser.screenshot(join(outFolder, 'phone-battle.png'));
  d = await browser.dump();
  const moved = Math.hypot(d.px - start.px, d.pz - start.pz);
  check(`the tank moved ${moved.toFixed(1)} units`, moved > 3, d);

  // The thumb still on the stick, a second finger taps pause: two fingers are two touches.
  const held = { x: rest.x + 70, y: rest.y - 20 };
  const pause = await browser.widget('Pause');
  check('the pause button shows in battle', !!pause, d);
  await browser.touch('touchStart', [held, pause]);
  await sleep(60);
  await browser.touch('touchEnd', []);
  await browser.until('a second finger beside the thumb on the stick pauses the battle', (s) => s.state === 'Pause', 10);
  check('a second finger beside the thumb on the stick pauses the battle', true);
}

async function winWithTheBot(browser, url) {
  // The phone's game is left first (it stores what it holds as it goes), so
  // that it cannot write over the bot's win. The bot plays in the page
  // (index.html?autopilot) until 1-1 is won, in a small window to spare the
  // machine's cores; a lost battle it plays again.
  await browser.navigate('about:blank');
  await browser.resize({ width: 640, height: 360, scale: 1, touch: false });
  await browser.navigate(url + '?autopilot&until=1-1');
  await browser.until('the bot wins 1-1 in the page', (s) => s.passed === '1-1', 600);
  // Its part played, the bot leaves the game, and the page starts again at the menu.
  await browser.until('the page starts again at the menu', async (s) => s.state === 'GameMenu' && s.passed === '1-1' &&
    (await browser.evaluate('window.location.search')) === '', 120);
  await browser.navigate('about:blank');
  await browser.resize({ width: 844, height: 390, scale: 3, touch: true });
}

async function reloadAndCheck(browser, url) {
  await openMenu(browser, url);
  await browser.reload();
  const d = await browser.until('the main menu shows after a reload',
    (s) => s.state === 'GameMenu' && s.screens.includes('gameMenu'), 90);
  await browser.screenshot(join(outFolder, 'phone-menu-after-reload.png'));
  check('after a reload 1-1 is still passed', d.passed === '1-1', d);
  check('after a reload the music is still off', d.musicOn === 0 && d.music === -1, d);
}

async function damagedSaveIsSetAside(browser) {
  // A save file broken in the browser's storage is kept aside, as on the desktop.
  await browser.storeFile('/save/UserData.xml', '<UserData><broken');
  await browser.reload();
  const d = await browser.until('the main menu shows after the save was broken',
    (s) => s.state === 'GameMenu' && s.screens.includes('gameMenu'), 90);
  const files = await browser.evaluate("FS.readdir('/save').join(' ')");
  check(`the broken save is kept aside (${files})`, /UserData\.xml\.damaged-\d{8}-\d{6}/.test(files), d);
  check('the game goes on from a new save', d.passed === '0-0', d);
}

async function survivesClearedStorage(browser, url) {
  // The site's storage cleared while the game is open: the next copy fails, the page says so, and
  // a copy on a fresh connection keeps what the game writes.
  await browser.call('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb' });
  const failures = () => browser.console.filter((line) => line.includes('cannot keep the saves')).length;
  const before = failures();
  await browser.storeFile('/save/kept.txt', 'kept');
  check('a copy into a storage cleared under the page fails, and is told', failures() > before);
  await browser.reload();
  const d = await browser.until('the main menu shows after the storage was cleared',
    (s) => s.state === 'GameMenu' && s.screens.includes('gameMenu'), 90);
  const files = await browser.evaluate("FS.readdir('/save').join(' ')");
  check(`a write after the storage was cleared is kept (${files})`, files.includes('kept.txt'), d);
  check('the page says no more once the copy is made', await browser.evaluate("document.getElementById('notice').hidden"));
}

async function turnsToPortrait(browser) {
  // The phone turned upright: the game fills the page at its new size, at two pixels a CSS pixel (the page's cap).
  await browser.resize({ width: 390, height: 844, scale: 3, touch: true });
  let size = [];
  for (let waited = 0; waited < 10000; waited += 100) {
    size = await browser.evaluate('[Module.canvas.width, Module.canvas.height]');
    if (size[0] === 780 && size[1] === 1688) break;
    await sleep(100);
  }
  await sleep(500);
  await browser.screenshot(join(outFolder, 'phone-portrait-menu.png'));
  check(`the canvas fills the upright phone (${size.join(' x ')} pixels)`, size[0] === 780 && size[1] === 1688,
    await browser.dump());
}

let server = await startServer(pageFolder);
const browser = await engines[engine].launch();
let failed = false;
try {
  await browser.open({ width: 844, height: 390, scale: 3, touch: true });
  await installable(browser, server);
  await worksOffline(browser, server);
  server = await startServer(pageFolder, server.port);
  await turnsUprightInBattle(browser);
  await hiddenIsSilent(browser);
  await drawsAfterALostContext(browser);
  await revisits(browser, server.url);
  await backKeyLeaves(browser, server.url);
  server = await takesANewBuildAtTheNextStart(browser, server);
  if (engine === 'chromium') {
    await play(browser, server.url);
    await winWithTheBot(browser, server.url);
    await reloadAndCheck(browser, server.url);
    await damagedSaveIsSetAside(browser);
    await survivesClearedStorage(browser, server.url);
    await turnsToPortrait(browser);
  }
} catch (error) {
  failed = true;
  console.error(`FAILED (${engine}): ${error.message}`);
  try { await browser.screenshot(join(outFolder, `${engine}-failure.png`)); } catch { /* the page may be gone */ }
} finally {
  await browser.close();
  await server.stop();
}
process.exit(failed ? 1 : 0);
