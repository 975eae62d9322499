// Firefox ESR (Debian's firefox-esr) driven headless through Marionette, its
// own remote protocol: length-prefixed JSON over TCP. Marionette listens only
// on 127.0.0.1:2828, so each run needs a network namespace of its own
// (browser-test.mjs starts itself in one). Headless Firefox makes no WebGL
// context here: the game draws on a 2D canvas. Touch actions arrive as touches.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { join } from 'node:path';
import { ChildBrowser } from './ChildBrowser.mjs';
import { asyncEvaluation, evaluationResult, ownHome, sleep, tapActions } from './PageDriver.mjs';

const kPort = 2828;
const kPreferences = {
  'marionette.port': kPort,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.aboutwelcome.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.disabledForTesting': true,
  'browser.sessionstore.resume_from_crash': false,
  'dom.disable_open_during_load': false,
  'media.autoplay.default': 0,
};

export class FirefoxBrowser extends ChildBrowser {
  static async launch() {
    const { home: profile, env } = ownHome('firefox');
    writeFileSync(join(profile, 'user.js'),
      Object.entries(kPreferences).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});`).join('\n'));
    const child = spawn(process.env.TW_FIREFOX || 'firefox-esr',
      ['--headless', '--marionette', '--no-remote', '--profile', profile, 'about:blank'],
      { stdio: ['ignore', 'ignore', 'pipe'], env: { ...env, MOZ_HEADLESS: '1' } });
    const browser = new FirefoxBrowser(child, profile);
    for (let tries = 0; ; ++tries) {
      try {
        await browser.connect();
        break;
      } catch (error) {
        if (tries > 100) throw new Error(`no Marionette on 127.0.0.1:${kPort}: ${error.message}\n${browser.log.slice(-2000)}`);
        await sleep(200);
      }
    }
    await browser.command('WebDriver:NewSession', { capabilities: { alwaysMatch: { acceptInsecureCerts: true } } });
    return browser;
  }

  constructor(child, profile) {
    super(child, profile, 'firefox');
  }

  connect() {
    return new Promise((done, fail) => {
      const socket = connect(kPort, '127.0.0.1');
      let buffer = Buffer.alloc(0), greeted = false;
      socket.on('error', fail);
      socket.on('close', () => this.failWaiting('Marionette closed the connection'));
      socket.on('data', (chunk) => {
        buffer = Buffer.concat([buffer, chunk]);
        for (;;) {
          const colon = buffer.indexOf(':');
          if (colon < 0) break;
          const length = Number(buffer.toString('latin1', 0, colon));
          if (buffer.length < colon + 1 + length) break;
          const message = JSON.parse(buffer.toString('utf8', colon + 1, colon + 1 + length));
          buffer = buffer.subarray(colon + 1 + length);
          if (!greeted) {
            greeted = true;
            this.socket = socket;
            done();
            continue;
          }
          const [, id, error, result] = message;
          this.answer(id, error && `${error.error} ${error.message}`, result);
        }
      });
    });
  }

  command(name, params = {}) {
    return this.numberedCall(name, (id) => {
      const text = JSON.stringify([0, id, name, params]);
      this.socket.write(`${Buffer.byteLength(text)}:${text}`);
    });
  }

  async open(viewport) { await this.resize(viewport); }

  async resize({ width, height }) {
    await this.command('WebDriver:SetWindowRect', { width, height });
    const [innerWidth, innerHeight] = await this.evaluate('[window.innerWidth, window.innerHeight]');
    if (innerWidth !== width || innerHeight !== height) {
      await this.command('WebDriver:SetWindowRect', { width: 2 * width - innerWidth, height: 2 * height - innerHeight });
    }
    this.viewport = { width, height, scale: 1, touch: true };
  }

  navigate(url) { return this.command('WebDriver:Navigate', { url }); }
  back() { return this.command('WebDriver:Back'); }

  async evaluate(expression) {
    const { value: answer } = await this.command('WebDriver:ExecuteAsyncScript', { args: [], script: asyncEvaluation(expression) });
    return evaluationResult(expression, answer);
  }

  async tap(point) {
    await this.command('WebDriver:PerformActions', tapActions(point, 'touch'));
    await this.command('WebDriver:ReleaseActions');
  }

  async setHidden(hidden) {
    if (hidden) await this.command('WebDriver:MinimizeWindow');
    else await this.command('WebDriver:SetWindowRect', { width: this.viewport.width, height: this.viewport.height });
  }

  async screenshot(file) {
    const { value } = await this.command('WebDriver:TakeScreenshot', { full: false });
    writeFileSync(file, Buffer.from(value, 'base64'));
  }

  async close() {
    await this.end(() => this.command('Marionette:Quit'), 5);
    this.socket?.destroy();
  }
}
