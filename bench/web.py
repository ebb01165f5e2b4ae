#!/usr/bin/env python3
"""The browser game's download and idle cost, measured in headless Chromium
on the site scripts/web.sh has built (nothing is built here), served by
web/serve.py:

    python3 bench/web.py [--site build-web/site] [--mobile] [--upright] [--json FILE]

In one run: the bytes the page transfers until its start button is ready
and the time that takes, the time from the click to the intro's first
picture, the main thread's busy share over 10 s idle in the menu and over
10 s while question 1 waits for its answer, and the site's size on disk,
gzip'd (what serve.py sends). --mobile slows the network and the processor
as Lighthouse's mobile profile does (150 ms, 1.6 Mbit/s down, 4 x CPU).
--upright opens the page as Lighthouse's phone (412 x 823) and measures
only the way to the start button: the page fetches the pictures of the
layout its shape gets."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from weblib import Browser, PageDisplay, wait_until  # noqa: E402
from gamelib import field_look, find_box, intro_picture, reveal, start_game, to_menu  # noqa: E402

# What the issue measured on the site before it was made smaller.
BEFORE = {
    "site_gzip_kib": 4414,
    "idle_menu_percent": 4.3,
}

# Marks the moment the start button is ready, in the page's own clock.
READY_MARK = """
document.addEventListener('DOMContentLoaded', () => {
  const b = document.getElementById('start-button');
  if (!b) return;
  const seen = () => { if (!b.disabled && window.__benchReady === undefined) window.__benchReady = performance.now(); };
  new MutationObserver(seen).observe(b, {attributes: true});
  seen();
});
"""


class Server:
    def __init__(self, site):
        env = dict(os.environ, LESTVOMAT_SERVE_QUIET="1")
        self.proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "web", "serve.py"), site,
                                      "--port", "0"], stdout=subprocess.PIPE, env=env)
        line = self.proc.stdout.readline().decode()
        found = re.search(r"(http://\S+/)", line)
        if not found:
            self.close()
            raise RuntimeError(f"serve.py did not start: {line!r}")
        self.url = found.group(1)

    def close(self):
        self.proc.terminate()
        self.proc.wait(10)


def busy_share(page, seconds):
    """The share of `seconds` the page's main thread spent in tasks."""
    def task_time():
        metrics = page.call("Performance.getMetrics")["metrics"]
        return next(m["value"] for m in metrics if m["name"] == "TaskDuration")
    before, start = task_time(), time.monotonic()
    time.sleep(seconds)
    return (task_time() - before) / (time.monotonic() - start)


def site_sizes(site):
    """The site's bytes, as they are and as served compressed: each file's
    .gz (or .br) where it has one, else the file."""
    plain = gz = br = 0
    for folder, _, names in os.walk(site):
        for name in names:
            if name.endswith((".gz", ".br")):
                continue
            path = os.path.join(folder, name)
            plain += os.path.getsize(path)
            gz += os.path.getsize(path + ".gz" if os.path.exists(path + ".gz") else path)
            br += os.path.getsize(path + ".br" if os.path.exists(path + ".br") else path)
    return plain, gz, br


def measure(site, url, mobile, upright, idle_seconds):
    result = {}
    result["site_bytes"], result["site_gzip_bytes"], result["site_brotli_bytes"] = site_sizes(site)
    with tempfile.TemporaryDirectory(prefix="lestvomat-bench-") as profile, Browser(profile) as browser:
        page = browser.new_page(412, 823, 1.75, mobile=True) if upright else browser.new_page(800, 600)
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Performance.enable")
        if mobile:
            page.call("Network.emulateNetworkConditions", offline=False, latency=150,
                      downloadThroughput=1.6e6 * 0.9 / 8, uploadThroughput=750e3 * 0.9 / 8)
            page.call("Emulation.setCPUThrottlingRate", rate=4)
        page.call("Page.addScriptToEvaluateOnNewDocument", source=READY_MARK)
        page.navigate(url, timeout=300)
        wait_until(lambda: page.evaluate("window.__benchReady !== undefined"), 300, 0.02,
                   what="the start button ready")
        finished = browser.events("Network.loadingFinished", page.session)
        result["bytes_to_start_button"] = sum(e["encodedDataLength"] for e in finished)
        result["requests_to_start_button"] = len(finished)
        result["start_button_s"] = page.evaluate("window.__benchReady") / 1000
        if upright:
            return result
        if mobile:
            page.call("Emulation.setCPUThrottlingRate", rate=1)

        x = PageDisplay(page)
        point = page.evaluate(
            "(() => { const r = document.getElementById('start-button').getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        page.mouse("mouseMoved", *point)
        page.mouse("mousePressed", *point, buttons=1)
        clicked = time.monotonic()
        page.mouse("mouseReleased", *point)
        x.wait_screen(intro_picture, 120, "the intro's first picture")
        result["click_to_intro_picture_s"] = time.monotonic() - clicked

        to_menu(x)
        time.sleep(1)  # the menu's last slide
        result["idle_menu_share"] = busy_share(page, idle_seconds)

        start_game(x)
        question = reveal(x)
        x.wait_screen(lambda s: field_look(s, 0) == "black" and find_box(s) is None, 30,
                      "question 1 waiting for its answer")
        result["idle_question_share"] = busy_share(page, idle_seconds)
        del question
    return result


def report(r, mobile, upright):
    kib = lambda n: f"{n / 1024:,.0f} KiB"  # noqa: E731
    print(f"Site on disk: {kib(r['site_bytes'])}, gzip'd {kib(r['site_gzip_bytes'])}"
          f" (before: {BEFORE['site_gzip_kib']:,} KiB; target <= 2,560 KiB),"
          f" with Brotli {kib(r['site_brotli_bytes'])}")
    print(f"To the start button ({'upright phone, ' if upright else ''}"
          f"{'Lighthouse mobile network and 4 x CPU' if mobile else 'no throttling'}):"
          f" {kib(r['bytes_to_start_button'])} in {r['requests_to_start_button']} requests"
          f" (target <= 1,536 KiB), {r['start_button_s']:.2f} s")
    if upright:
        return
    print(f"Click to the intro's first picture: {r['click_to_intro_picture_s']:.2f} s")
    print(f"Main thread busy, idle in the menu: {100 * r['idle_menu_share']:.2f} %"
          f" (before: {BEFORE['idle_menu_percent']} %; target <= 1 %)")
    print(f"Main thread busy, question 1 waiting for its answer: {100 * r['idle_question_share']:.2f} %"
          " (target <= 1 %)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build-web", "site"))
    parser.add_argument("--mobile", action="store_true")
    parser.add_argument("--upright", action="store_true")
    parser.add_argument("--idle-seconds", type=float, default=10)
    parser.add_argument("--json")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"web.py: no site in {args.site}; build it with scripts/web.sh build")
    server = Server(args.site)
    try:
        result = measure(args.site, server.url, args.mobile, args.upright, args.idle_seconds)
    finally:
        server.close()
    report(result, args.mobile, args.upright)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(result, f, indent=1)


if __name__ == "__main__":
    main()
