"""The installed game, played as a player would: started from a folder of
no account it finds its questions and sounds beside itself, keeps the
list of the best in the player's data folder and writes nothing anywhere
else; a game chosen with the keys earns a place in that list.

By default the game is the one `cmake --install` lays out from
LESTVOMAT_BUILD_DIR, in a prefix of its own that is then moved. With
LESTVOMAT_INSTALLED (the installed executable, /usr/games/lestvomat) it is
the system's own, as tests/package/fresh_machine.sh installs it from the
Debian package on a new machine: the game is started from /tmp on the X
server DISPLAY names, the test's own folders go elsewhere, and the X tools
that look at the screen are installed only once a first start has shown
its first frame, so that they cannot supply a library the package lacks."""

import contextlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (BANKC, DATA_DIR, WALK_AWAY, Display, Game, TempFolder,  # noqa: E402
                     confirm_walk_away, files_under, hold_until, intro_picture, ladder_lit,
                     question_shown, read_list, reveal, right_slot, save_shot, sound_heard,
                     start_game, to_menu, wait_list_after_game, wait_until)

BUILD_DIR = os.environ.get("LESTVOMAT_BUILD_DIR", "")
INSTALLED = os.environ.get("LESTVOMAT_INSTALLED", "")
if INSTALLED:
    # Nothing of the test's own in /tmp, where the game is started and
    # which it must leave as it was; failures' screenshots go with the
    # others when LESTVOMAT_SHOTS names a folder.
    tempfile.tempdir = os.environ.get("LESTVOMAT_SHOTS") or os.path.expanduser("~")
    os.makedirs(tempfile.tempdir, exist_ok=True)
X_TOOLS = {"xdotool": "xdotool", "import": "imagemagick", "xwininfo": "x11-utils"}


def snapshot(folders):
    """Every file and folder below `folders` with its size and time of change."""
    seen = {}
    for folder in folders:
        for path in files_under(folder):
            info = os.lstat(os.path.join(folder, path))
            seen[os.path.join(folder, path)] = (info.st_size, info.st_mtime_ns)
    return seen


def package_files(exe):
    """The files of the Debian package that installed `exe`, or None when
    no package did."""
    owner = subprocess.run(["dpkg", "-S", exe], capture_output=True, text=True) \
        if shutil.which("dpkg") else None
    if not owner or owner.returncode != 0:
        return None
    package = owner.stdout.split(":", 1)[0]
    listed = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True, check=True)
    return [p for p in listed.stdout.splitlines() if p.startswith("/")]


def x_tools_after_first_frame(display, exe):
    """xdotool, ImageMagick and x11-utils, installed if missing once the game
    has shown its first frame and opened its audio device, started from
    /tmp for the first time: the tools bring X libraries that SDL would
    otherwise find."""
    missing = sorted({package for tool, package in X_TOOLS.items() if shutil.which(tool) is None})
    if not missing:
        return
    with TempFolder() as home:
        heard = home.file("heard.raw")
        env = {"HOME": home.path, "XDG_DATA_HOME": None, "LESTVOMAT_REPORT_FIRST_FRAME": "1",
               "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": heard}
        with Game(display, "/tmp", env=env, exe=exe) as game:
            game.wait_first_frame()
            wait_until(lambda: os.path.exists(heard) and os.path.getsize(heard) > 0, 30,
                       what="the audio device opened")
            print(f"\ninstalling {' '.join(missing)} to look at the game", file=sys.stderr)
            subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", *missing],
                           env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"), check=True,
                           stdout=subprocess.DEVNULL, timeout=600)
            if game.close() != 0:
                raise AssertionError(f"the first start did not end cleanly:\n{game.stderr}")


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if INSTALLED:
            cls.exe = os.path.realpath(INSTALLED)
            cls.prefix = os.path.dirname(os.path.dirname(cls.exe))
            packaged = package_files(cls.exe)
            cls.installed = files_under(cls.prefix) if packaged is None else {
                os.path.relpath(p, cls.prefix) for p in packaged if p.startswith(cls.prefix + "/")}
            # Beside the game: its own folders, not all of /usr.
            cls.beside = [os.path.dirname(cls.exe), os.path.join(cls.prefix, "share", "games")]
            cls.bankc = os.path.join(os.path.dirname(cls.exe), "lestvomat-bankc")
            cls.display = staticmethod(lambda: Display(existing=os.environ["DISPLAY"]))
            with cls.display() as x:
                x_tools_after_first_frame(x, cls.exe)
        else:
            if not os.path.isfile(os.path.join(BUILD_DIR, "CMakeCache.txt")):
                raise RuntimeError(f"no build folder: LESTVOMAT_BUILD_DIR={BUILD_DIR!r}")
            root = cls.enterClassContext(TempFolder("lestvomat-e2e-prefix-")).path
            first = os.path.join(root, "first")
            subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", first],
                           check=True, capture_output=True, timeout=120)
            # Moved after installing: the game finds its data relative to itself.
            cls.prefix = os.path.join(root, "moved")
            os.rename(first, cls.prefix)
            cls.exe = os.path.join(cls.prefix, "games", "lestvomat")
            cls.installed = files_under(cls.prefix)
            cls.beside = [cls.prefix]
            cls.bankc = BANKC
            cls.display = Display

    @contextlib.contextmanager
    def started_from(self):
        """The folder the game is started from, which it must leave as it
        was, and what is beside the game, which it must not change: an empty
        folder of the test's own, or /tmp for the system's game."""
        with contextlib.ExitStack() as stack:
            work = "/tmp" if INSTALLED else stack.enter_context(TempFolder()).path
            before, beside = sorted(os.listdir(work)), snapshot(self.beside)
            yield work
            self.assertEqual(sorted(os.listdir(work)), before, f"written in {work}")
            self.assertEqual(snapshot(self.beside), beside, "written beside the game")

    def test_the_layout(self):
        for path in ("games/lestvomat", "games/lestvomat-bankc",
                     "share/games/lestvomat/memory.sys", "share/games/lestvomat/sounds/intro.wav",
                     "share/man/man6/lestvomat.6.gz", "share/man/man1/lestvomat-bankc.1.gz",
                     "share/icons/hicolor/scalable/apps/lestvomat.svg",
                     "share/icons/hicolor/48x48/apps/lestvomat.png",
                     "share/doc/lestvomat/copyright"):
            self.assertIn(path, self.installed)
        desktop = [p for p in self.installed if p.startswith("share/applications/")]
        metainfo = [p for p in self.installed if p.startswith("share/metainfo/")]
        self.assertEqual(len(desktop), 1, desktop)
        self.assertEqual(len(metainfo), 1, metainfo)

    def test_a_first_start_anywhere_hears_its_sounds_and_makes_the_players_list(self):
        with TempFolder() as home, TempFolder() as out, self.started_from() as work, \
                self.display() as x:
            heard = out.file("heard.raw")
            env = {"HOME": home.path, "XDG_DATA_HOME": None, "LESTVOMAT_REPORT_FIRST_FRAME": "1",
                   "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": heard}
            with Game(x, work, env=env, exe=self.exe) as game:
                game.wait_first_frame()
                x.wait_window("Lestvomat")
                save_shot(x.wait_screen(intro_picture, 60, "the intro's first picture"), "installed-intro")
                listed = os.path.join(home.path, ".local", "share", "lestvomat", "highscor.dat")
                self.assertEqual(os.path.getsize(listed), 204)
                # The intro's music, read from the installed sounds.
                wait_until(lambda: sound_heard(heard), 30, what="the intro's sound")
                self.assertTrue(game.running(), game.stderr)
                self.assertEqual(game.close(), 0, game.stderr)
            self.assertEqual(home.files(), {
                ".local", ".local/share", ".local/share/lestvomat",
                ".local/share/lestvomat/highscor.dat"})

    def test_a_game_by_the_keys_that_earns_a_place_enters_the_list_in_xdg_data_home(self):
        with TempFolder() as data, TempFolder() as banks, self.started_from() as work, \
                self.display() as x:
            bank = banks.file("razred.sys")
            subprocess.run([self.bankc, "build", os.path.join(DATA_DIR, "bank"), "-o", bank],
                           check=True, capture_output=True, timeout=60)
            env = {"XDG_DATA_HOME": data.path}
            with Game(x, work, env=env, args=["--bank", bank], exe=self.exe) as game:
                menu = to_menu(x)
                start_game(x)
                slot = right_slot(reveal(x))
                x.key("abcd"[slot])
                x.wait_screen(lambda s: ladder_lit(s, 2), 60, f"the answer by key {'abcd'[slot]} taken as right")
                # Question 2 is presented with its answers hidden, then revealed.
                x.wait_screen(lambda s: not question_shown(s), 60, "question 2 presented")
                save_shot(hold_until(x, question_shown, 40, "question 2 revealed"), "installed-question-2")
                # Walking away with the prize of question 1: Da, the prize box, the name box.
                x.click(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
                confirm_walk_away(x)
                x.type("Ana")
                x.key("Return")
                listed = os.path.join(data.path, "lestvomat", "highscor.dat")
                rows = wait_until(lambda: os.path.exists(listed) and (r := read_list(pathlib.Path(listed).read_bytes()))
                                  [0][0].startswith("Ana") and r, 30, what="Ana in the list")
                self.assertEqual(rows[0][2], 1, rows)
                save_shot(wait_list_after_game(x, menu), "installed-list")
                self.assertEqual(game.close(), 0, game.stderr)


if __name__ == "__main__":
    unittest.main()
