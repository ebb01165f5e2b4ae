"""The real game by keyboard alone, settings that last from one start to the
next, and Alt+Enter between full screen and a window during a question."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (MENU_ROWS, SUB_TITLE_TOP, Display, Game, GameFolder, ScreenChecks,  # noqa: E402
                     confirm_walk_away, find_box, keep, ladder_lit, menu_shown, name_field,
                     question_shown, reveal, right_slot, row_shown, save_shot, sound_heard, start_game, to_menu,
                     wait_box, wait_look,
                     wait_until, WaitTimeout, WindowView)

ORANGE = (0xFF, 0x7B, 0x00)
NAME = "Tipkovnica"


def focus_on(image, top):
    """The keyboard's orange frame stands on the menu row at `top`: on the
    bar's upper edge and the diamond left of it."""
    return image.pixel(400, top + 2) == ORANGE and image.pixel(176, top + 22) == ORANGE


def menu_with_focus(image, row):
    """The menu in place with the focus on `row`, whose diamonds cover the
    white rule where menu_shown looks for it."""
    return focus_on(image, MENU_ROWS[row]) and all(
        row_shown(image, top) for name, top in MENU_ROWS.items() if name != row)


def no_focus(image):
    return not any(image.pixel(176, top + 22) == ORANGE for top in MENU_ROWS.values())


def settings_shown(image):
    return row_shown(image, SUB_TITLE_TOP) and image.pixel(400, 200) != (0, 0, 0)


def button_text(image, top):
    """Text pixels on the settings button at `top` (153 x 33 at x 320)."""
    return image.text_pixels((324, top + 6, 145, 22))


def settings(folder):
    try:
        return folder.read("settings.txt").decode()
    except FileNotFoundError:
        return None


def silent(path):
    """Nothing but silence was written by SDL's disk audio driver, if anything."""
    return not sound_heard(path)


class Keyboard(ScreenChecks, unittest.TestCase):
    def test_a_whole_game_from_the_intro_to_the_list_without_the_mouse(self):
        with Display() as x, GameFolder() as folder:
            folder.use_bank("bank")
            with Game(x, folder) as game:
                x.wait_window("Lestvomat")
                # No press: the intro runs its 24 s to the menu.
                menu = x.wait_screen(menu_shown, 90, "the menu after the whole intro")
                self.check_screen(no_focus(menu), menu, "kb-menu", "a focus before any key")
                x.key("Down")
                menu = x.wait_screen(lambda s: focus_on(s, MENU_ROWS["Nova igra"]), 30,
                                     "the focus on Nova igra")
                save_shot(menu, "menu-focus")
                x.key("Return")
                x.wait_screen(lambda s: ladder_lit(s, 1), 40, "question 1 on the ladder")
                question = x.wait_screen(question_shown, 40, "question 1 revealed")
                slot = right_slot(question)
                x.key("abcd"[slot])
                wait_look(x, slot, "green")
                x.wait_screen(lambda s: ladder_lit(s, 2), 40, "question 2 on the ladder")
                question = x.wait_screen(question_shown, 40, "question 2 revealed")
                # The half by its key: two answers go.
                x.key("p")
                x.wait_screen(lambda s: sum(t > 0 for t in
                                            [s.text_pixels((96 + sx, sy + 13, 273, 25))
                                             for sx, sy in ((0, 480), (384, 480), (0, 544), (384, 544))]) == 2,
                              30, "two answers left after the half")
                # Walking away by Escape, confirmed by Enter.
                x.key("Escape")
                _, box = confirm_walk_away(x)
                x.type_into(NAME, name_field(box.rect))
                x.key("Return")
                shown = x.wait_screen(lambda s: row_shown(s, SUB_TITLE_TOP) and not find_box(s), 40,
                                      "the list of the best")
                save_shot(shown, "kb-list")
                x.key("Escape")
                try:
                    x.wait_screen(lambda s: menu_with_focus(s, "Nova igra"), 40,
                                  "the menu again with the focus where it was")
                except WaitTimeout as e:
                    self.fail(f"{e}: {keep(x.screenshot(), 'kb-menu-again')}")
                x.key("Up")
                x.wait_screen(lambda s: focus_on(s, MENU_ROWS["Izhod"]), 30, "the focus on Izhod")
                x.key("Return")
                self.assertEqual(game.wait_exit(), 0, game.stderr)
                self.assertIn(NAME.encode("cp1250"), bytes((b + 32) & 0xFF for b in folder.read("highscor.dat")))

    def test_sound_switched_off_stays_off_at_the_next_start(self):
        with Display() as x, GameFolder() as folder:
            heard = folder.file("heard.raw")
            audio = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": heard}
            with Game(x, folder, env=audio) as game:
                # The disk driver tells sound from silence: the intro is heard.
                wait_until(lambda: not silent(heard), 30, what="the intro heard")
                to_menu(x)
                for _ in range(4):
                    x.key("Down")
                x.wait_screen(lambda s: focus_on(s, MENU_ROWS["Nastavitve"]), 30, "the focus on Nastavitve")
                x.key("Return")
                on = x.wait_screen(settings_shown, 30, "the settings")
                save_shot(on, "settings-focus")
                x.key("Return")  # the focus is on the sound row
                wait_until(lambda: settings(folder) is not None, 30, what="settings.txt written")
                self.assertIn("sound=off", settings(folder))
                self.assertIn("display=fullscreen", settings(folder))
                off = x.wait_screen(lambda s: button_text(s, 400) > button_text(on, 400), 30,
                                    "Izklopljen on the sound button")
                save_shot(off, "settings-sound-off")
                x.key("Escape")
                x.wait_screen(lambda s: menu_with_focus(s, "Nastavitve"), 30, "the menu")
                x.key("Down")
                x.wait_screen(lambda s: focus_on(s, MENU_ROWS["Izhod"]), 30, "the focus on Izhod")
                x.key("Return")
                self.assertEqual(game.wait_exit(), 0, game.stderr)
            os.remove(heard)
            with Game(x, folder, env=audio) as game:
                to_menu(x)
                x.key("Down", "Down", "Down", "Down")
                x.wait_screen(lambda s: focus_on(s, MENU_ROWS["Nastavitve"]), 30, "the focus on Nastavitve")
                x.key("Return")
                again = x.wait_screen(settings_shown, 30, "the settings")
                self.check_screen(abs(button_text(again, 400) - button_text(off, 400)) < 20, again,
                                  "settings-again", "the sound button does not say Izklopljen")
                # The intro, the menu music: none of it was heard.
                self.assertTrue(silent(heard), "sound was heard after a start with sound off")
                game.signal()
                self.assertEqual(game.wait_exit(), 0, game.stderr)
                self.assertTrue(silent(heard))


def resizable(x, wid):
    """An ordinary window, which the player may resize, rather than the fixed
    800 x 600 of full screen (there is no window manager here to frame it)."""
    out = x._run(["xprop", "-id", str(wid), "WM_NORMAL_HINTS"]).stdout.decode()
    return re.search(r"maximum size: 800 by 600", out) is None


def screen_size(x):
    out = x._run(["xdpyinfo"]).stdout.decode()
    return re.search(r"dimensions:\s+(\d+x\d+) pixels", out).group(1)


class DisplaySwitch(ScreenChecks, unittest.TestCase):
    def test_alt_enter_during_a_question_to_a_window_and_back_the_game_going_on(self):
        with Display() as x, GameFolder() as folder:
            folder.use_bank("bank")
            with Game(x, folder) as game:
                wid = x.wait_window("Lestvomat")
                to_menu(x)
                self.assertFalse(resizable(x, wid))
                start_game(x)
                question = reveal(x)
                slot = right_slot(question)
                x.key("alt+Return")
                wait_until(lambda: resizable(x, wid), 30,
                           what="an ordinary window")
                wait_until(lambda: settings(folder) is not None and "display=window" in settings(folder),
                           30, what="the window kept")
                self.assertEqual(x.geometry(wid)[2:], (800, 600))
                # The game goes on in the window: the question waits for its answer.
                self.assertTrue(question_shown(x.screenshot()))
                x.key("abcd"[slot])
                wait_look(x, slot, "green")
                x.key("F11")
                wait_until(lambda: not resizable(x, wid), 30,
                           what="full screen again")
                wait_until(lambda: "display=fullscreen" in settings(folder), 30, what="full screen kept")
                self.assertEqual(x.geometry(wid), (0, 0, 800, 600))
                x.wait_screen(lambda s: ladder_lit(s, 2), 40, "question 2 on the ladder")
                # Inside a box too: the walk-away question stays open across both switches.
                x.wait_screen(question_shown, 40, "question 2 revealed")
                x.key("Escape")
                wait_box(x, buttons=2, what="the walk-away question")
                x.key("alt+Return")
                wait_until(lambda: resizable(x, wid), 30, what="a window with the box open")
                image, _ = wait_box(x, buttons=2, what="the walk-away question in the window")
                x.key("alt+Return")
                wait_until(lambda: not resizable(x, wid), 30, what="full screen with the box open")
                wait_box(x, buttons=2, what="the walk-away question full screen")
                x.key("Escape")  # No: the game goes on
                wait_until(lambda: find_box(x.screenshot()) is None, 30, what="the box closed")
                self.assertTrue(ladder_lit(x.screenshot(), 2))
                self.assertTrue(game.running())
                game.signal()
                self.assertEqual(game.wait_exit(), 0, game.stderr)
                self.assertEqual(screen_size(x), "800x600")


    def test_a_kept_window_starts_in_a_window_where_full_screen_is_refused(self):
        with Display(1024, 768) as x, GameFolder() as folder:
            folder.write("settings.txt", b"# Lestvomat: nastavitve\nversion=1\ndisplay=window\n")
            with Game(x, folder) as game:
                wid = x.wait_window("Lestvomat")
                wait_until(lambda: resizable(x, wid), 30, what="an ordinary window")
                self.assertEqual(x.geometry(wid)[2:], (800, 600))
                to_menu(WindowView(x, wid))
                self.assertNotIn("Sorry! No support!", game.stderr)
                # F11 asks for full screen, which this display refuses: the
                # window stays, and so does the kept choice.
                x.key("F11")
                game.wait_stderr("ni na voljo")
                self.assertTrue(resizable(x, wid))
                self.assertIn(b"display=window", folder.read("settings.txt"))
                self.assertTrue(game.running())
                game.signal()
                self.assertEqual(game.wait_exit(), 0, game.stderr)
                self.assertEqual(screen_size(x), "1024x768")

if __name__ == "__main__":
    unittest.main()
