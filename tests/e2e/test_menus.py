"""The real game under Xvfb: the intro, the main menu, its three sub-screens
and the exit row."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (BACKGROUND, BLACK, MENU_BACK_TOP, MENU_ROWS, SUB_TITLE_TOP,  # noqa: E402
                     Display, Game, GameFolder, ScreenChecks, intro_picture, menu_shown,
                     row_caption, row_point, row_shown, save_shot, to_menu, wait_until)


# What each sub-screen shows under its title row.
def list_content(image):
    # The header and ten rows, with nothing between them.
    rows = [image.text_pixels((56, 184 + 32 * k, 694, 16)) for k in range(11)]
    gaps = [image.text_pixels((56, 184 + 32 * k + 17, 694, 14)) for k in range(10)]
    return min(rows) > 300 and max(gaps) < 100


def rules_content(image):
    return image.text_pixels((40, 190, 720, 320)) > 5000


SETTINGS_BUTTON = (320, 400, 153, 33)  # the sound row's; the display row's is 72 px lower


def settings_content(image):
    # An empty panel but for "Zvok v igri" and "Prikaz igre", each with its
    # button under it.
    return (image.text_pixels((40, 190, 720, 170)) < 100
            and image.text_pixels((352, 376, 100, 13)) > 50
            and image.text_pixels(SETTINGS_BUTTON) > 100
            and image.text_pixels((352, 448, 100, 13)) > 50
            and image.text_pixels((320, 472, 153, 33)) > 100)


# Parts of each sub-screen that nothing may change while it is open (the
# list's rows change colour every second).
STILL_LIST = [(0, 0, 800, 180), (0, 530, 800, 70)]
STILL_ALL = [(0, 0, 800, 600)]


class Menus(ScreenChecks, unittest.TestCase):
    def test_intro_pictures_then_the_menu_then_the_exit_row_ends_the_game(self):
        with Display() as x, GameFolder() as folder, Game(x, folder) as game:
            x.wait_window("Lestvomat")
            # The monogram, the word mark below it, then the invitation alone.
            word_mark, invitation = (104, 445, 600, 80), (200, 232, 400, 150)
            first = x.wait_screen(intro_picture, what="the monogram")
            save_shot(first, "intro-monogram")
            both = x.wait_screen(lambda s: intro_picture(s) and s.count_not(BLACK, word_mark) > 2000,
                                 what="the word mark under the monogram")
            save_shot(both, "intro")
            last = x.wait_screen(lambda s: s.count_not(BLACK, invitation) > 2000
                                 and s.count_not(BLACK, word_mark) == 0
                                 and s.count_not(BLACK, (0, 0, 800, 232)) == 0,
                                 what="the invitation alone, without the monogram and the word mark")
            save_shot(last, "intro-invitation")

            x.press(*BACKGROUND)
            menu = x.wait_screen(menu_shown, what="the menu rows in place")
            x.release(*BACKGROUND)
            save_shot(menu, "menu")
            captions = [menu.region(row_caption(top)) for top in MENU_ROWS.values()]
            self.assertEqual(len(set(captions)), 5, "two menu rows look the same")
            # The banner above the rows.
            self.check_screen(menu.text_pixels((240, 50, 320, 52)) > 500, menu, "menu", "no banner")

            x.click(*row_point(MENU_ROWS["Izhod"]))
            self.assertEqual(game.wait_exit(30), 0, game.stderr)

    def open_sub_screen(self, row, content, still, shot, while_open=lambda x: None):
        """Opens the sub-screen of menu row `row` and checks it by `content`,
        clicks its title row (nothing in `still` may change), runs
        while_open(display) and goes back to the menu."""
        with Display() as x, GameFolder() as folder, Game(x, folder):
            menu = to_menu(x)
            captions = [menu.region(row_caption(top)) for top in MENU_ROWS.values()]

            x.click(*row_point(MENU_ROWS[row]))
            title = menu.region(row_caption(MENU_ROWS[row]))
            screen = x.wait_screen(
                lambda s: s.region(row_caption(SUB_TITLE_TOP)) == title
                and row_shown(s, MENU_BACK_TOP) and content(s), what=f"the screen of {row!r}")
            save_shot(screen, shot)
            for other, top in MENU_ROWS.items():
                self.check_screen(not row_shown(screen, top), screen, shot, f"{other!r} shown")
            self.assertNotIn(screen.region(row_caption(MENU_BACK_TOP)), captions)

            # The title row belongs to the open screen: a click on it does nothing.
            x.click(*row_point(SUB_TITLE_TOP))
            self.assert_still(x, screen, still, 1.5)

            while_open(x)

            x.click(*row_point(MENU_BACK_TOP))
            again = x.wait_screen(menu_shown, what="the menu back with every row in its place")
            self.assertEqual([again.region(row_caption(t)) for t in MENU_ROWS.values()], captions)
            self.assertFalse(row_shown(again, SUB_TITLE_TOP))
            self.assertFalse(row_shown(again, MENU_BACK_TOP))

    def assert_still(self, x, before, boxes, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            now = x.screenshot()
            for box in boxes:
                self.check_screen(now.region(box) == before.region(box), now, "changed",
                                  f"the screen changed in {box}")
            time.sleep(0.1)

    def test_list_of_the_best(self):
        self.open_sub_screen("Seznam najboljših", list_content, STILL_LIST, "list-empty")

    def test_rules(self):
        self.open_sub_screen("Pravila igre", rules_content, STILL_ALL, "rules")

    def test_settings_button_switches_its_caption_and_back(self):
        def switch(x):
            on = x.screenshot()
            button = (SETTINGS_BUTTON[0] + 76, SETTINGS_BUTTON[1] + 16)
            x.click(*button)
            off = x.wait_screen(
                lambda s: s.region(SETTINGS_BUTTON) != on.region(SETTINGS_BUTTON)
                and s.text_pixels(SETTINGS_BUTTON) > 100, 10, "the button's caption to change")
            save_shot(off, "settings-off")
            for part in ((0, 0, 800, 400), (0, 433, 800, 167)):
                self.assertEqual(off.region(part), on.region(part), "more than the button changed")
            x.click(*button)
            wait_until(lambda: x.screenshot().region(SETTINGS_BUTTON) == on.region(SETTINGS_BUTTON),
                       10, what="the first caption back")

        self.open_sub_screen("Nastavitve", settings_content, STILL_ALL, "settings", switch)


if __name__ == "__main__":
    unittest.main()
