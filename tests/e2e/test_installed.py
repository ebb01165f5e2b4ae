"""The game as `cmake --install` lays it out, in a prefix of its own that
is then moved: started from an empty folder it finds its questions and
sounds beside itself and keeps the list of the best in the player's data
folder, writing nothing anywhere else."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (BANKC, BLACK, DATA_DIR, Display, Game, ScreenChecks,  # noqa: E402
                     find_box, intro_picture, to_name_box, wait_until)
from test_game import read_list  # noqa: E402

BUILD_DIR = os.environ.get("LESTVOMAT_BUILD_DIR", "")


def files_under(folder):
    """Every file and folder below `folder`, relative to it."""
    found = set()
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


class Folder:
    """A folder of a test's own: the working directory, a home, ..."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="lestvomat-e2e-")
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)


class Installed(ScreenChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(BUILD_DIR, "CMakeCache.txt")):
            raise RuntimeError(f"no build folder: LESTVOMAT_BUILD_DIR={BUILD_DIR!r}")
        cls.root = tempfile.mkdtemp(prefix="lestvomat-e2e-prefix-")
        first = os.path.join(cls.root, "first")
        subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", first],
                       check=True, capture_output=True, timeout=120)
        # Moved after installing: the game finds its data relative to itself.
        cls.prefix = os.path.join(cls.root, "moved")
        os.rename(first, cls.prefix)
        cls.exe = os.path.join(cls.prefix, "games", "lestvomat")
        cls.installed = files_under(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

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
        with Folder() as work, Folder() as home, Folder() as out, Display() as x:
            heard = os.path.join(out.path, "heard.raw")
            env = {"HOME": home.path, "XDG_DATA_HOME": None,
                   "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": heard}
            with Game(x, work, env=env, exe=self.exe) as game:
                x.wait_window("Lestvomat")
                x.wait_screen(intro_picture, 60, "the intro's first picture")
                listed = os.path.join(home.path, ".local", "share", "lestvomat", "highscor.dat")
                self.assertEqual(len(open(listed, "rb").read()), 204)
                # The intro's music, read from the installed sounds.
                wait_until(lambda: os.path.exists(heard) and any(open(heard, "rb").read()), 30,
                           what="the intro's sound")
                self.assertTrue(game.running(), game.stderr)
            self.assertEqual(os.listdir(work.path), [], "written in the working directory")
            self.assertEqual(files_under(self.prefix), self.installed, "written beside the game")
            self.assertEqual(files_under(home.path), {
                ".local", ".local/share", ".local/share/lestvomat",
                ".local/share/lestvomat/highscor.dat"})

    def test_a_game_that_earns_a_place_enters_the_list_in_xdg_data_home(self):
        with Folder() as work, Folder() as data, Folder() as banks, Display() as x:
            bank = os.path.join(banks.path, "razred.sys")
            subprocess.run([BANKC, "build", os.path.join(DATA_DIR, "bank"), "-o", bank],
                           check=True, capture_output=True, timeout=60)
            env = {"XDG_DATA_HOME": data.path}
            with Game(x, work, env=env, args=["--bank", bank], exe=self.exe):
                to_name_box(x)
                x.type("Ana")
                x.key("Return")
                x.wait_screen(lambda s: find_box(s) is None and s.count_not(BLACK) > 0, 30,
                              "the list of the best")
                listed = os.path.join(data.path, "lestvomat", "highscor.dat")
                rows = wait_until(lambda: (r := read_list(open(listed, "rb").read()))[0][0]
                                  .startswith("Ana") and r, 30, what="Ana in the list")
                self.assertEqual(rows[0][2], 1, rows)
            self.assertEqual(os.listdir(work.path), [], "written in the working directory")
            self.assertEqual(files_under(self.prefix), self.installed, "written beside the game")


if __name__ == "__main__":
    unittest.main()
