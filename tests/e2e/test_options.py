"""The real game's command line: --help, --version, an unknown option and
--bank, which plays another compiled bank."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (BANKC, DATA_DIR, GAME_EXE, Display, Game, GameFolder,  # noqa: E402
                     reveal, right_slot, start_game, to_menu)


def run(*args):
    """The game run to its end with no display at all."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([GAME_EXE, *args], env=env, capture_output=True, timeout=60)


class CommandLine(unittest.TestCase):
    def test_help_and_version_need_no_display(self):
        for option in ("--help", "-h"):
            done = run(option)
            self.assertEqual(done.returncode, 0, done.stderr)
            out = done.stdout.decode()
            self.assertTrue(out.startswith("Uporaba: lestvomat [MOŽNOST]..."), out)
            for name in ("--window", "--bank DATOTEKA", "--version", "~/.local/share/lestvomat/"):
                self.assertIn(name, out)
            self.assertEqual(done.stderr, b"")
        done = run("--version")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(done.stdout.decode(), r"^lestvomat \d+\.\d+(\.\d+)*\n$")

    def test_help_that_cannot_be_written_fails(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for option in ("--help", "--version"):
            with open("/dev/full", "wb") as full:
                done = subprocess.run([GAME_EXE, option], env=env, stdout=full,
                                      stderr=subprocess.PIPE, timeout=60)
            self.assertEqual(done.returncode, 1, option)
            self.assertIn("lestvomat: ", done.stderr.decode())

    def test_a_bad_line_gets_a_clear_message_and_status_2(self):
        for args, named in ((["--fullscreen"], "»--fullscreen«"), (["--bank"], "»--bank«"),
                            (["-w", "memory.sys"], "»memory.sys«")):
            done = run(*args)
            self.assertEqual(done.returncode, 2, args)
            self.assertEqual(done.stdout, b"")
            err = done.stderr.decode()
            self.assertRegex(err, "^lestvomat: .*" + re.escape(named), args)
            self.assertIn("lestvomat --help", err)


class OtherBank(unittest.TestCase):
    def test_the_bank_given_is_played_instead_of_memory_sys(self):
        with tempfile.TemporaryDirectory(prefix="lestvomat-e2e-bank-") as other, \
                Display() as x, GameFolder() as folder:
            bank = os.path.join(other, "razred.sys")
            subprocess.run([BANKC, "build", os.path.join(DATA_DIR, "bank"), "-o", bank],
                           check=True, capture_output=True, timeout=60)
            # The folder's own bank is broken: only the given one can be played.
            folder.write("memory.sys", b"LX" + bytes(60))
            with Game(x, folder, args=["--bank", bank]) as game:
                to_menu(x)
                start_game(x)
                # The test bank's right answer is by far the longest.
                right_slot(reveal(x))
                self.assertTrue(game.running())

    def test_a_bad_bank_given_gets_the_bank_messages_naming_it(self):
        with tempfile.TemporaryDirectory(prefix="lestvomat-e2e-bank-") as other, \
                Display() as x, GameFolder() as folder:
            broken = os.path.join(other, "broken.sys")
            with open(broken, "wb") as f:
                f.write(b"LX" + bytes(45) + b"rest of a bank")
            cut = os.path.join(other, "cut.sys")
            with open(cut, "wb") as f:
                f.write(folder.read("memory.sys")[:400])
            missing = os.path.join(other, "missing.sys")
            for bank, message in ((broken, "Gonilnik za pomnilnik je poškodovan!."),
                                  (missing, f"Datoteke z vprašanji {missing} ni mogoče odpreti."),
                                  (cut, f"Datoteka z vprašanji {cut} je prekratka ali poškodovana.")):
                with Game(x, folder, args=["--bank", bank]) as game:
                    game.wait_stderr(message)
                    self.assertIn("Napaka!", game.stderr)
                    box = x.wait_window("Napaka!")
                    self.assertEqual(x.viewable("Lestvomat"), [], "the game window was shown")
                    x.close_request(box)
                    self.assertNotEqual(game.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
