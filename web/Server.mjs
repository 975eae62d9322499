// The page's server (web/serve.py) on a free port of 127.0.0.1, for tests.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export async function startServer(folder) {
  const script = join(dirname(fileURLToPath(import.meta.url)), 'serve.py');
  const child = spawn('python3', [script, folder, '--port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const url = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error(`the server did not start:\n${output}`)), 15000);
    const read = (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) { clearTimeout(timer); done(found[0]); }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    child.on('exit', () => { clearTimeout(timer); fail(new Error(`the server ended:\n${output}`)); });
  });
  return { url, stop: () => child.kill() };
}
