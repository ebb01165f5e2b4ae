#!/usr/bin/env python3
"""The whole game process against a bare SDL2 program, side by side, under
Xvfb (800x600x24): time from exec to the first presented frame (median of
several runs), peak memory (max RSS), and the CPU the game uses while it
waits: idle on the main menu, and with the 20 ms game timer running before
a question's reveal. Measures and reports; it passes or fails nothing.

    python3 bench/process.py --build build [--runs 9] [--cpu-runs 3] [--wm openbox]

--wm runs a window manager on the display first: without one, SDL waits
100 ms for an answer to the game's full-screen request that never comes.

Needs Xvfb, xdotool, x11-utils and ImageMagick, through the end-to-end
tests' harness (tests/e2e/gamelib.py); the game's folder (BUILD/game) built
with memory.sys and sounds/, and BUILD/bench/bare_sdl.
"""

import argparse
import json
import os
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")
FIRST_FRAME_TIMEOUT = 30.0

# Where the game's window has what (800 x 600, full screen at 0,0).
NEW_GAME_ROW = (400, 182)
WINDOW_MIDDLE = (400, 300)
REVEAL_AFTER_QUESTION = 6.5  # s; the question itself comes 8.8 s after "Nova igra"


class WindowManager:
    """A window manager on the display, if one is asked for."""

    def __init__(self, display, wm):
        self.proc = None
        if wm:
            self.proc = subprocess.Popen([wm], env=display.env, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
            time.sleep(1.0)  # let it take the screen over before anything maps
            if self.proc.poll() is not None:
                raise SystemExit("window manager %s did not start" % wm)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait()


class Program:
    """One run of a program that reports its first frame on stderr."""

    def __init__(self, argv, cwd, env):
        self.t0 = time.monotonic()
        self.proc = subprocess.Popen(argv, cwd=cwd, env=env, stderr=subprocess.PIPE)
        self.stderr = b""
        self.first_frame = None
        deadline = self.t0 + FIRST_FRAME_TIMEOUT
        while self.first_frame is None:
            line = self._line(deadline)
            if line is None:
                self.stop()
                raise SystemExit("%s: no first frame; stderr:\n%s" % (argv[0], self.stderr.decode(errors="replace")))
            if line.startswith(b"first-frame "):
                self.first_frame = float(line.split()[1]) - self.t0
        # CPU spent up to then (10 ms ticks): what a busy machine slows down.
        self.first_frame_cpu = self.cpu_seconds()

    def _line(self, deadline):
        fd = self.proc.stderr.fileno()
        while b"\n" not in self.stderr:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return None
            chunk = os.read(fd, 4096)
            if not chunk:
                return None
            self.stderr += chunk
        line, self.stderr = self.stderr.split(b"\n", 1)
        return line

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.proc.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLK_TCK  # utime + stime, all threads

    def stop(self):
        """Closes the program as a window manager would; its peak RSS in bytes."""
        self.proc.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + 10
        while True:
            pid, _, usage = os.wait4(self.proc.pid, os.WNOHANG)
            if pid:
                self.proc.returncode = 0
                return usage.ru_maxrss * 1024
            if time.monotonic() > deadline:
                self.proc.kill()
            # Keep the pipe drained so the program never blocks on stderr.
            if select.select([self.proc.stderr], [], [], 0.05)[0]:
                os.read(self.proc.stderr.fileno(), 65536)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG: " + path)
    return struct.unpack(">II", head[16:24])


def decoded_pictures_bytes(build):
    folder = os.path.join(build, "data", "pictures", "png")
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    if not names:
        raise SystemExit("no pictures in " + folder)
    total = 0
    for n in names:
        w, h = png_size(os.path.join(folder, n))
        total += w * h * 4
    return total, len(names)


def check_game_folder(build):
    src = os.path.join(build, "game")
    for need in ("lestvomat", "memory.sys", "sounds"):
        if not os.path.exists(os.path.join(src, need)):
            raise SystemExit("%s is missing; build the game first" % os.path.join(src, need))


def press(display, x, y, hold=0.15):
    # The intro ends on a held button, seen by its next 20 ms tick.
    display.press(x, y)
    time.sleep(hold)
    display.release(x, y)


def sleep_until(t):
    left = t - time.monotonic()
    if left > 0:
        time.sleep(left)


def cpu_share(prog, start, end):
    sleep_until(start)
    c0, t0 = prog.cpu_seconds(), time.monotonic()
    sleep_until(end)
    c1, t1 = prog.cpu_seconds(), time.monotonic()
    return (c1 - c0) / (t1 - t0)


def screenshot(display, shots, name):
    if shots:
        display.screenshot().save_png(os.path.join(shots, name + ".png"))


def startup_runs(args, env, game_argv, bare_argv, folder):
    game, bare = [], []
    for i in range(args.runs):
        # Alternate who goes first, so neither always meets a warmer cache.
        order = [("bare", bare_argv, bare), ("game", game_argv, game)]
        if i % 2:
            order.reverse()
        for _, argv, out in order:
            p = Program(argv, folder, env)
            time.sleep(args.hold)
            out.append((p.first_frame, p.stop(), p.first_frame_cpu))
    return game, bare


def cpu_run(args, display, env, game_argv, folder, shots):
    p = Program(game_argv, folder, env)
    try:
        time.sleep(1.0)
        press(display, *WINDOW_MIDDLE)  # ends the intro; the menu slides in
        display.wait_screen(gamelib.menu_shown, 40, "the main menu")
        time.sleep(1.5)  # the slide's last steps
        screenshot(display, shots, "menu")
        t = time.monotonic()
        idle = cpu_share(p, t, t + args.idle_seconds)
        press(display, *NEW_GAME_ROW, hold=0.05)
        # The question comes 8.8 s after the click and is revealed 6.5 s after
        # that; the 20 ms timer runs all the while, and nothing else moves.
        display.wait_screen(lambda s: gamelib.ladder_lit(s, 1), 30, "the first question")
        shown = time.monotonic()
        start, end = shown + 0.3, shown + REVEAL_AFTER_QUESTION - 0.5
        waiting = cpu_share(p, start, end)
        screenshot(display, shots, "before-reveal")
    except BaseException:
        p.proc.kill()
        p.proc.wait()
        raise
    peak = p.stop()
    return idle, waiting, end - start, peak


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(root, "build"), help="the CMake build folder")
    ap.add_argument("--runs", type=int, default=9, help="start-up runs of each program")
    ap.add_argument("--hold", type=float, default=1.5, help="seconds each start-up run stays open")
    ap.add_argument("--cpu-runs", type=int, default=3, help="runs of the CPU measurement (0: none)")
    ap.add_argument("--idle-seconds", type=float, default=10.0)
    ap.add_argument("--display", help="an X server already running, 800x600x24, to use instead "
                    "of an Xvfb of its own")
    ap.add_argument("--wm", help="a window manager to run on the display first (e.g. openbox)")
    ap.add_argument("--shots", help="folder for screenshots of the CPU run's screens")
    ap.add_argument("--json", help="also write the figures here")
    args = ap.parse_args()

    build = os.path.abspath(args.build)
    game_argv = [os.path.join(build, "game", "lestvomat")]
    bare_argv = [os.path.join(build, "bench", "bare_sdl")]
    if not os.access(bare_argv[0], os.X_OK):
        raise SystemExit(bare_argv[0] + " is missing; build the benchmarks first")
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            raise SystemExit(tool + " is missing (Debian packages xvfb, xdotool)")
    pictures, picture_count = decoded_pictures_bytes(build)
    check_game_folder(build)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    # The end-to-end tests' X server, screen checks and game folder (a copy
    # of the staged one, so runs leave no highscor.dat behind).
    os.environ["LESTVOMAT_GAME_DIR"] = os.path.join(build, "game")
    global gamelib
    sys.path.insert(0, os.path.join(root, "tests", "e2e"))
    import gamelib

    with gamelib.Display(existing=args.display) as display, WindowManager(display, args.wm), \
            gamelib.GameFolder() as folder:
        env = dict(display.env, LESTVOMAT_REPORT_FIRST_FRAME="1")
        game, bare = startup_runs(args, env, game_argv, bare_argv, folder.path)
        cpu = [cpu_run(args, display, env, game_argv, folder.path, args.shots if i == 0 else None)
               for i in range(args.cpu_runs)]

    med = lambda xs: statistics.median(xs)
    mib = lambda b: b / (1 << 20)
    game_ff, bare_ff = med([r[0] for r in game]), med([r[0] for r in bare])
    game_rss, bare_rss = med([r[1] for r in game]), med([r[1] for r in bare])
    game_cpu, bare_cpu = med([r[2] for r in game]), med([r[2] for r in bare])
    figures = {
        "runs": args.runs,
        "window_manager": args.wm,
        "first_frame_s": {"game": game_ff, "bare": bare_ff, "ratio": game_ff / bare_ff, "target": 1.3,
                          "game_all": [r[0] for r in game], "bare_all": [r[0] for r in bare],
                          "cpu_game": game_cpu, "cpu_bare": bare_cpu},
        "peak_rss_bytes": {"game": game_rss, "bare": bare_rss, "pictures": pictures,
                           "ratio": game_rss / (bare_rss + pictures), "target": 1.5},
    }
    print("Start-up under Xvfb 800x600x24%s, %d runs each (median):"
          % (", window manager " + args.wm if args.wm else ", no window manager", args.runs))
    print("  first frame   game %7.1f ms   bare %7.1f ms   ratio %.2f (target <= 1.30)"
          % (game_ff * 1e3, bare_ff * 1e3, game_ff / bare_ff))
    # Each game run beside the bare run made just before or after it: a
    # machine whose load drifts during the runs skews this less.
    paired = med([g[0] / b[0] for g, b in zip(game, bare)])
    figures["first_frame_s"]["paired_ratio"] = paired
    print("                median of the %d paired ratios %.2f" % (len(game), paired))
    print("    game runs: " + " ".join("%.0f" % (r[0] * 1e3) for r in game))
    print("    bare runs: " + " ".join("%.0f" % (r[0] * 1e3) for r in bare))
    print("  CPU to the first frame (all threads): game %.0f ms, bare %.0f ms"
          % (game_cpu * 1e3, bare_cpu * 1e3))
    print("  peak RSS      game %7.1f MiB  bare %7.1f MiB  pictures %.1f MiB (%d decoded)"
          % (mib(game_rss), mib(bare_rss), mib(pictures), picture_count))
    print("                game / (bare + pictures) = %.2f (target <= 1.50)"
          % (game_rss / (bare_rss + pictures)))
    if cpu:
        idle = med([c[0] for c in cpu])
        waiting = med([c[1] for c in cpu])
        figures["cpu_share"] = {"menu_idle": idle, "menu_idle_target": 0.01,
                                "timer_wait": waiting, "timer_wait_target": 0.03,
                                "timer_wait_seconds": cpu[0][2], "runs": len(cpu),
                                "menu_idle_all": [c[0] for c in cpu], "timer_wait_all": [c[1] for c in cpu],
                                "peak_rss_whole_run": [c[3] for c in cpu]}
        print("CPU of the game (utime + stime, all threads), %d runs (median):" % len(cpu))
        print("  main menu, idle, %.0f s:               %5.2f %% of a core (target < 1 %%)   runs: %s"
              % (args.idle_seconds, idle * 100, " ".join("%.2f" % (c[0] * 100) for c in cpu)))
        print("  before the reveal, 20 ms timer, %.1f s: %5.2f %% of a core (target < 3 %%)   runs: %s"
              % (cpu[0][2], waiting * 100, " ".join("%.2f" % (c[1] * 100) for c in cpu)))
        print("  peak RSS over the whole run: " + " ".join("%.1f MiB" % mib(c[3]) for c in cpu))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
