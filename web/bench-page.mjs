// Measures the web build in headless Chromium: the download, the time from
// loading the page to the game's first frame, the frame gaps of the first
// 10 s, and frames per second with the worst frame at the main menu and in the
// busiest battle (8-3, the bot playing), at 1280 x 720 and at a phone's viewport.
//   node web/bench-page.mjs PAGE_FOLDER
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browser, sleep } from './Browser.mjs';
import { startServer } from './Server.mjs';

const pageFolder = process.argv[2];
if (!pageFolder) {
  console.error('usage: node web/bench-page.mjs PAGE_FOLDER');
  process.exit(2);
}

// Frame times from the page's own animation frames, kept from the start.
const recorder = `
  window.__frames = [];
  window.__firstFrame = null;
  for (const level of ['log', 'warn']) {
    const write = console[level].bind(console);
    console[level] = (...args) => {
      if (window.__firstFrame === null && String(args[0]).includes('first frame shown')) window.__firstFrame = performance.now();
      write(...args);
    };
  }
  const tick = (t) => { window.__frames.push(t); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);`;

function download() {
  let raw = 0, packed = 0;
  const rows = readdirSync(pageFolder).map((name) => {
    const bytes = readFileSync(join(pageFolder, name));
    const gz = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    return `${name} ${(bytes.length / 1024).toFixed(0)} KiB (${(gz / 1024).toFixed(0)} KiB gzip)`;
  });
  return `download: ${rows.join(', ')}; in all ${(raw / 1048576).toFixed(2)} MiB, ` +
    `${(packed / 1048576).toFixed(2)} MiB compressed (${(packed / 1e6).toFixed(2)} MB)`;
}

async function frameStats(browser, seconds) {
  const from = await browser.evaluate('window.__frames.length');
  await sleep(seconds * 1000);
  const frames = await browser.evaluate(`window.__frames.slice(${from})`);
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const total = frames[frames.length - 1] - frames[0];
  return `${((gaps.length * 1000) / total).toFixed(1)} fps, median ${gaps[gaps.length >> 1].toFixed(1)} ms, ` +
    `worst ${gaps[gaps.length - 1].toFixed(1)} ms`;
}

async function measure(browser, url, viewport, label) {
  await browser.resize(viewport);
  await browser.navigate('about:blank');
  await browser.navigate(url + '?verbose');  // the game says when its first frame is up
  await browser.until('the first frame', () => true, 60);
  await browser.until('the main menu', (d) => d.state === 'GameMenu', 90);
  const first = await browser.evaluate('window.__firstFrame');
  await sleep(Math.max(0, 10000 - ((await browser.evaluate('performance.now()')) - first)));
  const worstStart = await browser.evaluate(`(() => {
    const f = window.__frames.filter((t) => t >= window.__firstFrame && t <= window.__firstFrame + 10000);
    let worst = 0; for (let i = 1; i < f.length; ++i) worst = Math.max(worst, f[i] - f[i - 1]);
    return worst; })()`);
  console.log(`${label}: first frame ${first.toFixed(0)} ms after the page began loading; worst frame gap in the ` +
    `first 10 s after it ${worstStart.toFixed(1)} ms`);
  console.log(`${label}: main menu ${await frameStats(browser, 5)}`);

  // The busiest battle: a save that has passed 8-2 sends the bot into 8-3.
  await browser.storeFile('/save/UserData.xml', '<?xml version="1.0" encoding="utf-8"?><UserData>' +
    '<max_passed_level_id>8</max_passed_level_id><max_passed_sub_level_id>2</max_passed_sub_level_id></UserData>');
  await browser.navigate('about:blank');
  await browser.navigate(url + '?autopilot&seed=3');
  const busy = await browser.until('8-3 under way', (d) => d.state === 'run' && d.curlevel === 23 && d.alive >= 8, 180);
  const stats = await frameStats(browser, 10);
  const after = await browser.dump();
  console.log(`${label}: battle 8-3 (${busy.alive} to ${after.alive} enemies, ${after.playerShots + after.enemyShots} ` +
    `shells at the end) ${stats}`);
  await browser.evaluate("FS.unlink('/save/UserData.xml'); Module.persistSaves()");
}

console.log(download());
const server = await startServer(pageFolder);
const browser = await Browser.launch();
try {
  await browser.open({ width: 1280, height: 720 });
  await browser.call('Page.addScriptToEvaluateOnNewDocument', { source: recorder });
  await measure(browser, server.url, { width: 1280, height: 720, scale: 1, touch: false }, '1280x720');
  await measure(browser, server.url, { width: 844, height: 390, scale: 3, touch: true }, 'phone 844x390 at 3x');
} finally {
  await browser.close();
  server.stop();
}
