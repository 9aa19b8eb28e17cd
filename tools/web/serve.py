#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
"""A static web server for the site, on 127.0.0.1 only.

  serve.py [--log] [--link LATENCY,BITS] FOLDER [PORT [GREETING]]

It serves the files of FOLDER as a static server configured for the site
does (README, "Putting the site on a web server"): a file's .br copy to a
browser that accepts brotli, else its .gz copy to one that accepts gzip, else
the file itself, with the type of the file; with an ETag and Last-Modified
for each, and 304 Not Modified to a browser that has that copy already; a file
named after its content (found.3f9a1c07b2.wasm) to be kept for a year without
asking, every other (the pages, sw.js) to be checked again on each visit.
PORT 0 (the default) takes a free port; the first line printed is the
address, or GREETING with the address in place of its {address}. A port that
cannot be had (taken, or one below 1024 for a user other than root) ends it
with exit status 3 and the reason; Ctrl+C ends it quietly. With --log, each
answer then prints a line: method, path, status and the bytes sent, headers
included. With --link, every answer goes as over a network link of that
latency (milliseconds until its headers) and bandwidth (bits a second, which
all answers share), for the benchmark.
"""
import email.utils
import errno
import hashlib
import http.server
import os
import re
import sys
import threading
import time

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".ttf": "font/ttf",
    ".txt": "text/plain; charset=utf-8",
    ".json": "application/json",
}
FINGERPRINTED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
KEPT_FOR_GOOD = "public, max-age=31536000, immutable"
CHECKED_EACH_TIME = "no-cache"

_tags = {}
_tags_lock = threading.Lock()
_log_lock = threading.Lock()


def entity_tag(path):
    """The ETag of a file: a digest of its content, kept while the file stays."""
    status = os.stat(path)
    key = (path, status.st_mtime_ns, status.st_size)
    with _tags_lock:
        if key not in _tags:
            with open(path, "rb") as file:
                _tags[key] = '"' + hashlib.sha256(file.read()).hexdigest()[:20] + '"'
        return _tags[key]


class Link:
    """A network link that every answer goes over: each waits the latency
    before its headers, and their bytes share the bandwidth."""

    def __init__(self, latency_ms, bits_per_second):
        self.latency = latency_ms / 1000
        self.bytes_per_second = bits_per_second / 8
        self.lock = threading.Lock()
        self.free_at = 0.0

    def wait_latency(self):
        time.sleep(self.latency)

    def wait_to_send(self, count):
        with self.lock:
            start = max(time.monotonic(), self.free_at)
            self.free_at = start + count / self.bytes_per_second
            wait = self.free_at - time.monotonic()
        if wait > 0:
            time.sleep(wait)


class Handler(http.server.SimpleHTTPRequestHandler):
    log_answers = False
    link = None

    def send_head(self):
        if self.link:
            self.link.wait_latency()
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
        tag = entity_tag(served)
        modified = email.utils.formatdate(os.stat(served).st_mtime, usegmt=True)
        unchanged = (tag in self.headers.get("If-None-Match", "")
                     if "If-None-Match" in self.headers
                     else self.headers.get("If-Modified-Since") == modified)
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if os.path.isfile(path + ".br") or os.path.isfile(path + ".gz"):
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", KEPT_FOR_GOOD if FINGERPRINTED.search(path) else CHECKED_EACH_TIME)
        if unchanged:
            self.end_headers()
            return None
        self.send_header("Content-Length", str(os.path.getsize(served)))
        self.end_headers()
        return open(served, "rb")

    def copyfile(self, source, outputfile):
        if not self.link:
            return super().copyfile(source, outputfile)
        while chunk := source.read(16384):
            self.link.wait_to_send(len(chunk))
            outputfile.write(chunk)
        return None

    def send_response(self, code, message=None):
        self.code = code
        super().send_response(code, message)

    def end_headers(self):
        self.header_bytes = sum(map(len, self._headers_buffer))
        super().end_headers()

    def do_GET(self):
        opened = self.send_head()
        body = 0
        if opened:
            with opened:
                body = os.fstat(opened.fileno()).st_size
                try:
                    self.copyfile(opened, self.wfile)
                except (BrokenPipeError, ConnectionResetError):
                    return  # the browser went away (a page closed while it loaded)
        self.log_answer(body)

    def do_HEAD(self):
        opened = self.send_head()
        if opened:
            opened.close()
        self.log_answer(0)

    def log_answer(self, body):
        if self.log_answers:
            with _log_lock:  # one whole line at a time from the server's threads
                sys.stdout.write(f"{self.command} {self.path} {self.code} {self.header_bytes + body}\n")
                sys.stdout.flush()

    def log_message(self, *args):
        pass


PORT_UNAVAILABLE = 3


def main():
    arguments = sys.argv[1:]
    if "--log" in arguments:
        arguments.remove("--log")
        Handler.log_answers = True
    if "--link" in arguments:
        at = arguments.index("--link")
        latency, bits = arguments[at + 1].split(",")
        Handler.link = Link(float(latency), float(bits))
        del arguments[at:at + 2]
    folder = arguments[0]
    port = int(arguments[1]) if len(arguments) > 1 else 0
    greeting = arguments[2] if len(arguments) > 2 else "{address}"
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
