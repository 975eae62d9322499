// What every browser driver does with the game's page once it can evaluate a
// script in it and tap a CSS point: read the state dump, wait for a state,
// find and tap widgets, write a file into the page's storage.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A home of the browser's own, and the environment that points it there: what the browser keeps
// (settings, caches, crash reports, the sound server's) stays in it and goes with it.
export function ownHome(name) {
  const home = mkdtempSync(join(tmpdir(), `tankwaves-${name}-`));
  return { home, env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, 'config'),
    XDG_CACHE_HOME: join(home, 'cache'), XDG_DATA_HOME: join(home, 'data') } };
}

// The two WebDriver engines (WebKitGTK, Firefox) run the same script and the same tap; only the
// way the command travels differs.
// A script that evaluates `expression` in the page and hands back {value} or {error}.
export function asyncEvaluation(expression) {
  return `
      const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (0, eval)(${JSON.stringify(expression)}))
        .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;
}

// What asyncEvaluation's script handed back: the value, or the page's error thrown here.
export function evaluationResult(expression, answer) {
  if (answer && answer.error) throw new Error(`${expression}: ${answer.error}`);
  return answer ? answer.value : undefined;
}

// One tap at a viewport point, as WebDriver actions, by a finger ('touch') or a mouse.
export function tapActions(point, pointerType) {
  return { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType },
    actions: [{ type: 'pointerMove', x: Math.round(point.x), y: Math.round(point.y), origin: 'viewport', duration: 0 },
      { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }] }] };
}

export class PageDriver {
  // The game closed and started again: here, left for an empty page.
  async startAgain() {
    await this.navigate('about:blank');
  }

  // Writes `text` to `path` in the page's data folder and waits until the page
  // has carried the folder into the browser's lasting storage.
  storeFile(path, text) {
    return this.evaluate(`new Promise((done) => {
      FS.writeFile(${JSON.stringify(path)}, ${JSON.stringify(text)});
      const stored = Module.savesStored;
      Module.persistSaves();
      const wait = () => (Module.savesStored > stored ? done() : setTimeout(wait, 50));
      wait();
    })`);
  }

  // The game's state dump, or null while the game has not started (or the
  // page is loading again).
  async dump() {
    try {
      const text = await this.evaluate(
        "typeof Module !== 'undefined' && Module.calledRun && Module._tw_web_dump ? Module.ccall('tw_web_dump', 'string') : ''");
      return text ? JSON.parse(text) : null;
    } catch (error) {
      if (/context|navigat|destroyed/i.test(error.message)) return null;
      throw error;
    }
  }

  // Waits until `test(dump)` holds and hands back that dump; fails after `seconds` with the last dump.
  until(what, test, seconds = 60) {
    return this.waitFor(what, async () => {
      const dump = await this.dump();
      return dump && (await test(dump)) ? dump : null;
    }, seconds);
  }

  // Waits until `expression`, evaluated in the page, is true (a page still loading is not).
  pageHolds(what, expression, seconds = 20) {
    return this.waitFor(what, async () => {
      try { return await this.evaluate(expression); } catch { return false; }
    }, seconds);
  }

  // Asks `probe` every tenth of a second until it hands back something; fails after `seconds`
  // with the game's last dump and the page's console.
  async waitFor(what, probe, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const found = await probe();
      if (found) return found;
      if (Date.now() > end) {
        throw new Error(`${what}: not after ${seconds} s\nlast dump: ${JSON.stringify(await this.dump())}\n` +
          `page console:\n${(this.console ?? []).slice(-30).join('\n')}`);
      }
      await sleep(100);
    }
  }

  // The CSS point at the centre of the shown widget named `name`, or null.
  // Only a point the game laid out for the canvas as it is now, and that held
  // over a frame, counts: just after the page turns or resizes, the game's
  // layout and the canvas the tap lands on may not yet agree.
  async widget(name) {
    const find = `(() => { const c = Module.canvas;
      return [Module.ccall('tw_web_find', 'string', ['string'], [${JSON.stringify(name)}]),
              c.width, c.height, c.clientWidth, c.clientHeight]; })()`;
    const read = async () => {
      const [text, w, h, cw, ch] = await this.evaluate(find);
      if (!text) return null;
      const [x, y, layoutW, layoutH, frame] = text.split(',').map(Number);
      if (layoutW !== w || layoutH !== h) return { frame, point: null };
      return { frame, point: { x: x * cw / w, y: (h - y) * ch / h } };
    };
    const first = await read();
    if (!first || !first.point) return null;
    for (let tries = 0; tries < 20; ++tries) {
      await sleep(20);
      const next = await read();
      if (!next || !next.point) return null;
      if (next.frame === first.frame) continue;
      const held = Math.abs(next.point.x - first.point.x) < 0.5 && Math.abs(next.point.y - first.point.y) < 0.5;
      return held ? next.point : null;
    }
    return first.point;
  }

  // Taps the named widget once it shows; fails when it does not within `seconds`.
  async tapWidget(name, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const point = await this.widget(name);
      if (point) return this.tap(point);
      if (Date.now() > end) throw new Error(`no widget ${name} shown after ${seconds} s\n${JSON.stringify(await this.dump())}`);
      await sleep(100);
    }
  }
}
