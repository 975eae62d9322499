// Plays the web build in headless Chromium as a player on a phone would: a
// phone's viewport (844 x 390 CSS pixels at 3x, touch); the first tap wakes
// the sound; the music is switched off in the settings, which the browser's
// back closes; taps into 1-1, drives the tank with a finger on the stick and
// takes a picture; lets the bot win 1-1 in the page, reloads it and finds the
// progress and the music setting still there; breaks the save in the
// browser's storage and finds it set aside after a reload; turns the phone
// upright and finds the game filling the page.
//   node web/browser-test.mjs PAGE_FOLDER OUT_FOLDER
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { Browser, sleep } from './Browser.mjs';
import { startServer } from './Server.mjs';

const [pageFolder, outFolder] = process.argv.slice(2);
if (!pageFolder || !outFolder) {
  console.error('usage: node web/browser-test.mjs PAGE_FOLDER OUT_FOLDER');
  process.exit(2);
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
  await browser.touch('touchEnd', []);
  const moved = Math.hypot(d.px - start.px, d.pz - start.pz);
  check(`the tank moved ${moved.toFixed(1)} units`, moved > 3, d);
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

async function turnsToPortrait(browser) {
  // The phone turned upright: the game fills the page at its new size, pixel for pixel.
  await browser.resize({ width: 390, height: 844, scale: 3, touch: true });
  let size = [];
  for (let waited = 0; waited < 10000; waited += 100) {
    size = await browser.evaluate('[Module.canvas.width, Module.canvas.height]');
    if (size[0] === 1170 && size[1] === 2532) break;
    await sleep(100);
  }
  await sleep(500);
  await browser.screenshot(join(outFolder, 'phone-portrait-menu.png'));
  check(`the canvas fills the upright phone (${size.join(' x ')} pixels)`, size[0] === 1170 && size[1] === 2532,
    await browser.dump());
}

const server = await startServer(pageFolder);
const browser = await Browser.launch();
let failed = false;
try {
  await browser.open({ width: 844, height: 390, scale: 3, touch: true });
  await play(browser, server.url);
  await winWithTheBot(browser, server.url);
  await reloadAndCheck(browser, server.url);
  await damagedSaveIsSetAside(browser);
  await turnsToPortrait(browser);
} catch (error) {
  failed = true;
  console.error(`FAILED: ${error.message}`);
  try { await browser.screenshot(join(outFolder, 'failure.png')); } catch { /* the page may be gone */ }
} finally {
  await browser.close();
  server.stop();
}
process.exit(failed ? 1 : 0);
