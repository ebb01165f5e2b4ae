"""The Windows game under wine64 on Xvfb: the zip's folder and the installer
that scripts/windows.sh made (tests/windows/run.sh sets the environment).
The harness is the Linux tests' own (tests/e2e/gamelib.py); the game runs
as `wine64 lestvomat.exe`, in wine prefixes of the tests' own."""

import getpass
import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
from gamelib import (BAD_BANK, DATA_DIR, WALK_AWAY, Display, Game, ScreenChecks, box_text,  # noqa: E402
                     confirm_walk_away, intro_picture, name_field, next_question, read_list, reveal,
                     right_slot, save_shot, start_game, to_menu, wait_box,
                     wait_list_after_game, wait_look, wait_until)

GAME = os.environ.get("LESTVOMAT_WINDOWS_GAME", "")
SETUP = os.environ.get("LESTVOMAT_WINDOWS_SETUP", "")
WORK = os.environ.get("LESTVOMAT_WINDOWS_WORK", "")
BANKC = os.environ.get("LESTVOMAT_BANKC", "")
WINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine.sh")
WINESERVER = "/usr/lib/wine/wineserver"
NAME = "Žiga Čuš"


class Prefix:
    """A wine prefix of its own, made afresh (wine.sh boots it on first use)."""

    def __init__(self, name):
        self.path = os.path.join(WORK, name)
        shutil.rmtree(self.path, ignore_errors=True)
        os.makedirs(self.path)
        self.env = {"WINEPREFIX": self.path, "WINEDEBUG": "-all",
                    # wine maps the Unix names (Š, Ž) to Windows ones by the locale.
                    "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        try:
            self.run(["cmd", "/c", "exit"])  # boots it, with no game's time-out running
        except BaseException:
            self.end()
            raise

    def drive_c(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def appdata(self, *parts):
        return self.drive_c("users", getpass.getuser(), "AppData", "Roaming", *parts)

    def run(self, args, timeout=180, **kw):
        return subprocess.run([WINE, *args], env={**os.environ, **self.env}, capture_output=True,
                              timeout=timeout, stdin=subprocess.DEVNULL, **kw)

    def end(self):
        subprocess.run([WINESERVER, "-k"], env={**os.environ, **self.env}, check=False)


class Folder:
    """A copy of the game's folder at `path`, for a test to run and change."""

    def __init__(self, path):
        self.path = path
        shutil.rmtree(path, ignore_errors=True)
        shutil.copytree(GAME, path)

    def use_test_bank(self):
        subprocess.run([BANKC, "build", os.path.join(DATA_DIR, "bank"), "-o",
                        os.path.join(self.path, "memory.sys")], check=True, capture_output=True,
                       timeout=60)


def wine_game(display, prefix, exe, cwd, args=(), env=None):
    """lestvomat.exe under wine, started in the folder `cwd`."""
    os.makedirs(cwd, exist_ok=True)
    return Game(display, cwd, env={**prefix.env, **(env or {})}, args=[exe, *args], exe=WINE)


def setUpModule():
    for name, value in (("LESTVOMAT_WINDOWS_GAME", GAME), ("LESTVOMAT_WINDOWS_WORK", WORK)):
        if not value:
            raise RuntimeError(f"{name} is not set (tests/windows/run.sh sets it)")
    os.makedirs(WORK, exist_ok=True)


class ZipFolder(ScreenChecks, unittest.TestCase):
    """The unzipped game, in a folder whose path holds Š and Ž, started from
    another folder: it finds its files beside the exe and keeps the list in
    %APPDATA%, never beside itself."""

    @classmethod
    def setUpClass(cls):
        cls.prefix = Prefix("prefix-zip")
        cls.addClassCleanup(cls.prefix.end)

    def test_a_whole_game_by_keys_ends_in_the_list_in_appdata(self):
        folder = Folder(os.path.join(WORK, "Igre Šolar Žagar", "Lestvomat"))
        folder.use_test_bank()
        elsewhere = os.path.join(WORK, "elsewhere")
        shutil.rmtree(elsewhere, ignore_errors=True)
        stored = self.prefix.appdata("lestvomat", "highscor.dat")
        if os.path.exists(stored):
            os.remove(stored)
        # SDL's disk driver writes what would be heard into ./sdlaudio.raw.
        sound = {"SDL_AUDIODRIVER": "disk"}
        exe = os.path.join(folder.path, "lestvomat.exe")
        with Display() as x, wine_game(x, self.prefix, exe, elsewhere, env=sound) as game:
            x.wait_window("Lestvomat", timeout=120)
            intro = x.wait_screen(intro_picture, 120, "the intro's first picture")
            save_shot(intro, "wine-intro")
            menu = to_menu(x)
            save_shot(menu, "wine-menu")
            start_game(x)
            for number in (1, 2):
                question = reveal(x) if number == 1 else next_question(x, number)
                save_shot(question, f"wine-question-{number}")
                slot = right_slot(question)
                x.key("abcd"[slot])
                wait_look(x, slot, "green", timeout=30)
            next_question(x, 3)
            x.click(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
            _, box = confirm_walk_away(x)
            x.type_into(NAME, name_field(box.rect))
            save_shot(x.screenshot(), "wine-name-typed")
            x.key("Return")
            listed = wait_list_after_game(x, menu)
            save_shot(listed, "wine-list")
            self.assertTrue(game.running(), game.stderr)

        with open(stored, "rb") as f:
            rows = read_list(f.read())
        self.assertEqual((rows[0][0], rows[0][2]), (NAME.ljust(16), 2), rows)
        self.assertEqual(rows[1:], [("(nihče...)".ljust(16), 0, 0)] * 9)
        for place in (folder.path, elsewhere):
            self.assertFalse(os.path.exists(os.path.join(place, "highscor.dat")), place)
        # The sounds were found under the path with Š and Ž, and played.
        with open(os.path.join(elsewhere, "sdlaudio.raw"), "rb") as f:
            self.assertTrue(any(f.read()), "only silence was played")

    def test_a_bad_bank_shows_its_error_window_and_the_exe_ends(self):
        folder = Folder(os.path.join(WORK, "bad bank", "Lestvomat"))
        with open(os.path.join(folder.path, "memory.sys"), "wb") as f:
            f.write(BAD_BANK)
        exe = os.path.join(folder.path, "lestvomat.exe")
        with Display() as x, wine_game(x, self.prefix, exe, folder.path) as game:
            game.wait_stderr("Napaka!: Gonilnik za pomnilnik je poškodovan!.", timeout=120)
            x.wait_window("Napaka!")
            image, box = wait_box(x, buttons=1, field=False, what='the box "Napaka!"')
            save_shot(image, "wine-bad-bank")
            self.check_screen(box_text(image, box) > 100, image, "wine-bad-bank", "no text in the box")
            self.assertEqual(x.viewable("Lestvomat"), [], "the game window was shown")
            x.key("Return")
            self.assertEqual(game.wait_exit(30), 1, game.stderr)

    def test_help_version_and_mistakes_reach_whoever_started_it(self):
        exe = os.path.join(GAME, "lestvomat.exe")
        version = self.prefix.run([exe, "--version"])
        # Text on Windows ends its lines with CR LF.
        self.assertEqual((version.returncode, version.stdout), (0, b"lestvomat 1.0\r\n"), version)
        usage = self.prefix.run([exe, "--help"])
        self.assertEqual(usage.returncode, 0, usage)
        text = usage.stdout.decode("utf-8")
        self.assertTrue(text.startswith("Uporaba: lestvomat"), text)
        self.assertIn("%APPDATA%\\lestvomat\\highscor.dat", text)
        self.assertNotIn("XDG", text)
        wrong = self.prefix.run([exe, "--bnak"])
        self.assertEqual(wrong.returncode, 2, wrong)
        self.assertIn("neznana možnost »--bnak«", wrong.stderr.decode("utf-8"))


class Installer(unittest.TestCase):
    """setup.exe /S into a brand-new wine prefix; the installed game starts
    from another folder; the uninstaller takes the game and leaves the list."""

    def test_installs_starts_from_elsewhere_and_uninstalls_keeping_the_list(self):
        prefix = Prefix("prefix-install")
        try:
            self.assertEqual(prefix.run([SETUP, "/S"]).returncode, 0)
            installed = prefix.drive_c("Program Files", "Lestvomat")
            for name in ("lestvomat.exe", "memory.sys", "SDL2.dll", "SDL2_mixer.dll",
                         "uninstall.exe", os.path.join("sounds", "intro.ogg"),
                         os.path.join("fonts", "DejaVuSans.ttf"),
                         os.path.join("licences", "GPL-3.txt")):
                self.assertTrue(os.path.isfile(os.path.join(installed, name)), name)
            menu = prefix.drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                  "Lestvomat")
            self.assertEqual(sorted(os.listdir(menu)), ["Lestvomat (v oknu).lnk", "Lestvomat.lnk"])

            stored = prefix.appdata("lestvomat", "highscor.dat")
            exe = os.path.join(installed, "lestvomat.exe")
            with Display() as x, wine_game(x, prefix, exe, os.path.join(WORK, "elsewhere")) as game:
                x.wait_window("Lestvomat", timeout=120)
                save_shot(x.wait_screen(intro_picture, 120, "the intro's first picture"),
                          "wine-installed-intro")
                to_menu(x)  # its sounds, fonts and bank were found
                wait_until(lambda: os.path.isfile(stored), 30, what="the list in %APPDATA%")
                self.assertTrue(game.running(), game.stderr)
            with open(stored, "rb") as f:
                kept = f.read()
            self.assertFalse(os.path.exists(os.path.join(installed, "highscor.dat")))

            self.assertEqual(prefix.run([os.path.join(installed, "uninstall.exe"), "/S"]).returncode, 0)
            # The uninstaller runs on from a copy of itself: wait for its work.
            wait_until(lambda: not os.path.exists(installed), 120, what="the game's folder to go")
            self.assertFalse(os.path.exists(menu))
            with open(stored, "rb") as f:
                self.assertEqual(f.read(), kept)
        finally:
            prefix.end()


if __name__ == "__main__":
    unittest.main()
