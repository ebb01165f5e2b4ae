"""The real game under Xvfb on a machine with something missing: no sounds/
folder (it plays on silently, on the same timetable), no audio device (it
plays on, silent) and no fonts (a readable error naming the Debian
package, exit status 1)."""

import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (MENU_ROWS, Display, Game, GameFolder, TempFolder, intro_picture,  # noqa: E402
                     question_shown, row_point, sound_heard, start_game, to_menu, wait_box,
                     wait_until)

FIRST_FRAME = {"LESTVOMAT_REPORT_FIRST_FRAME": "1"}


class Faults(unittest.TestCase):
    def play_to_first_question(self, x, game):
        """Intro, menu, "Nova igra", the first question and its reveal, each
        on its timetable: 8.8 s from the click to the question, 6.5 s more
        to the reveal. Nothing hurries the waits that are timed."""
        x.wait_screen(intro_picture, 30, "the intro's first picture")
        to_menu(x)
        clicked = time.monotonic()
        start_game(x)
        shown = time.monotonic()
        opening = shown - clicked
        x.wait_screen(question_shown, 30, "the question revealed")
        revealed = time.monotonic()
        reveal = revealed - shown
        print(f"\n  opening {opening:.2f} s (8.8 due), reveal {reveal:.2f} s (6.5 due)", file=sys.stderr)
        # Early would mean a wait was skipped; the slack above covers a busy
        # machine. A screen is seen late, never early, so "not early" is
        # measured from the click: the question seen late would make its
        # reveal look early.
        self.assertTrue(8.6 <= opening <= 12.8, f"the question came {opening:.2f} s after the click, not 8.8 s")
        self.assertTrue(revealed - clicked >= 8.6 + 6.0,
                        f"the reveal came {revealed - clicked:.2f} s after the click, not 15.3 s")
        self.assertTrue(reveal <= 10.5, f"the reveal came {reveal:.2f} s after the question, not 6.5 s")
        self.assertTrue(game.running(), "the game ended")

    def test_a_bank_cut_short_while_the_game_runs_ends_it_with_the_damaged_bank_message(self):
        with Display() as x, GameFolder() as folder, Game(x, folder) as game:
            to_menu(x)
            # The bank is read through the open file: cut now, question 1
            # cannot be read whole when it comes.
            os.truncate(folder.file("memory.sys"), 47)
            x.click(*row_point(MENU_ROWS["Nova igra"]))
            game.wait_stderr("Napaka!: Datoteka z vprašanji memory.sys je prekratka ali poškodovana.")
            wait_box(x, buttons=1, field=False, what='the box "Napaka!"')
            x.key("Return")
            game.wait_exit(30)
            self.assertFalse(game.running())

    def test_without_sounds_the_game_plays_on_silently_on_its_timetable(self):
        with Display() as x, GameFolder() as folder:
            heard = folder.file("heard.raw")
            audio = {**FIRST_FRAME, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": heard}
            # SDL's disk driver writes what the game plays to a file. With
            # sounds/ the intro is heard, which shows the file tells sound
            # from silence...
            with Game(x, folder, env=audio) as game:
                game.wait_first_frame(30)
                wait_until(lambda: sound_heard(heard), 20, what="the intro heard, with sounds/")
                self.assertEqual(game.close(), 0, game.stderr)
            # ...and without it the same game is silent all through.
            os.remove(heard)
            shutil.rmtree(folder.file("sounds"))
            with Game(x, folder, env=audio) as game:
                game.wait_first_frame(30)
                self.play_to_first_question(x, game)
                self.assertEqual(game.close(), 0, game.stderr)
            self.assertGreater(os.path.getsize(heard), 0, "the audio device was never opened")
            self.assertFalse(sound_heard(heard), "something was heard without sounds/")

    def test_without_an_audio_device_the_game_plays_on_silently(self):
        with Display() as x, GameFolder() as folder:
            for device in ({"SDL_AUDIODRIVER": "no-such-driver"},
                           {"SDL_AUDIODRIVER": "disk",
                            "SDL_DISKAUDIOFILE": folder.file(os.path.join("no-such-dir", "out.raw"))}):
                with self.subTest(**device), Game(x, folder, env={**FIRST_FRAME, **device}) as game:
                    game.wait_first_frame(30)
                    self.play_to_first_question(x, game)
                    self.assertIn("igra bo tiha", game.stderr, "no word of the missing sound on stderr")
                    self.assertEqual(game.close(), 0, game.stderr)

    def test_without_fonts_an_error_names_the_package_and_the_game_ends_with_1(self):
        with Display() as x, GameFolder() as folder, TempFolder() as config:
            # fontconfig with no font folders at all.
            os.mkdir(config.file("cache"))
            config.write("fonts.conf", b'<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir>'
                         b'</fontconfig>\n' % config.file("cache").encode())
            with Game(x, folder, env={"FONTCONFIG_FILE": config.file("fonts.conf")}) as game:
                game.wait_stderr("fonts-dejavu-core", 30)
                # The system's box shows it; it must fit on the screen to be read.
                box = wait_until(lambda: [(w, g) for w in x.viewable("Lestvomat")
                                          if (g := x.geometry(w)) != (0, 0, 800, 600)], 10,
                                 what="a message box on the screen")[0]
                wid, (left, top, width, height) = box
                self.assertTrue(left >= 0 and top >= 0 and left + width <= 800 and top + height <= 600,
                                f"the box {width}x{height}+{left}+{top} is cut off by the 800x600 screen")
                x.key_to(wid, "Return")
                self.assertEqual(game.wait_exit(10), 1, game.stderr)


if __name__ == "__main__":
    unittest.main()
