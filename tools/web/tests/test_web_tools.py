#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
"""The web build's scripts that a newcomer meets first, without a browser: the
headless Chromium driver (browser.py) against a stand-in "chromium" on the
PATH, and the site's server (serve.py) on a port already taken."""
import base64
import hashlib
import os
import signal
import socket
import subprocess
import sys
import tempfile
import textwrap
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.dirname(HERE)
sys.path.insert(0, WEB)

import browser  # noqa: E402

# The stand-in browser: started as Chromium is, it starts a helper process of
# its own (as Chromium starts its zygote and renderers) that does not end on
# SIGTERM, writes both process ids into FAKE_PIDS, and then does what FAKE_MODE
# says.
#   fail: says why it cannot start, as Chromium does, and ends;
#   listen: writes DevToolsActivePort for the port in FAKE_PORT and waits;
#   hang: never writes it, and waits.
FAKE_CHROMIUM = textwrap.dedent("""\
    #!/usr/bin/python3
    import os, subprocess, sys, time
    mode = os.environ["FAKE_MODE"]
    if mode == "fail":
        print("[1:1:0101/000000.000000:ERROR:zygote_host_impl_linux.cc(128)] No usable sandbox! "
              "Install chromium-sandbox.", file=sys.stderr)
        sys.exit(1)
    helper = subprocess.Popen(["sh", "-c", "trap '' TERM; echo ready; exec sleep 600"],
                              stdout=subprocess.PIPE)
    helper.stdout.readline()
    with open(os.environ["FAKE_PIDS"], "w") as pids:
        pids.write(f"{os.getpid()} {helper.pid}\\n")
    profile = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--user-data-dir="))
    if mode == "listen":
        with open(os.path.join(profile, "DevToolsActivePort"), "w") as port:
            port.write(os.environ["FAKE_PORT"] + "\\n/devtools/browser/fake\\n")
    time.sleep(600)
""")


def alive(pid):
    """Whether the process is there and not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class DevToolsEndpoint:
    """A WebSocket endpoint that answers as Chromium 150's DevTools endpoint
    does: 403 to a handshake that names an Origin, else it accepts."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            connection, _ = self.listener.accept()
            with connection:
                request = b""
                while b"\r\n\r\n" not in request:
                    request += connection.recv(4096)
                headers = dict(line.split(": ", 1) for line in
                               request.decode().split("\r\n")[1:] if ": " in line)
                if "Origin" in headers:
                    connection.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
                    continue
                accept = base64.b64encode(hashlib.sha1(
                    (headers["Sec-WebSocket-Key"] + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11")
                    .encode()).digest()).decode()
                connection.sendall(("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                    "Connection: Upgrade\r\nSec-WebSocket-Accept: "
                                    f"{accept}\r\n\r\n").encode())
                connection.recv(4096)  # until the client closes


class BrowserDriver(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        bin_dir = os.path.join(self.work.name, "bin")
        os.mkdir(bin_dir)
        fake = os.path.join(bin_dir, "chromium")
        with open(fake, "w") as file:
            file.write(FAKE_CHROMIUM)
        os.chmod(fake, 0o755)
        self.temp = os.path.join(self.work.name, "tmp")
        os.mkdir(self.temp)
        self.pids = os.path.join(self.work.name, "pids")
        self.environment = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                                TMPDIR=self.temp, FAKE_PIDS=self.pids)
        self.saved = {name: os.environ.get(name) for name in self.environment}
        os.environ.update(self.environment)
        tempfile.tempdir = None

    def tearDown(self):
        for name, value in self.saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        tempfile.tempdir = None
        for pid in self.started():
            if alive(pid):
                os.kill(pid, signal.SIGKILL)
        self.work.cleanup()

    def started(self):
        return [int(pid) for pid in browser.read_if_there(self.pids).split()]

    def assertAllGone(self):
        self.assertEqual(len(self.started()), 2, "the stand-in browser did not start")
        self.assertEqual([pid for pid in self.started() if alive(pid)], [],
                         "the browser or a process of it outlived the driver")
        self.assertEqual(os.listdir(self.temp), [], "the browser's profile was left behind")

    def test_connects_without_an_origin_and_ends_the_browser_when_done(self):
        endpoint = DevToolsEndpoint()
        os.environ.update(FAKE_MODE="listen", FAKE_PORT=str(endpoint.port))
        with browser.Browser() as connected:
            self.assertTrue(connected.socket.connected)
        self.assertAllGone()

    def test_a_refused_connection_ends_the_browser(self):
        listener = socket.create_server(("127.0.0.1", 0))
        port = listener.getsockname()[1]
        listener.close()  # nothing listens there any more
        os.environ.update(FAKE_MODE="listen", FAKE_PORT=str(port))
        with self.assertRaises(ConnectionRefusedError):
            browser.Browser()
        self.assertAllGone()

    def test_a_browser_that_cannot_start_is_heard(self):
        os.environ.update(FAKE_MODE="fail")
        with self.assertRaises(SystemExit) as raised:
            browser.Browser()
        self.assertIn("No usable sandbox! Install chromium-sandbox.", str(raised.exception))
        self.assertNotIn("zygote_host_impl_linux", str(raised.exception))
        self.assertEqual(os.listdir(self.temp), [])

    def test_a_signal_while_it_waits_ends_the_browser(self):
        # A program that waits for the browser forever, ended from outside as
        # Ctrl+C, a kill or a closed terminal end it; with the signals as a
        # terminal leaves them, whatever this test was started with.
        waiting = textwrap.dedent("""\
            import signal, sys
            signal.signal(signal.SIGINT, signal.default_int_handler)
            signal.signal(signal.SIGTERM, signal.SIG_DFL)
            signal.signal(signal.SIGHUP, signal.SIG_DFL)
            sys.path.insert(0, sys.argv[1])
            import browser
            browser.Browser()
            """)
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=signal.Signals(number).name):
                if os.path.exists(self.pids):
                    os.remove(self.pids)
                program = subprocess.Popen([sys.executable, "-c", waiting, WEB],
                                           env=dict(self.environment, FAKE_MODE="hang"),
                                           stderr=subprocess.DEVNULL)
                while len(self.started()) < 2 and program.poll() is None:
                    threading.Event().wait(0.02)
                program.send_signal(number)
                self.assertNotEqual(program.wait(), 0)
                self.assertAllGone()


class SiteServer(unittest.TestCase):
    def test_a_taken_port_is_said_to_be_taken(self):
        with tempfile.TemporaryDirectory() as site, socket.create_server(("127.0.0.1", 0)) as taken:
            port = str(taken.getsockname()[1])
            served = subprocess.run([sys.executable, os.path.join(WEB, "serve.py"), site, port],
                                    capture_output=True, text=True)
        self.assertEqual(served.returncode, 3)
        self.assertEqual(served.stderr, f"Port {port} on 127.0.0.1 is taken: another program "
                                        "listens there.\n")


if __name__ == "__main__":
    unittest.main()
