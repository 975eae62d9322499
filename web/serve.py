#!/usr/bin/env python3
"""Serves the web build's page folder on 127.0.0.1 only, each file sent
gzip-compressed to a browser that takes it (every browser does).

    web/serve.py FOLDER [--port N]
"""
import argparse
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    compressed = {}  # path -> (mtime, gzip bytes)

    def do_GET(self):
        self.send_file(with_body=True)

    def do_HEAD(self):
        self.send_file(with_body=False)

    def send_file(self, with_body):
        path = self.translate_path(self.path)  # stays inside the folder
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        kind = TYPES.get(os.path.splitext(path)[1])
        if kind is None or not os.path.isfile(path):
            self.send_error(404, "Not found")
            return
        body, encoding = self.body_of(path)
        self.send_response(200)
        self.send_header("Content-Type", kind)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def body_of(self, path):
        accepts = self.headers.get("Accept-Encoding", "")
        if "gzip" not in [part.split(";")[0].strip() for part in accepts.split(",")]:
            with open(path, "rb") as file:
                return file.read(), None
        mtime = os.stat(path).st_mtime_ns
        cached = self.compressed.get(path)
        if cached is None or cached[0] != mtime:
            with open(path, "rb") as file:
                cached = (mtime, gzip.compress(file.read(), compresslevel=9, mtime=0))
            self.compressed[path] = cached
        return cached[1], "gzip"

    def log_message(self, format, *args):
        pass  # quiet: the game's own output matters in the terminal


def main():
    parser = argparse.ArgumentParser(description="Serve the web build on 127.0.0.1")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    if not 0 <= options.port < 65536:
        parser.error("--port takes 1 to 65535 (0: any free port)")
    folder = os.path.abspath(options.folder)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve.py: {folder} holds no index.html: build the web version first")
    handler = lambda *a, **k: PageHandler(*a, directory=folder, **k)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        sys.exit(f"serve.py: cannot serve on 127.0.0.1:{options.port}: {error.strerror}")
    print(f"Tank Waves is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
