// A browser run as a child process in a home of its own, spoken to in numbered calls that it
// answers by number (Chromium's DevTools pipe, Firefox's Marionette socket). Whatever ends the
// browser fails every call still waiting, with the browser's last words, instead of leaving the
// test hanging.
import { rmSync } from 'node:fs';
import { PageDriver, sleep } from './PageDriver.mjs';

export class ChildBrowser extends PageDriver {
  constructor(child, profile, name) {
    super();
    this.child = child;
    this.profile = profile;
    this.log = '';
    this.nextId = 1;
    this.waiting = new Map();
    child.stderr.on('data', (chunk) => { this.log += chunk; });
    this.exited = new Promise((done) => child.on('exit', done));
    child.on('exit', () => this.failWaiting(`${name} ended`));
  }

  // One call named `name`: `send(id)` puts it on the wire; `answer(id, ...)` settles it.
  numberedCall(name, send) {
    const id = this.nextId++;
    return new Promise((done, fail) => {
      this.waiting.set(id, { done, fail, name });
      send(id);
    });
  }

  // The browser's answer to call `id`: a result, or the text of its error.
  answer(id, error, result) {
    const call = this.waiting.get(id);
    this.waiting.delete(id);
    if (!call) return;
    if (error) call.fail(new Error(`${call.name}: ${error}`));
    else call.done(result);
  }

  failWaiting(why) {
    for (const { fail } of this.waiting.values()) fail(new Error(`${why}\n${this.log.slice(-2000)}`));
    this.waiting.clear();
  }

  // Asks the browser to quit (waiting `seconds` at most), kills it if it has not ended 5 s later,
  // and takes its home away.
  async end(quit, seconds) {
    try { await Promise.race([quit(), sleep(seconds * 1000)]); } catch { /* it may be gone already */ }
    const killer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await this.exited;
    clearTimeout(killer);
    rmSync(this.profile, { recursive: true, force: true });
  }
}
