"""A small client of Chromium's DevTools protocol over the pipe that
--remote-debugging-pipe opens (fd 3 to the browser, fd 4 from it, messages
as JSON ended by a NUL byte): no WebSocket and nothing from npm.

    with Browser(profile_dir) as browser:
        page = browser.new_page(1280, 720)
        page.navigate("http://127.0.0.1:8000/")
        page.evaluate("document.title")
"""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import threading
import time

CHROMIUM = os.environ.get("LESTVOMAT_CHROMIUM") or shutil.which("chromium") or "chromium"


class ProtocolError(RuntimeError):
    pass


class Browser:
    """Headless Chromium with a fresh profile in `profile_dir`."""

    def __init__(self, profile_dir, args=()):
        self.profile_dir = profile_dir
        self.args = list(args)
        self._next_id = 0
        self._lock = threading.Lock()
        self._answers = {}
        self._events = []
        self._arrived = threading.Condition(self._lock)
        self.log = []

    def __enter__(self):
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        # Above fd 4, so that dup2 always makes fds 3 and 4 anew (inherited).
        child_in = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD_CLOEXEC, 10)
        child_out = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD_CLOEXEC, 10)
        os.close(to_browser_r)
        os.close(from_browser_w)

        def pipes():
            os.dup2(child_in, 3)
            os.dup2(child_out, 4)

        command = [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--no-default-browser-check", "--mute-audio", "--remote-debugging-pipe",
                   f"--user-data-dir={self.profile_dir}", *self.args, "about:blank"]
        # close_fds=False: fds 3 and 4 are made in preexec_fn, after the
        # point where close_fds would act; every other fd here is close-on-exec.
        self.proc = subprocess.Popen(command, preexec_fn=pipes,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, close_fds=False, start_new_session=True)
        os.close(child_in)
        os.close(child_out)
        self._write = to_browser_w
        self._read = from_browser_r
        self._reader = threading.Thread(target=self._read_messages, daemon=True)
        self._reader.start()
        self._stderr = threading.Thread(target=self._read_stderr, daemon=True)
        self._stderr.start()
        try:
            self.call("Browser.getVersion", timeout=60)
        except BaseException:
            self.__exit__(None, None, None)  # a with block never runs its exit for a failed enter
            raise
        return self

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", timeout=10)
        except Exception:
            pass
        try:
            self.proc.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, 9)
            self.proc.wait()
        for fd in (self._write, self._read):
            try:
                os.close(fd)
            except OSError:
                pass
        self._stderr.join(10)
        self.proc.stderr.close()

    def _read_stderr(self):
        for line in self.proc.stderr:
            self.log.append(line.decode("utf-8", "replace").rstrip())

    def _read_messages(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._read, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._arrived:
                    self._answers[None] = {"error": {"message": "the browser closed its pipe"}}
                    self._arrived.notify_all()
                return
            buffer += chunk
            *messages, buffer = buffer.split(b"\0")
            with self._arrived:
                for raw in messages:
                    message = json.loads(raw)
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._arrived.notify_all()

    def call(self, method, session=None, timeout=60, **params):
        """Sends one command and returns its result."""
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._write, data):]
        deadline = time.monotonic() + timeout
        with self._arrived:
            while number not in self._answers and None not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError(f"{method}: no answer within {timeout} s")
                self._arrived.wait(left)
            answer = self._answers.pop(number, None) or self._answers[None]
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def events(self, method, session=None):
        """The events of that kind received so far."""
        with self._lock:
            return [e["params"] for e in self._events
                    if e["method"] == method and (session is None or e.get("sessionId") == session)]

    def new_page(self, width, height, scale=1.0, mobile=False, touch=False):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        page = Page(self, session, target)
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        if touch:
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        return page


class Page:
    def __init__(self, browser, session, target):
        self.browser, self.session, self.target = browser, session, target

    def call(self, method, timeout=60, **params):
        return self.browser.call(method, session=self.session, timeout=timeout, **params)

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression (promises awaited)."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError(f"{expression!r}: {details.get('exception', {}).get('description') or details}")
        return result["result"].get("value")

    def navigate(self, url, timeout=60):
        self._to_new_document(lambda: self.call("Page.navigate", url=url), timeout)

    def reload(self, timeout=60):
        self._to_new_document(lambda: self.call("Page.reload", ignoreCache=False), timeout)

    def _to_new_document(self, go, timeout):
        """Runs `go` and returns once a new document has replaced the old one
        (which carries a mark) and has been parsed."""
        self.evaluate("window.__lestvomatOldDocument = true")
        go()
        deadline = time.monotonic() + timeout
        while True:
            try:
                if self.evaluate("!window.__lestvomatOldDocument && document.readyState !== 'loading'"):
                    return
            except ProtocolError:
                pass  # the old document's context went away meanwhile
            if time.monotonic() > deadline:
                raise ProtocolError(f"no new document within {timeout} s")
            time.sleep(0.05)

    def screenshot_png(self, clip=None):
        params = {"format": "png"}
        if clip:
            params["clip"] = clip
        return base64.b64decode(self.call("Page.captureScreenshot", **params)["data"])

    def console(self):
        """Console messages so far, as text."""
        lines = []
        for e in self.browser.events("Runtime.consoleAPICalled", self.session):
            lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in e["args"]))
        return lines

    # ---- Input, at page coordinates (CSS pixels) ----

    def mouse(self, kind, x, y, button="left", buttons=0):
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y} for x, y in points])

    def key_event(self, kind, key, code="", key_code=0, text=None):
        params = {"type": kind, "key": key, "code": code,
                  "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code}
        if text is not None:
            params["text"] = params["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", **params)

    def insert_text(self, text):
        """Text as an on-screen keyboard or an input method puts it into a
        field: no key events."""
        self.call("Input.insertText", text=text)
