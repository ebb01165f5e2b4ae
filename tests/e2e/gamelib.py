"""Helpers for end-to-end tests of the real game under Xvfb.

A test starts its own X server on a free display, copies the staged game
folder into a temporary one, starts the game there and drives it with real
X input (xdotool), reading the screen back with ImageMagick's `import`.
Every wait polls with a generous time-out; everything started is ended.

    with Display() as x, GameFolder() as folder, Game(x, folder) as game:
        x.wait_window("Lestvomat")
        assert x.screenshot().pixel(400, 300) == (0, 0, 0)

The game's executable and the staged folder come from the environment
(LESTVOMAT_EXE, LESTVOMAT_GAME_DIR), set by CTest.
"""

import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

GAME_EXE = os.environ.get("LESTVOMAT_EXE", "")
GAME_DIR = os.environ.get("LESTVOMAT_GAME_DIR", "")


class WaitTimeout(AssertionError):
    pass


def wait_until(predicate, timeout=30.0, interval=0.05, what="condition"):
    """Polls `predicate` until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise WaitTimeout(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Image:
    """A screenshot: width, height and 8-bit RGB pixels."""

    def __init__(self, width, height, rgb, ppm=b""):
        self.width, self.height, self.rgb, self._ppm = width, height, rgb, ppm

    @classmethod
    def from_ppm(cls, data):
        # P6 <w> <h> <max> then binary RGB; comments are not written by import.
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not m:
            raise ValueError("not a binary PPM")
        w, h, maxval = (int(g) for g in m.groups())
        if maxval != 255:
            raise ValueError(f"unexpected PPM depth {maxval}")
        return cls(w, h, data[m.end():m.end() + 3 * w * h], data)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def count_not(self, colour, box=None):
        """Pixels in box (x, y, w, h), default the whole image, not of `colour`."""
        x0, y0, w, h = box or (0, 0, self.width, self.height)
        n = 0
        for y in range(y0, y0 + h):
            row = self.rgb[3 * (y * self.width + x0):3 * (y * self.width + x0 + w)]
            n += sum(1 for i in range(0, len(row), 3) if tuple(row[i:i + 3]) != colour)
        return n

    def save_png(self, path):
        """For a person to look at (a failing test leaves one behind)."""
        subprocess.run(["convert", "ppm:-", path], input=self._ppm, check=True)


class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


def _libx11():
    lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return lib


class Display:
    """An Xvfb server on a display number it picks itself (-displayfd)."""

    def __init__(self, width=800, height=600):
        self.width, self.height = width, height
        self.name = None
        self._proc = None

    def __enter__(self):
        if shutil.which("Xvfb") is None or shutil.which("xdotool") is None:
            raise RuntimeError("Xvfb and xdotool are needed: install xvfb xdotool x11-utils imagemagick")
        read_fd, write_fd = os.pipe()
        # -retro: the bare root is X's grey weave, so a black screen is the game.
        self._proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-retro", "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as f:
            deadline = time.monotonic() + 30
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = f.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number.decode().strip()
        wait_until(lambda: self._run(["xdpyinfo"], check=False).returncode == 0, 30,
                   what="the X server to answer")
        return self

    def __exit__(self, *exc):
        if self._proc and self._proc.poll() is None:
            self._proc.terminate()
            try:
                self._proc.wait(10)
            except subprocess.TimeoutExpired:
                self._proc.kill()
                self._proc.wait()

    @property
    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        return env

    def _run(self, args, check=True, **kw):
        return subprocess.run(args, env=self.env, capture_output=True, check=check, timeout=60, **kw)

    # ---- Windows ----

    def windows(self, title):
        """Ids of the top-level windows whose title is exactly `title`."""
        out = self._run(["xwininfo", "-root", "-children"]).stdout.decode("utf-8", "replace")
        return [int(m.group(1), 16) for m in re.finditer(r'^\s*(0x[0-9a-f]+) "(.*)":', out, re.M)
                if m.group(2) == title]

    def is_viewable(self, wid):
        out = self._run(["xwininfo", "-id", str(wid)], check=False).stdout.decode()
        return "IsViewable" in out

    def viewable(self, title):
        return [w for w in self.windows(title) if self.is_viewable(w)]

    def wait_window(self, title, timeout=60):
        """The id of the window `title` once it is shown."""
        return wait_until(lambda: (self.viewable(title) or [None])[0], timeout,
                          what=f'the window "{title}"')

    def close_request(self, wid):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        x = _libx11()
        dpy = x.XOpenDisplay(self.name.encode())
        if not dpy:
            raise RuntimeError(f"cannot open display {self.name}")
        try:
            ev = _XEvent()
            ev.xclient.type = 33  # ClientMessage
            ev.xclient.window = wid
            ev.xclient.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
            ev.xclient.format = 32
            ev.xclient.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
            x.XSendEvent(dpy, wid, 0, 0, ctypes.byref(ev))
            x.XFlush(dpy)
        finally:
            x.XCloseDisplay(dpy)

    # ---- Screen and input ----

    def screenshot(self):
        return Image.from_ppm(self._run(["import", "-window", "root", "-depth", "8", "ppm:-"]).stdout)

    def click(self, x, y, button=1):
        self._run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)])

    def press(self, x, y, button=1):
        self._run(["xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", str(button)])

    def release(self, x, y, button=1):
        self._run(["xdotool", "mousemove", "--sync", str(x), str(y), "mouseup", str(button)])

    def key(self, *keys):
        """Keys by X name ("Return", "Escape", "BackSpace") to the focused window."""
        self._run(["xdotool", "key", "--delay", "30", *keys])

    def type(self, text):
        self._run(["xdotool", "type", "--delay", "30", text])


class GameFolder:
    """A temporary copy of the staged game folder: memory.sys, sounds/ and
    whatever else is there, so a test may change or break files freely."""

    def __init__(self):
        self.path = None

    def __enter__(self):
        if not os.path.isdir(GAME_DIR):
            raise RuntimeError(f"no staged game folder: LESTVOMAT_GAME_DIR={GAME_DIR!r}")
        self.path = tempfile.mkdtemp(prefix="lestvomat-e2e-")
        for entry in os.listdir(GAME_DIR):
            src = os.path.join(GAME_DIR, entry)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(self.path, entry))
            elif os.path.realpath(src) != os.path.realpath(GAME_EXE):
                shutil.copy2(src, self.path)
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)

    def file(self, name):
        return os.path.join(self.path, name)

    def write(self, name, data):
        with open(self.file(name), "wb") as f:
            f.write(data)


class Game:
    """The game running in `folder` on `display`; stderr is collected."""

    def __init__(self, display, folder, env=None):
        self.display, self.folder = display, folder
        self.extra_env = env or {}
        self.proc = None
        self._stderr = bytearray()
        self._reader = None

    def __enter__(self):
        if not os.access(GAME_EXE, os.X_OK):
            raise RuntimeError(f"no game executable: LESTVOMAT_EXE={GAME_EXE!r}")
        env = self.display.env
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        # Third-party libraries (fontconfig, X) keep memory to the end on purpose.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        env.update(self.extra_env)
        self.proc = subprocess.Popen([GAME_EXE], cwd=self.folder.path, env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        return self

    def _read(self):
        for chunk in iter(lambda: self.proc.stderr.read1(4096), b""):
            self._stderr += chunk

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self._reader.join(10)
        self.proc.stderr.close()

    @property
    def stderr(self):
        return bytes(self._stderr).decode("utf-8", "replace")

    def running(self):
        return self.proc.poll() is None

    def wait_stderr(self, text, timeout=60):
        wait_until(lambda: text in self.stderr, timeout, what=f"{text!r} on stderr")

    def wait_exit(self, timeout=60):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise WaitTimeout(f"the game did not end within {timeout} s") from None

    def signal(self, sig=signal.SIGTERM):
        self.proc.send_signal(sig)
