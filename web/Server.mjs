// The page's server (web/serve.py) on 127.0.0.1, for tests: on a free port,
// or on `port` (the same origin again after a stop). `requests` holds the
// paths it was asked for since the last `forget()` ("/index.wasm 200"),
// `bytes` how many it sent for them.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export async function startServer(folder, port = 0) {
  const script = join(dirname(fileURLToPath(import.meta.url)), 'serve.py');
  const child = spawn('python3', [script, folder, '--port', String(port), '--log'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const server = {
    requests: [],
    bytes: 0,
    forget() { this.requests = []; this.bytes = 0; },
    stop() {
      if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
      const ended = new Promise((done) => child.on('exit', done));
      child.kill();
      return ended;
    },
  };
  server.url = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error(`the server did not start:\n${output}`)), 15000);
    let started = false, partial = '';
    const read = (chunk) => {
      output += chunk;
      if (!started) {
        const found = output.match(/http:\/\/127\.0\.0\.1:\d+\//);
        if (found) { started = true; clearTimeout(timer); done(found[0]); }
      }
      partial += chunk;
      const lines = partial.split('\n');
      partial = lines.pop();
      for (const line of lines) {
        const request = line.match(/^GET (\S+) (\d+) (\d+) bytes/);
        if (request) {
          server.requests.push(`${request[1]} ${request[2]}`);
          server.bytes += Number(request[3]);
        }
      }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    child.on('exit', () => { clearTimeout(timer); if (!started) fail(new Error(`the server ended:\n${output}`)); });
  });
  server.port = Number(new URL(server.url).port);
  return server;
}
