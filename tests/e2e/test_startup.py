"""The real game under Xvfb: start-up, fatal start-up errors and closing."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (BAD_BANK, BLACK, Display, Game, GameFolder, ScreenChecks, box_text, save_shot,  # noqa: E402
                     to_menu, wait_box, wait_until)

class StartUp(ScreenChecks, unittest.TestCase):
    def test_starts_black_then_the_intro_runs(self):
        with Display() as x, GameFolder() as folder:
            bare = x.screenshot()  # X's grey weave
            with Game(x, folder) as game:
                window = x.wait_window("Lestvomat")
                # The window is mapped a moment before its first frame arrives.
                first = wait_until(lambda: (s := x.screenshot()).rgb != bare.rgb and s, 60,
                                   what="the first frame")
                # The intro's first picture comes 1.2 s after the window is shown.
                self.check_screen(first.count_not(BLACK) == 0, first, "first-frame",
                                  "first frame not all black")
                wait_until(lambda: x.screenshot().count_not(BLACK) > 10000, 30,
                           what="the intro's first picture")
                self.assertTrue(game.running())
                self.assertEqual(len(x.viewable("Lestvomat")), 1)
                # The icon comes with the pictures, after the first frame.
                self.assertEqual(x.icon_size(window), (32, 32))

    def error_box(self, x, game, title, text, shot):
        """A start-up error: said on stderr and shown in a box of its own,
        drawn as the game's boxes are (a gold frame, one button), before the
        game window ever shows. Returns the box's window and its place."""
        game.wait_stderr(f"{title}: {text}")
        window = x.wait_window(title)
        image, box = wait_box(x, buttons=1, field=False, what=f'the box "{title}"')
        save_shot(image, shot)
        self.check_screen(box_text(image, box) > 100, image, shot, "no text in the box")
        self.assertEqual(x.viewable("Lestvomat"), [], "the game window was shown")
        return window, box

    def test_bad_bank_shows_its_message_and_enter_ends_the_game(self):
        with Display() as x, GameFolder() as folder:
            folder.write("memory.sys", BAD_BANK)
            with Game(x, folder) as game:
                self.error_box(x, game, "Napaka!", "Gonilnik za pomnilnik je poškodovan!.", "bad-bank")
                x.key("Return")
                self.assertEqual(game.wait_exit(10), 1, game.stderr)

    def test_display_without_800x600_says_no_support_and_enter_ends_the_game(self):
        with Display(1024, 768) as x, GameFolder() as folder, Game(x, folder) as game:
            self.error_box(x, game, "Error", "Sorry! No support!", "no-support")
            # The terminal also hears of the way out.
            game.wait_stderr("lestvomat --window")
            x.key("Return")
            self.assertEqual(game.wait_exit(10), 1, game.stderr)

    def test_the_error_box_closes_every_other_way_too(self):
        def ok_button(x, game, window, box):
            left, top, width, height = box.rect
            x.click(left + width // 2, top + height - 36)  # the button's middle
        ways = {
            "Escape": lambda x, game, window, box: x.key("Escape"),
            "its OK button": ok_button,
            "the close button": lambda x, game, window, box: x.close_request(window),
            "SIGTERM": lambda x, game, window, box: game.signal(signal.SIGTERM),
            "SIGINT": lambda x, game, window, box: game.signal(signal.SIGINT),
        }
        with Display() as x:
            for way, close in ways.items():
                with self.subTest(way), GameFolder() as folder:
                    folder.write("memory.sys", BAD_BANK)
                    with Game(x, folder) as game:
                        window, box = self.error_box(x, game, "Napaka!",
                                                     "Gonilnik za pomnilnik je poškodovan!.", "bad-bank")
                        close(x, game, window, box)
                        self.assertEqual(game.wait_exit(10), 1, game.stderr)


class WithoutDisplay:
    """Stands in for a Display: an environment with no X and no Wayland
    display, as over ssh or on a text console."""

    @property
    def env(self):
        return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


class NoDisplay(unittest.TestCase):
    def test_no_display_ends_at_once_saying_what_is_missing(self):
        for extra, named in (({}, "niti spremenljivka DISPLAY (X11) niti WAYLAND_DISPLAY (Wayland)"),
                             ({"DISPLAY": ":4242"}, "Zaslona ni mogoče odpreti: DISPLAY=:4242.")):
            with self.subTest(**extra), GameFolder() as folder, \
                    Game(WithoutDisplay(), folder, env=extra) as game:
                self.assertNotEqual(game.wait_exit(30), 0, game.stderr)
                self.assertIn(named, game.stderr)

    def test_a_headless_driver_asked_for_by_name_still_runs(self):
        with GameFolder() as folder, Game(WithoutDisplay(), folder, env={
                "SDL_VIDEODRIVER": "offscreen", "LESTVOMAT_REPORT_FIRST_FRAME": "1"}) as game:
            game.wait_stderr("first-frame")
            self.assertTrue(game.running())
            game.signal(signal.SIGTERM)
            self.assertEqual(game.wait_exit(), 0, game.stderr)


class Closing(unittest.TestCase):
    def close_and_expect_clean_end(self, close):
        with Display() as x, GameFolder() as folder, Game(x, folder) as game:
            window = x.wait_window("Lestvomat")
            close(x, game, window)
            self.assertEqual(game.wait_exit(), 0, game.stderr)

    def test_close_request_from_the_window_system(self):
        self.close_and_expect_clean_end(lambda x, game, w: x.close_request(w))

    def test_sigterm(self):
        self.close_and_expect_clean_end(lambda x, game, w: game.signal(signal.SIGTERM))

    def test_sigint_during_the_menu(self):
        def close(x, game, w):
            to_menu(x)
            game.signal(signal.SIGINT)
        self.close_and_expect_clean_end(close)

    def test_the_window_destroyed_under_the_game(self):
        """As xkill or xdotool windowclose do: the game ends through its
        shutdown, not through Xlib's error exit."""
        def close(x, game, w):
            to_menu(x)
            x._run(["xdotool", "windowclose", str(w)])
        self.close_and_expect_clean_end(close)


if __name__ == "__main__":
    unittest.main()
