// WebKitGTK (the engine of every iPhone browser) driven through Debian's
// WebKitWebDriver over plain HTTP WebDriver calls, on an X display of its own
// (Xvfb). It has no touch here: a tap is a mouse click at the CSS point.
import { spawn } from 'node:child_process';
import { rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { PageDriver, asyncEvaluation, evaluationResult, ownHome, sleep, tapActions } from './PageDriver.mjs';

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.on('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

// An X server on the first free display it finds; the display's number.
async function startDisplay() {
  const child = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x900x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const display = await new Promise((done, fail) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) done(`:${text.trim()}`);
    });
    child.on('exit', () => fail(new Error('Xvfb did not start')));
  });
  return { display, child };
}

export class WebKitBrowser extends PageDriver {
  static async launch() {
    const { display, child: xvfb } = await startDisplay();
    const port = await freePort();
    const { home, env } = ownHome('webkit');
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: { ...env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'pipe'] });
    const browser = new WebKitBrowser(`http://127.0.0.1:${port}`, xvfb, driver, home);
    driver.stderr.on('data', (chunk) => { browser.log += chunk; });
    for (let tries = 0; ; ++tries) {
      try {
        const { sessionId } = await browser.request('POST', '/session', {
          capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { args: ['--automation'] } } } });
        browser.session = `/session/${sessionId}`;
        break;
      } catch (error) {
        if (tries > 50) throw error;
        await sleep(200);
      }
    }
    return browser;
  }

  constructor(address, xvfb, driver, home) {
    super();
    this.home = home;
    this.address = address;
    this.xvfb = xvfb;
    this.driver = driver;
    this.log = '';
    this.session = '';
  }

  async request(method, path, body) {
    const response = await fetch(this.address + path, { method,
      headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body) });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${answer.value?.error} ${answer.value?.message}`);
    return answer.value;
  }

  call(method, path, body) { return this.request(method, this.session + path, body); }

  // The viewport asked for, as near as the window lets it (`scale` and `touch` are Chromium's).
  async open(viewport) { await this.resize(viewport); }

  async resize({ width, height }) {
    // The window's frame takes some room: grow the window by it once the page has taken the
    // first size (the page's own size follows the window's a moment later).
    const pageSize = () => this.evaluate('[window.innerWidth, window.innerHeight]');
    const before = await pageSize();
    this.viewport = { width, height, scale: 1, touch: false };
    if (before[0] === width && before[1] === height) return;
    await this.call('POST', '/window/rect', { width, height });
    const [innerWidth, innerHeight] = await this.pageSizeAfter(before, pageSize);
    if (innerWidth !== width || innerHeight !== height) {
      await this.call('POST', '/window/rect',
        { width: Math.max(width, 2 * width - innerWidth), height: Math.max(height, 2 * height - innerHeight) });
      await this.pageSizeAfter([innerWidth, innerHeight], pageSize);
    }
  }

  // The page's size once it has moved from `before` and held for a tenth of a second; what it is
  // after two seconds when it does not move (the window was already of that size).
  async pageSizeAfter(before, pageSize) {
    const same = (a, b) => a && b && a[0] === b[0] && a[1] === b[1];
    let last = await pageSize();
    for (let tries = 0; tries < 20; ++tries) {
      await sleep(100);
      const now = await pageSize();
      if (same(now, last) && !same(now, before)) return now;
      last = now;
    }
    return last;
  }

  navigate(url) { return this.call('POST', '/url', { url }); }
  back() { return this.call('POST', '/back', {}); }

  async evaluate(expression) {
    const answer = await this.call('POST', '/execute/async', { args: [], script: asyncEvaluation(expression) });
    return evaluationResult(expression, answer);
  }

  async tap(point) {
    await this.call('POST', '/actions', tapActions(point, 'mouse'));
    await this.call('DELETE', '/actions');
  }

  // The page out of sight (the window minimised) and back.
  async setHidden(hidden) {
    if (hidden) await this.call('POST', '/window/minimize', {});
    else await this.call('POST', '/window/rect', { width: this.viewport.width, height: this.viewport.height });
  }

  // The driver's snapshot can fail while the window is still laying out after a resize (an
  // "unknown error" on a busy machine): it is asked again a few times before that counts.
  async screenshot(file) {
    for (let tries = 1; ; ++tries) {
      try {
        writeFileSync(file, Buffer.from(await this.call('GET', '/screenshot'), 'base64'));
        return;
      } catch (error) {
        if (tries === 5) throw error;
        await sleep(500);
      }
    }
  }

  async close() {
    try { await Promise.race([this.request('DELETE', this.session), sleep(5000)]); } catch { /* gone already */ }
    const ended = (child) => (child.exitCode !== null || child.signalCode !== null ? null :
      new Promise((done) => child.on('exit', done)));
    const waits = [ended(this.driver), ended(this.xvfb)];
    this.driver.kill();
    this.xvfb.kill();
    await Promise.all(waits);
    rmSync(this.home, { recursive: true, force: true });
  }
}
