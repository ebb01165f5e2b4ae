#!/usr/bin/env python3
"""Serves the site folder on 127.0.0.1 (by default port 8000), sending the
precompressed .br or .gz beside a file to a browser that takes Brotli or
gzip, and .wasm as application/wasm, which the browser wants for compiling
while it loads. A file the browser already has is answered "304 Not
Modified", compressed or not: the service worker's copy of the site costs
no second download.

    python3 web/serve.py build-web/site [--port 8000]

Only the files of that folder are served: http.server keeps requests inside
it. Port 0 picks a free port; the line "Serving ... at URL" names it."""

import argparse
import email.utils
import functools
import http.server
import os
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".sys": "application/octet-stream",
        ".ogg": "audio/ogg",
        ".webm": "audio/webm",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        takes = self.headers.get("Accept-Encoding", "")
        found = next(((e, path + suffix) for e, suffix in (("br", ".br"), ("gzip", ".gz"))
                      if e in takes and os.path.isfile(path) and os.path.isfile(path + suffix)), None)
        if found is None:
            return super().send_head()
        encoding, packed = found
        try:
            f = open(packed, "rb")
        except OSError:
            return super().send_head()
        stat = os.fstat(f.fileno())
        if self.not_modified_since(stat.st_mtime):
            f.close()
            self.send_response(304)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def not_modified_since(self, mtime):
        """Whether the request's If-Modified-Since covers a file of that time
        (as http.server does for the files it sends itself)."""
        since = self.headers.get("If-Modified-Since")
        if not since or "If-None-Match" in self.headers:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, IndexError, OverflowError, ValueError):
            return False
        return when.tzinfo is not None and int(mtime) <= when.timestamp()

    def end_headers(self):
        # The service worker keeps the files; the browser asks again each visit.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("LESTVOMAT_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve.py: no index.html in {args.site}")
    handler = functools.partial(SiteHandler, directory=os.path.abspath(args.site))
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        host, port = server.server_address[:2]
        print(f"Serving Lestvomat at http://{host}:{port}/ (Ctrl-C ends)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
