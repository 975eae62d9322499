// Headless Chromium driven through its DevTools protocol over a pipe (no
// network port, no packages): start it, open a page with a phone's or a
// desktop's viewport, touch it; reading the game is PageDriver's.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { ChildBrowser } from './ChildBrowser.mjs';
import { ownHome, sleep } from './PageDriver.mjs';

export { sleep };

export class Browser extends ChildBrowser {
  static async launch() {
    const { home: profile, env } = ownHome('chromium');
    const flags = ['--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
      '--no-default-browser-check', '--disable-extensions', '--disable-background-networking',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
      '--mute-audio', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage'];
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');  // root (CI) cannot use the sandbox
    const child = spawn(process.env.TW_CHROMIUM || '/usr/bin/chromium', [...flags, 'about:blank'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], env });
    const browser = new Browser(child, profile);
    await browser.call('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    super(child, profile, 'chromium');
    this.listeners = [];
    this.session = null;
    let buffer = '';
    child.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffer.slice(0, end)));
        buffer = buffer.slice(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      this.answer(message.id, message.error?.message, message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  // One protocol call; in the page's session unless `browserWide`.
  call(method, params = {}, browserWide = !this.session) {
    return this.numberedCall(method, (id) => {
      const message = { id, method, params };
      if (!browserWide) message.sessionId = this.session;
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // A tab with this viewport (CSS pixels, device pixel ratio, touch or not).
  async open({ width, height, scale = 1, touch = false }) {
    const { targetId } = await this.call('Target.createTarget', { url: 'about:blank' }, true);
    const { sessionId } = await this.call('Target.attachToTarget', { targetId, flatten: true }, true);
    this.session = sessionId;
    this.targetId = targetId;
    this.console = [];
    this.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') this.console.push(m.params.args.map((a) => a.value).join(' '));
      if (m.method === 'Runtime.exceptionThrown') this.console.push('exception: ' + JSON.stringify(m.params.exceptionDetails));
    });
    await this.call('Runtime.enable');
    await this.call('Page.enable');
    await this.resize({ width, height, scale, touch });
  }

  async resize({ width, height, scale = 1, touch = false }) {
    await this.call('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: touch });
    await this.call('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: touch ? 5 : 1 });
    this.viewport = { width, height, scale, touch };
  }

  navigate(url) {
    return this.load(() => this.call('Page.navigate', { url }));
  }

  reload() {
    return this.load(() => this.call('Page.reload', { ignoreCache: false }));
  }

  async load(start) {
    const loaded = new Promise((done) => {
      const listener = (m) => {
        if (m.sessionId === this.session && m.method === 'Page.loadEventFired') {
          this.listeners.splice(this.listeners.indexOf(listener), 1);
          done();
        }
      };
      this.listeners.push(listener);
    });
    await start();
    await loaded;
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.call('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  async touch(type, points) {
    await this.call('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) });
  }

  async tap(point) {
    await this.touch('touchStart', [point]);
    await sleep(60);
    await this.touch('touchEnd', []);
  }

  // The tab closed, and the game opened in a new one once the browser has
  // let go of the pages of the build in hand: a worker waiting with the next
  // build then takes over, as when a phone's game is closed and opened again.
  async startAgain() {
    const old = this.targetId;
    await this.open(this.viewport);
    await this.call('Target.closeTarget', { targetId: old }, true);
    const versions = new Map();
    const listener = (m) => {
      if (m.method !== 'ServiceWorker.workerVersionUpdated') return;
      for (const version of m.params.versions) versions.set(version.versionId, version.status);
    };
    this.listeners.push(listener);
    await this.call('ServiceWorker.enable');
    const settled = () => versions.size > 0 && [...versions.values()].every((s) => s === 'activated' || s === 'redundant');
    for (let waited = 0; waited < 20000 && !settled(); waited += 100) await sleep(100);
    this.listeners.splice(this.listeners.indexOf(listener), 1);
    await this.call('ServiceWorker.disable');
  }

  // The page out of sight (its window minimised) and back.
  async setHidden(hidden) {
    const { windowId } = await this.call('Browser.getWindowForTarget', {}, false);
    await this.call('Browser.setWindowBounds', { windowId, bounds: { windowState: hidden ? 'minimized' : 'normal' } }, true);
  }

  async back() {
    const { currentIndex, entries } = await this.call('Page.getNavigationHistory');
    // A page taken back from the back-forward cache fires no load event.
    await this.call('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
    await sleep(500);
  }

  async screenshot(file) {
    const { data } = await this.call('Page.captureScreenshot', { format: 'png' });
    writeFileSync(file, Buffer.from(data, 'base64'));
  }

  close() {
    return this.end(() => this.call('Browser.close', {}, true), 3);
  }
}
