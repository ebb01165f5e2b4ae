"""Helpers for the tests of the game in headless Chromium: the site served
from a folder of its own, and the game's scene seen and driven as the
end-to-end tests' Display is (tests/e2e/gamelib.py), in the scene's own
coordinates (800 x 600, or 360 x 740 on a page taller than wide), so that
the same screen checks serve both.

The site comes from LESTVOMAT_WEB_SITE (build-web/site), the bank compiler
for the tests' bank from LESTVOMAT_BANKC."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from gamelib import DATA_DIR, Display, Image, WaitTimeout, keep, wait_until  # noqa: E402,F401
from cdp import Browser  # noqa: E402,F401

SITE = os.environ.get("LESTVOMAT_WEB_SITE", "")
BANKC = os.environ.get("LESTVOMAT_BANKC", "")
SERVE = os.path.join(HERE, "..", "..", "web", "serve.py")
KEPT = "/home/web_user/.local/share/lestvomat"


class Site:
    """A copy of the built site in a temporary folder, with the tests' bank
    beside it (test.sys), served on a free port of 127.0.0.1."""

    def __enter__(self):
        if not os.path.isfile(os.path.join(SITE, "index.html")):
            raise RuntimeError(f"no site: LESTVOMAT_WEB_SITE={SITE!r}")
        self.temp = tempfile.mkdtemp(prefix="lestvomat-web-")
        try:
            self.folder = os.path.join(self.temp, "site")
            shutil.copytree(SITE, self.folder)
            subprocess.run([BANKC, "build", os.path.join(DATA_DIR, "bank"), "-o",
                            os.path.join(self.folder, "test.sys")], check=True, capture_output=True,
                           timeout=60)
            self.start()
        except BaseException:
            shutil.rmtree(self.temp, ignore_errors=True)  # no exit for a failed enter
            raise
        return self

    def start(self):
        env = dict(os.environ, LESTVOMAT_SERVE_QUIET="1")
        self.server = subprocess.Popen([sys.executable, SERVE, self.folder, "--port", "0"],
                                       stdout=subprocess.PIPE, env=env)
        line = self.server.stdout.readline().decode()
        found = re.search(r"(http://\S+/)", line)
        if not found:
            self.stop()
            raise RuntimeError(f"the server did not start: {line!r}")
        self.url = found.group(1)

    def stop(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait(20)
        self.server.stdout.close()

    def __exit__(self, *exc):
        self.stop()
        shutil.rmtree(self.temp, ignore_errors=True)

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)


# Keys by the X names the e2e tests use: (key, code, keyCode, text).
KEYS = {"Return": ("Enter", "Enter", 13, "\r"), "Escape": ("Escape", "Escape", 27, None),
        "BackSpace": ("Backspace", "Backspace", 8, None)}
# Where a Slovenian keyboard has its own letters.
SLOVENIAN_KEYS = {"č": ("Semicolon", 186), "š": ("BracketLeft", 219), "ž": ("Backslash", 220)}


def key_of(ch):
    """(key, code, keyCode, text) of a character typed on a Slovenian keyboard."""
    low = ch.lower()
    if low in SLOVENIAN_KEYS:
        code, number = SLOVENIAN_KEYS[low]
    elif "a" <= low <= "z":
        code, number = "Key" + low.upper(), ord(low.upper())
    elif "0" <= ch <= "9":
        code, number = "Digit" + ch, ord(ch)
    elif ch == " ":
        code, number = "Space", 32
    else:
        raise ValueError(f"no key for {ch!r}")
    return ch, code, number, ch


DESKTOP_SCENE, UPRIGHT_SCENE, SIDEWAYS_SCENE = (800, 600), (360, 740), (800, 360)
SHORT_PAGE = 500  # a landscape page lower than this gets the sideways scene


class PageDisplay:
    """The game's scene in `page`, with gamelib's Display methods."""

    def __init__(self, page):
        self.page = page

    def canvas(self):
        """The canvas's box on the page (CSS pixels) and the device pixel ratio."""
        return self.page.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height, devicePixelRatio]; })()")

    def scene(self):
        """Where the game draws its scene in the canvas, as SDL's logical
        size letterboxes it (the aspect kept, centred): its box on the page
        (CSS pixels), the device pixel ratio and the scene's own size."""
        left, top, width, height, ratio = self.canvas()
        if height > width:
            size = UPRIGHT_SCENE
        else:
            size = SIDEWAYS_SCENE if height < SHORT_PAGE else DESKTOP_SCENE
        scale = min(width / size[0], height / size[1])
        w, h = size[0] * scale, size[1] * scale
        return (left + (width - w) / 2, top + (height - h) / 2, w, h), ratio, size

    def to_page(self, x, y):
        (left, top, width, height), _, (sw, sh) = self.scene()
        return left + (x + 0.5) * width / sw, top + (y + 0.5) * height / sh

    def wait_window(self, title="Lestvomat", timeout=60):
        wait_until(lambda: self.page.evaluate("document.getElementById('start').hidden"),
                   timeout, what="the start screen gone")

    def screenshot(self):
        """The scene, a pixel a unit of its coordinates."""
        (left, top, width, height), ratio, (sw, sh) = self.scene()
        png = self.page.screenshot_png({"x": left, "y": top, "width": width, "height": height,
                                        "scale": sw / (width * ratio)})
        return to_image(png, f"{sw}x{sh}!")

    SHOTS_NAMED = "web-"
    wait_screen = Display.wait_screen

    def press(self, x, y, button=1):
        px, py = self.to_page(x, y)
        self.page.mouse("mouseMoved", px, py)
        self.page.mouse("mousePressed", px, py, buttons=1)

    def release(self, x, y, button=1):
        px, py = self.to_page(x, y)
        self.page.mouse("mouseReleased", px, py)

    def click(self, x, y, button=1):
        self.press(x, y)
        self.release(x, y)

    def key(self, *names):
        for name in names:
            if name in KEYS:
                key, code, number, text = KEYS[name]
            else:
                key, code, number, text = key_of(name)
            self.page.key_event("keyDown", key, code, number, text)
            self.page.key_event("keyUp", key, code, number)

    def type(self, text):
        for ch in text:
            self.key(ch)

    def type_into(self, text, box):
        """Types `text` one key at a time, each once the one before it shows."""
        for ch in text:
            before = self.screenshot().region(box)
            self.key(ch)
            wait_until(lambda: self.screenshot().region(box) != before, 10, what=f"{ch!r} in the field")

    # ---- Touch, as a phone's finger ----

    def tap(self, x, y):
        px, py = self.to_page(x, y)
        self.page.touch("touchStart", [(px, py)])
        self.page.touch("touchEnd", [])

    def touch_down(self, x, y):
        self.page.touch("touchStart", [self.to_page(x, y)])

    def touch_up(self):
        self.page.touch("touchEnd", [])


def to_image(png, size):
    ppm = subprocess.run(["convert", "png:-", "-sample", size, "-depth", "8", "ppm:-"],
                         input=png, capture_output=True, check=True).stdout
    return Image.from_ppm(ppm)


def page_image(page):
    """The whole page, a pixel a CSS pixel."""
    width, height, ratio = page.evaluate("[innerWidth, innerHeight, devicePixelRatio]")
    png = page.screenshot_png({"x": 0, "y": 0, "width": width, "height": height, "scale": 1 / ratio})
    return to_image(png, f"{width}x{height}!")


def drawn_share(image):
    """The share of the page the game's picture covers: the box from the
    first to the last row and column with a pixel that is not pure black.
    Whatever the page shows around the scene (the letterbox) is pure black;
    the scene's backdrops are not, even at their edges."""
    rows = [y for y in range(image.height) if any(image.region((0, y, image.width, 1)))]
    cols = [x for x in range(image.width) if any(image.region((x, 0, 1, image.height)))]
    if not rows:
        return 0.0
    return (rows[-1] - rows[0] + 1) * (cols[-1] - cols[0] + 1) / (image.width * image.height)


def page_shot(page, name, size=(1280, 720)):
    """The whole page at `size` (1280 x 720 unless asked; None: as it is), for a person to
    look at, if LESTVOMAT_SHOTS names a folder. The page is resized for it
    and back, and the game's canvas follows both times."""
    folder = os.environ.get("LESTVOMAT_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    if size is None:  # the page as it is
        with open(os.path.join(folder, f"web-{name}.png"), "wb") as f:
            f.write(page.screenshot_png())
        return
    before = page.evaluate("[innerWidth, innerHeight, devicePixelRatio]")
    for width, height, ratio in ((*size, 1), before):
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=False)
        wait_until(lambda: page.evaluate(
            "(() => { const c = document.getElementById('canvas');"
            f" return innerWidth === {width} && (!document.getElementById('start').hidden"
            f" || c.width === Math.floor(parseFloat(c.style.width) * {ratio})); }})()"),
            10, what="the canvas fitted to the page")
        if (width, height) == size:
            time.sleep(0.3)  # a frame drawn at the new size (the screenshot has no other sign of it)
            with open(os.path.join(folder, f"web-{name}.png"), "wb") as f:
                f.write(page.screenshot_png())


def open_game(browser, site, query="?bank=test.sys", width=800, height=600, scale=1, **kw):
    """A page with the game, its start button ready. At 800 x 600 the scene
    fills the page pixel for pixel, as the screen checks want it."""
    page = browser.new_page(width, height, scale, **kw)
    page.call("Page.addScriptToEvaluateOnNewDocument", source=AUDIO_TAP)
    page.navigate(site.url + query)
    wait_for_start_button(page)
    return page


def wait_for_start_button(page, timeout=60):
    wait_until(lambda: page.evaluate(
        "(() => { const b = document.getElementById('start-button'); return !!b && !b.disabled; })()"),
        timeout, what="the start button ready")


def picture_packs(page):
    """The sets of pictures the page has fetched so far, by their packs' names."""
    names = page.evaluate("performance.getEntriesByType('resource').map(e => e.name).join(' ')")
    return sorted(set(re.findall(r"/pictures-(\w+)\.data\b", names)))


def press_start(page, display, touch=False):
    point = page.evaluate(
        "(() => { const r = document.getElementById('start-button').getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    if touch:
        page.touch("touchStart", [point])
        page.touch("touchEnd", [])
    else:
        page.mouse("mouseMoved", *point)
        page.mouse("mousePressed", *point, buttons=1)
        page.mouse("mouseReleased", *point)
    display.wait_window()


def kept_file(page, name):
    """A file of the player's kept folder, as the game sees it; None if missing."""
    data = page.evaluate(f"(() => {{ try {{ return Array.from(Module.FS.readFile('{KEPT}/{name}')); }}"
                         " catch (e) { return null; } })()")
    return None if data is None else bytes(data)


# Every node that plays into the speakers also plays into an analyser, whose
# loudest sample the tests read: a page that plays nothing stays at 0.
AUDIO_TAP = """
(() => {
  const connect = AudioNode.prototype.connect;
  window.__lestvomatTaps = [];
  AudioNode.prototype.connect = function (target, ...rest) {
    const result = connect.call(this, target, ...rest);
    if (target instanceof AudioDestinationNode) {
      const tap = this.context.createAnalyser();
      tap.fftSize = 4096;
      connect.call(this, tap);
      window.__lestvomatTaps.push(tap);
    }
    return result;
  };
  window.__lestvomatLoudest = () => {
    let loudest = 0;
    for (const tap of window.__lestvomatTaps) {
      const samples = new Float32Array(tap.fftSize);
      tap.getFloatTimeDomainData(samples);
      for (const s of samples) loudest = Math.max(loudest, Math.abs(s));
    }
    return loudest;
  };
})();
"""
