#!/usr/bin/env python3
"""Serves the web build's page folder on 127.0.0.1 only, each file sent
gzip-compressed to a browser that takes it (every browser does), with an
ETag and a Last-Modified date, so that a browser that already holds a file
asks for it and is told it has not changed (304) instead of taking it again.

    web/serve.py FOLDER [--port N] [--log]

--log prints one line a request ("GET /index.wasm 200 1024 bytes") on
standard output, which the browser tests read to see what a visit fetched.
"""
import argparse
import email.utils
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    compressed = {}  # path -> ((mtime, size), gzip bytes)
    log_requests = False

    def do_GET(self):
        self.send_file(with_body=True)

    def do_HEAD(self):
        self.send_file(with_body=False)

    def send_file(self, with_body):
        path = self.translate_path(self.path)  # stays inside the folder; drops the query
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        kind = TYPES.get(os.path.splitext(path)[1])
        if kind is None or not os.path.isfile(path):
            self.send_error(404, "Not found")
            self.note(404, 0)
            return
        stat = os.stat(path)
        gzipped = self.takes_gzip()
        # One tag a content and encoding: the same file compressed is another body.
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-gz" if gzipped else "")
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.unchanged(tag, stat.st_mtime):
            self.send_response(304)
            self.validators(tag, modified)
            self.end_headers()
            self.note(304, 0)
            return
        body = self.gzip_of(path, stat) if gzipped else self.read(path)
        self.send_response(200)
        self.send_header("Content-Type", kind)
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.validators(tag, modified)
        self.end_headers()
        if with_body:
            self.wfile.write(body)
        self.note(200, len(body))

    def validators(self, tag, modified):
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        # Kept, but asked about again each time: a new build shows at once.
        self.send_header("Cache-Control", "no-cache")

    def unchanged(self, tag, mtime):
        asked = self.headers.get("If-None-Match")
        if asked is not None:
            return tag in [part.strip().removeprefix("W/") for part in asked.split(",")] or asked.strip() == "*"
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, OverflowError):
            return False

    def takes_gzip(self):
        accepts = self.headers.get("Accept-Encoding", "")
        return "gzip" in [part.split(";")[0].strip() for part in accepts.split(",")]

    @staticmethod
    def read(path):
        with open(path, "rb") as file:
            return file.read()

    def gzip_of(self, path, stat):
        cached = self.compressed.get(path)
        if cached is None or cached[0] != (stat.st_mtime_ns, stat.st_size):
            cached = ((stat.st_mtime_ns, stat.st_size), gzip.compress(self.read(path), compresslevel=9, mtime=0))
            self.compressed[path] = cached
        return cached[1]

    def note(self, status, length):
        if self.log_requests:
            print(f"{self.command} {self.path} {status} {length} bytes", flush=True)

    def log_message(self, format, *args):
        pass  # quiet: the game's own output matters in the terminal


def main():
    parser = argparse.ArgumentParser(description="Serve the web build on 127.0.0.1")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--log", action="store_true", help="print each request on standard output")
    options = parser.parse_args()
    if not 0 <= options.port < 65536:
        parser.error("--port takes 1 to 65535 (0: any free port)")
    folder = os.path.abspath(options.folder)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve.py: {folder} holds no index.html: build the web version first")
    PageHandler.log_requests = options.log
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
