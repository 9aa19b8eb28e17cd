#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
"""A static web server for the site, on 127.0.0.1 only.

  serve.py FOLDER [PORT [GREETING]]

It serves the files of FOLDER as a static server configured for precompressed
files does: a file's .br copy to a browser that accepts brotli, else its .gz
copy to one that accepts gzip, else the file itself, with the type of the
file. PORT 0 (the default) takes a free port; the first line printed is the
address, or GREETING with the address in place of its {address}. A port that
cannot be had (taken, or one below 1024 for a user other than root) ends it
with exit status 3 and the reason; Ctrl+C ends it quietly.
"""
import errno
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".txt": "text/plain; charset=utf-8",
    ".json": "application/json",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        encoding = None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        else:
            served = path
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.path.getsize(served)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return open(served, "rb")

    def log_message(self, *args):
        pass


PORT_UNAVAILABLE = 3


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    greeting = sys.argv[3] if len(sys.argv) > 3 else "{address}"
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as error:
        reasons = {errno.EADDRINUSE: "is taken: another program listens there",
                   errno.EACCES: "is not open to this user: a port below 1024 needs root"}
        if error.errno not in reasons:
            raise
        print(f"Port {port} on 127.0.0.1 {reasons[error.errno]}.", file=sys.stderr)
        sys.exit(PORT_UNAVAILABLE)
    with server:
        print(greeting.replace("{address}", f"http://127.0.0.1:{server.server_address[1]}/"),
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
