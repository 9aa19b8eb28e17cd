# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
"""A headless Chromium driven over its DevTools protocol, and the site's server.

What the web build's checks (browser-checks) and the benchmark (tools/bench)
share: Debian's chromium started headless with a fresh profile, pages opened
and driven with keys and clicks as a user drives them, on a screen of any
size, screenshots, the browser's clipboard read back, and the site's server
with the log of what it sent.
"""
import base64
import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))

# A name that the browser finds at 127.0.0.1 and nowhere else: an address of
# the site that it does not count as secure, as an office server's plain HTTP
# address is. No other name is looked up at all.
INSECURE_HOST = "bearvane.test"


class Server:
    """The site on 127.0.0.1 (serve.py) until stop(), on a free port or the
    one given, over a link of (latency in ms, bits a second) if one is given;
    its address, and the answers it gave: (method, path, status, bytes sent,
    headers included)."""

    def __init__(self, site, port=0, link=None):
        link = ["--link", ",".join(map(str, link))] if link else []
        # A session of its own: Ctrl+C reaches this process only, which ends the server.
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "serve.py"), "--log", *link, site, str(port)],
            stdout=subprocess.PIPE, text=True, start_new_session=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address:
            self.stop()
            raise SystemExit("the site's server did not start")
        self.answers = []
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            method, path, status, sent = line.split()
            self.answers.append((method, path, int(status), int(sent)))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()
        if hasattr(self, "reader"):
            self.reader.join()


@contextlib.contextmanager
def served(site, link=None):
    """The site on 127.0.0.1 (serve.py), for as long as the block runs, over the
    link if one is given (Server); its address."""
    server = Server(site, link=link)
    try:
        yield server.address
    finally:
        server.stop()


def chromium_command(profile):
    chromium = shutil.which("chromium")
    if not chromium:
        raise SystemExit("chromium is not on the PATH (Debian's package chromium)")
    command = [
        chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--user-data-dir=" + profile, "--remote-debugging-port=0",
        # WebGL, which Qt draws with, through SwiftShader when there is no GPU.
        "--enable-unsafe-swiftshader", "--window-size=1024,768",
        # Nothing but the site's address and its insecure name is reached.
        f"--host-resolver-rules=MAP {INSECURE_HOST} 127.0.0.1, MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
    ]
    # Chromium's sandbox refuses to run as root; as any other user it stays on.
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    return command + ["about:blank"]


def end_on_signals():
    """SIGTERM and SIGHUP end this program as Ctrl+C does, through its with
    blocks and finally clauses, so that the browser is ended and its profile
    removed also then."""
    for number in (signal.SIGTERM, signal.SIGHUP):
        if signal.getsignal(number) == signal.SIG_DFL:
            signal.signal(number, lambda received, frame: sys.exit(128 + received))


def read_if_there(path):
    try:
        with open(path) as file:
            return file.read()
    except FileNotFoundError:
        return ""


def living_members(group):
    """The processes of the process group that are not zombies: those a
    process that ended left to the system to reap are no more than a name."""
    members = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        stat = read_if_there(f"/proc/{entry}/stat")  # empty when it ended meanwhile
        if ")" in stat:
            state, _, process_group = stat.rsplit(")", 1)[1].split()[:3]
            if int(process_group) == group and state != "Z":
                members.append(int(entry))
    return members


def chromium_said(output):
    """The browser's own reason, from what it printed: its error lines without
    their prefix of process, time and source, else its last lines."""
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    errors = [line.split("] ", 1)[1] for line in lines
              if re.match(r"\[[^]]*:(ERROR|FATAL)[:\]]", line) and "] " in line]
    said = errors or lines[-5:]
    return "\n  ".join(said) if said else "it printed nothing"


class Browser:
    """One headless Chromium with a fresh profile; pages are opened with page().

    The browser, with every process it started, and its profile go on every way
    out: the end of the with block, an exception (one while it starts too),
    Ctrl+C, SIGTERM and SIGHUP."""

    def __init__(self):
        end_on_signals()
        self.socket = None
        self.process = None
        self.profile = tempfile.mkdtemp(prefix="bearvane-chromium-")
        self.output = tempfile.TemporaryFile()
        try:
            # A session of its own, so that close() ends its whole process group.
            self.process = subprocess.Popen(chromium_command(self.profile),
                                            stdin=subprocess.DEVNULL, stdout=self.output,
                                            stderr=subprocess.STDOUT, start_new_session=True)
            self.socket = self.connect()
        except BaseException:
            self.close()
            raise
        self.next_id = 0
        self.events = []

    def connect(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while len(written := read_if_there(port_file).split()) < 2:
            if self.process.poll() is not None:
                raise SystemExit(f"chromium did not start (exit status {self.process.returncode}):"
                                 f"\n  {self.said()}")
            if time.monotonic() > deadline:
                raise SystemExit(f"chromium did not start in 30 s:\n  {self.said()}")
            time.sleep(0.05)
        port, path = written[:2]
        # Without an Origin header: Chromium refuses a DevTools connection whose
        # origin it was not told to allow (--remote-allow-origins), and the
        # WebSocket client names one unless told not to.
        return websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=60,
                                           suppress_origin=True)

    def said(self):
        self.output.seek(0)
        return chromium_said(self.output.read().decode("utf-8", "replace"))

    def close(self):
        # Not cut short by a second Ctrl+C or signal: those wait until it is done.
        held = signal.pthread_sigmask(signal.SIG_BLOCK,
                                      {signal.SIGINT, signal.SIGTERM, signal.SIGHUP})
        try:
            if self.socket:
                with contextlib.suppress(Exception):
                    self.socket.close()
                self.socket = None
            if self.process:
                self.end_process_group()
                self.process = None
            shutil.rmtree(self.profile, ignore_errors=True)
            self.output.close()
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, held)

    def end_process_group(self):
        """Ends the browser, then whatever of its processes outlived it."""
        group = self.process.pid
        with contextlib.suppress(ProcessLookupError):
            os.killpg(group, signal.SIGTERM)
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(timeout=10)
        deadline = time.monotonic() + 10
        while living_members(group) and time.monotonic() < deadline:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(group, signal.SIGKILL)
            time.sleep(0.05)
        if self.process.poll() is None:
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def send(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def context(self):
        """A browser context of its own: a first visit, with nothing cached."""
        return self.send("Target.createBrowserContext")["browserContextId"]

    def page(self, url, fresh=False, context=None, screen=None, scripts=()):
        """A new page at the address, with the clipboard permitted to its origin
        where it is a secure one; fresh: in a context of its own, closed with
        the page; else in the context given, or the browser's own. screen:
        (width, height, device scale factor, mobile) of the screen it shows on;
        scripts: run in each document before its own."""
        origin = "/".join(url.split("/")[:3])
        own = self.context() if fresh else None
        options = {"browserContextId": own or context} if own or context else {}
        if INSECURE_HOST not in origin:
            self.send("Browser.grantPermissions", origin=origin, **options,
                      permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        target = self.send("Target.createTarget", url="about:blank", **options)["targetId"]
        page = Page(self, target, url, screen, scripts)
        page.context = own
        return page

    def attach(self, target):
        """A page that is open already (one the program opened)."""
        return Page(self, target, None)

    def targets(self):
        return self.send("Target.getTargets")["targetInfos"]


# The keys the checks press: DOM key, code and Windows virtual key code.
KEYS = {
    "Tab": ("Tab", "Tab", 9), "Enter": ("Enter", "Enter", 13), "Escape": ("Escape", "Escape", 27),
    "Down": ("ArrowDown", "ArrowDown", 40), "Up": ("ArrowUp", "ArrowUp", 38),
    "Left": ("ArrowLeft", "ArrowLeft", 37), "Right": ("ArrowRight", "ArrowRight", 39),
    "Space": (" ", "Space", 32), "Backspace": ("Backspace", "Backspace", 8),
    "Home": ("Home", "Home", 36), "End": ("End", "End", 35),
    "PageDown": ("PageDown", "PageDown", 34), "F5": ("F5", "F5", 116), "F12": ("F12", "F12", 123),
}
MODIFIERS = {"Alt": 1, "Ctrl": 2, "Meta": 4, "Shift": 8}


# When the program's window is first on the canvas: Qt draws it with WebGL,
# and the first draw call of the page is the window's (the canvas is only
# cleared before); the browser shows what was drawn once the animation frame
# it was drawn in has ended, that is when the next one starts.
WINDOW_DRAWN = """(() => {
    let drawn = false;
    for (const context of [WebGLRenderingContext, WebGL2RenderingContext])
        for (const name of ['drawArrays', 'drawElements']) {
            const draw = context.prototype[name];
            context.prototype[name] = function (...args) {
                if (!drawn) {
                    drawn = true;
                    requestAnimationFrame(() => performance.mark('window-drawn'));
                }
                return draw.apply(this, args);
            };
        }
})();"""


class Page:
    def __init__(self, browser, target, url, screen=None, scripts=()):
        self.browser = browser
        self.target = target
        self.session = browser.send("Target.attachToTarget", targetId=target,
                                    flatten=True)["sessionId"]
        self.send("Page.enable")
        self.send("Runtime.enable")
        for script in (WINDOW_DRAWN, *scripts):
            self.send("Page.addScriptToEvaluateOnNewDocument", source=script)
        # A headless page has no focus of its own; the clipboard needs it.
        self.send("Emulation.setFocusEmulationEnabled", enabled=True)
        if screen:
            width, height, scale, mobile = screen
            self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                      deviceScaleFactor=scale, mobile=mobile)
            self.send("Emulation.setTouchEmulationEnabled", enabled=mobile)
        if url:
            self.send("Page.navigate", url=url)

    def send(self, method, **params):
        return self.browser.send(method, self.session, **params)

    def evaluate(self, expression, wait=False):
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=wait,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=60):
        deadline = time.monotonic() + seconds
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"waited {seconds} s for {expression}")
            time.sleep(0.02)

    def becomes(self, expression, seconds=30):
        """Whether the expression comes true within the time."""
        try:
            self.wait_for(expression, seconds)
            return True
        except AssertionError:
            return False

    def first_frame(self):
        """Milliseconds from the navigation to the first frame with the
        program's window on the canvas."""
        return self.wait_for(
            "(performance.getEntriesByName('window-drawn')[0] || {}).startTime")

    def settle(self, seconds=0.3):
        """Lets the program handle what it was sent and draw it."""
        time.sleep(seconds)

    def key(self, name, *modifiers):
        flags = sum(MODIFIERS[m] for m in modifiers)
        if name in KEYS:
            key, code, virtual = KEYS[name]
            text = "\r" if name == "Enter" else " " if name == "Space" else ""
        else:  # a letter or digit
            key = name if "Shift" not in modifiers else name.upper()
            code = ("Key" + name.upper()) if name.isalpha() else ("Digit" + name)
            virtual = ord(name.upper())
            text = "" if ("Ctrl" in modifiers or "Alt" in modifiers) else key
        for kind in ("keyDown", "keyUp"):
            event = {"type": kind if text or kind == "keyUp" else "rawKeyDown", "key": key,
                     "code": code, "windowsVirtualKeyCode": virtual, "modifiers": flags}
            if kind == "keyDown" and text:
                event["text"] = text
            self.send("Input.dispatchKeyEvent", **event)

    def type(self, text):
        for character in text:
            if character.isascii() and character.isalnum():
                self.key(character)
            else:
                self.send("Input.dispatchKeyEvent", type="keyDown", key=character,
                          text=character, unmodifiedText=character)
                self.send("Input.dispatchKeyEvent", type="keyUp", key=character)

    def replace(self, text):
        """Selects what the focused box holds and types the text over it."""
        self.key("a", "Ctrl")
        self.type(text)

    def click(self, x, y, button="left"):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                      clickCount=1 if kind != "mouseMoved" else 0)

    def tap(self, x, y):
        """A finger's tap, at a place of the screen in CSS pixels."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def load(self, how="Page.reload", **params):
        """Reloads the page (or navigates it: load("Page.navigate", url=...)) and
        waits for the program's window on the canvas; milliseconds to it."""
        self.evaluate("window.notYetLoaded = true")
        self.send(how, **params)
        return self.wait_for("!window.notYetLoaded && "
                             "(performance.getEntriesByName('window-drawn')[0] || {}).startTime")

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))
        return path

    def clipboard(self):
        """What the browser's clipboard holds: its HTML and its plain text."""
        return self.evaluate("""(async () => {
            const found = {};
            for (const item of await navigator.clipboard.read())
                for (const type of item.types)
                    found[type] = await (await item.getType(type)).text();
            return found;
        })()""", wait=True)

    def clear_clipboard(self):
        self.evaluate("navigator.clipboard.writeText('')", wait=True)

    context = None

    def close(self):
        self.browser.send("Target.closeTarget", targetId=self.target)
        if self.context:
            self.browser.send("Target.disposeBrowserContext", browserContextId=self.context)
