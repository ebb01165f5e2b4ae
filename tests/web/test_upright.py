"""The game on a phone held upright, in headless Chromium: a whole game by
touch at two phones' sizes with the on-screen keyboard's typing, the
picture filling the screen on every screen, and the phone turned sideways
and back during a question, during the vote and while the name is typed.

The screen checks read the scene at a pixel a unit of its own coordinates
(360 x 740 upright, 800 x 360 sideways; PageDisplay.screenshot)."""

import collections
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from weblib import (Browser, PageDisplay, Site, drawn_share, kept_file, open_game, page_image,  # noqa: E402
                    page_shot, picture_packs, press_start, WaitTimeout, wait_until)
from gamelib import (GOLD, BUTTON_EDGE, ScreenChecks, box_frame,  # noqa: E402
                     read_list, right_slot, rule_shown)

RATIO = 3
NAME, HALF_NAME = "Žiga Čuš", "Žiga"

# The upright scene, 360 x 740: where things stand and where to tap.
MENU_TOPS = {"Nova igra": 380, "Seznam najboljših": 448, "Pravila igre": 516, "Nastavitve": 584,
             "Izhod": 652}  # rows 360 x 56
SUB_TITLE_TOP, BACK_TOP = 112, 680  # a sub-screen's title row and its row back to the menu
BACK = (180, BACK_TOP + 28)
WALK_AWAY = (40, 40)
HALF, AUDIENCE, INVERSION = (144, 40), (228, 40), (312, 40)
SOUND_BOX = (24, 244, 312, 56)  # the settings' first button
SOUND_BUTTON, DISPLAY_BUTTON = (180, 272), (180, 388)
BARE = (80, 360)  # bare backdrop in a game, below the vote's board, left of the ladder
QUESTION = (20, 410, 320, 106)  # inside the question's field, clear of its frame
VOTES = (10, 104, 138, 24)  # the vote's figures over its board
BOARD = (8, 96, 148, 220)
INVERSION_ICON = (272, 12, 80, 56)
RULES = (16, 184, 328, 480)
FIRST_ENTRY = (16, 228, 328, 40)  # the list's first entry, two lines


def menu_row_point(name):
    return 180, MENU_TOPS[name] + 28


def answer_point(slot):
    return 180, 532 + 52 * slot + 24


def answer_label(slot):
    """The answer's text, clear of the field's pointed ends."""
    return 60, 532 + 52 * slot + 11, 270, 25


def answer_texts(image):
    return [image.text_pixels(answer_label(slot)) for slot in range(4)]


def plain(image, slot):
    """The answer field as it is offered: its commonest colour a dark one
    (chosen it turns orange, right green, inverted white)."""
    data = image.region(answer_label(slot))
    common = collections.Counter(data[i:i + 3] for i in range(0, len(data), 3)).most_common(1)[0][0]
    return max(common) < 40


def upright_ladder_lit(image, number):
    r, g, b = image.pixel(250, 86 + 20 * (15 - number) + 10)
    return r > 190 and 60 < g < 190 and b < 80


# Sideways (800 x 360) the question and its answers stand 196 right of and
# 396 above their upright places, the ladder 162 left and 56 up.
def sideways_question(image):
    question = (QUESTION[0] + 196, QUESTION[1] - 396, QUESTION[2], QUESTION[3])
    answers = [(x + 196, y - 396, w, h) for x, y, w, h in map(answer_label, range(4))]
    return image.text_pixels(question) > 600 and min(image.text_pixels(a) for a in answers) > 40


def sideways_ladder_lit(image, number):
    r, g, b = image.pixel(250 - 162, 86 - 56 + 20 * (15 - number) + 10)
    return r > 190 and 60 < g < 190 and b < 80


def upright_intro(image):
    """The intro's first picture: black, the monogram in the middle."""
    return (image.count_not((0, 0, 0), (0, 0, 360, 40)) == 0
            and image.count_not((0, 0, 0), (18, 140, 324, 306)) > 10000)


def menu_in_place(image):
    """Every menu row in place: the white rules that run from both edges of
    the screen to its bar, at the row's middle."""
    return all(rule_shown(image, top, xs=(4, 356), rows=range(25, 31), least=240)
               for top in MENU_TOPS.values())


def sub_screen(image):
    """A screen under the menu's title: the chosen row at the top and the
    row back to the menu at the bottom, both in place."""
    return all(rule_shown(image, top, xs=(4, 356), rows=range(25, 31), least=240)
               for top in (SUB_TITLE_TOP, BACK_TOP))


def upright_question(image):
    """The question and its four answers shown."""
    return image.text_pixels(QUESTION) > 600 and min(answer_texts(image)) > 40


def like(pixel, colour, tolerance=48):
    return max(abs(a - b) for a, b in zip(pixel, colour)) <= tolerance


def upright_box(image):
    """The message box on the upright scene as its rectangle and the middles
    of its buttons, or None. The box is a panel framed in gold as wide as
    the screen less a margin; its first button is framed in gold, the others
    in light blue, and they stand 20 units above the bottom edge, 48 high."""
    column = [y for y in range(image.height) if like(image.pixel(24, y), GOLD)]
    if len(column) < 2 or column[-1] - column[0] < 100:
        return None
    top, bottom = column[0], column[-1]
    middle = [x for x in range(image.width) if like(image.pixel(x, (top + bottom) // 2), GOLD)]
    if len(middle) < 2 or middle[-1] - middle[0] < 300:
        return None
    left, right = middle[0], middle[-1]
    row = bottom - 30
    edges = []
    for x in range(left + 4, right - 3):
        edge = any(like(image.pixel(x, row), c) for c in (GOLD, BUTTON_EDGE))
        if edge and (not edges or edges[-1][1] != x - 1):
            edges.append([x, x])
        elif edge:
            edges[-1][1] = x
    buttons = [((edges[i][0] + edges[i + 1][1]) // 2, row) for i in range(0, len(edges) - 1, 2)]
    return (left, top, right - left + 1, bottom - top + 1), buttons


def has_box(image, buttons):
    box = upright_box(image)
    return box is not None and len(box[1]) == buttons


def name_entry(rect):
    """Inside the name box's text field, which stands over the buttons."""
    left, top, width, height = rect
    return left + 24, top + height - 132, width - 48, 40


class Phone:
    """The game's page on a phone held upright, driven by touch."""

    def __init__(self, test, browser, site, width, height, shots):
        self.test, self.width, self.height, self.shots = test, width, height, shots
        self.page = open_game(browser, site, width=width, height=height, scale=RATIO, mobile=True,
                              touch=True)
        self.x = PageDisplay(self.page)

    def wait(self, predicate, what, timeout=60):
        return self.x.wait_screen(predicate, timeout, what)

    def hold_until(self, predicate, what):
        """A finger held on the backdrop hurries the game's waits."""
        self.x.touch_down(*BARE)
        try:
            return self.wait(predicate, what)
        finally:
            self.x.touch_up()

    def tap_until(self, point, predicate, what, timeout=60):
        """Taps until the game shows it took the tap: for a moment after a
        lifeline, and while a question comes, the game ignores taps."""
        def took():
            self.x.tap(*point)
            try:
                return wait_until(lambda: (lambda s: predicate(s) and s)(self.x.screenshot()), 3, what=what)
            except WaitTimeout:
                return None
        return wait_until(took, timeout, what=what)

    def seen(self, name):
        """The picture covers nearly all of the screen; a person can look at it."""
        share = drawn_share(page_image(self.page))
        self.test.assertGreaterEqual(share, 0.9, f"{name}: the game covers {share:.1%} of the screen")
        if self.shots:
            page_shot(self.page, f"upright-{name}", size=None)

    def canvas_fits(self, width, height):
        """The canvas is the page, its pixels the screen's."""
        return self.page.evaluate(
            "(() => { const c = document.getElementById('canvas');"
            f" return innerWidth === {width} && c.width === {width * RATIO}"
            f" && c.height === {height * RATIO}; }})()")

    def turn(self, width, height):
        """The page at that size, once the game's canvas has followed it."""
        self.page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                       deviceScaleFactor=RATIO, mobile=True)
        wait_until(lambda: self.canvas_fits(width, height), 30, what=f"the canvas at {width} x {height}")

    def sideways(self):
        self.turn(self.height, self.width)

    def upright(self):
        self.turn(self.width, self.height)


class UprightPhone(ScreenChecks, unittest.TestCase):
    def setUp(self):
        self.profile = tempfile.TemporaryDirectory(prefix="lestvomat-chromium-")
        self.addCleanup(self.profile.cleanup)

    def test_a_whole_game_by_touch_at_360_by_740(self):
        self.play(360, 740, shots=True)

    def test_a_whole_game_by_touch_at_390_by_844(self):
        self.play(390, 844, shots=False)

    def play(self, width, height, shots):
        with Site() as site, Browser(self.profile.name) as browser:
            phone = Phone(self, browser, site, width, height, shots)
            page, x = phone.page, phone.x
            if shots:
                page_shot(page, "upright-start", size=None)
            # Before the start only the upright layout's pictures are fetched;
            # the others follow once the game runs.
            self.assertEqual(picture_packs(page), ["tall"])
            # On a phone the start button asks for the full screen; no
            # floating button lies over the scene.
            self.assertEqual(page.evaluate(
                "getComputedStyle(document.getElementById('fullscreen-button')).display"), "none")
            # The sideways pictures are held back on their way, to see them
            # shown when they come, and the desktop's never come (the
            # service worker, which fetches them too, is bypassed: its copy
            # would not be held).
            page.call("Network.enable")
            page.call("Network.setBypassServiceWorker", bypass=True)
            page.call("Fetch.enable", patterns=[{"urlPattern": "*/pictures-wide.data"},
                                                {"urlPattern": "*/pictures-desktop.data"}])
            press_start(page, x, touch=True)
            wait_until(lambda: page.evaluate("!!document.fullscreenElement"), 10, what="the full screen")
            (_, _, scene_width, scene_height), _, size = x.scene()
            self.assertEqual(size, (360, 740))
            self.assertAlmostEqual(scene_width / scene_height, 360 / 740, places=3)
            phone.wait(upright_intro, "the intro's first picture")
            if shots:  # the intro's black backdrop cannot be told from the letterbox
                page_shot(page, "upright-intro", size=None)
            phone.hold_until(menu_in_place, "the menu rows in place")
            phone.seen("menu")

            # Question 1: the game goes on where it was after a turn.
            x.tap(*menu_row_point("Nova igra"))
            phone.wait(lambda s: upright_ladder_lit(s, 1), "question 1 on the ladder")
            question = phone.hold_until(upright_question, "question 1 revealed")
            phone.seen("question")
            def paused(pack):
                return next((e["requestId"] for e in browser.events("Fetch.requestPaused", page.session)
                             if e["request"]["url"].endswith(f"/pictures-{pack}.data")), None)
            page.call("Fetch.failRequest", errorReason="Failed",
                      requestId=wait_until(lambda: paused("desktop"), 30, what="the desktop's pictures asked for"))
            held = wait_until(lambda: paused("wide"), 30, what="the sideways pictures asked for")
            phone.sideways()
            stand_in = phone.wait(lambda s: sideways_question(s) and sideways_ladder_lit(s, 1),
                                  "question 1 sideways, on the upright pictures")
            page.call("Fetch.continueRequest", requestId=held)
            page.call("Fetch.disable")
            phone.wait(lambda s: s.region((0, 0, 800, 360)) != stand_in.region((0, 0, 800, 360))
                       and sideways_question(s), "the sideways pictures shown once they came")
            phone.seen("sideways")
            self.assertIn("wide", picture_packs(page))
            phone.upright()
            again = phone.wait(upright_question, "question 1 upright again")
            self.assertEqual(again.region(QUESTION), question.region(QUESTION))
            slot = right_slot(question, answer_texts)

            # The half takes two wrong answers away.
            halved = phone.tap_until(HALF, lambda s: sum(t < 20 for t in answer_texts(s)) == 2,
                                     "two answers taken away by the half")
            self.assertGreater(answer_texts(halved)[slot], 40)
            phone.seen("half")

            # The vote comes although the phone turns while the people vote.
            calm = halved.text_pixels(VOTES)
            phone.tap_until(AUDIENCE, lambda s: s.region(BOARD) != halved.region(BOARD), "the vote's board")
            phone.sideways()
            phone.upright()
            votes = phone.wait(lambda s: s.text_pixels(VOTES) > calm + 100, "the votes")
            phone.seen("votes")
            self.assertGreater(answer_texts(votes)[slot], 40)

            # A wrong answer would end the game here.
            phone.tap_until(answer_point(slot), lambda s: not plain(s, slot), "the answer chosen")
            phone.hold_until(lambda s: upright_ladder_lit(s, 2) and upright_question(s),
                             "question 2 revealed")

            # The inversion, then walking away.
            before = phone.x.screenshot()
            phone.tap_until(INVERSION, lambda s: s.region(INVERSION_ICON) != before.region(INVERSION_ICON),
                            "the inversion taken")
            phone.seen("inversion")
            phone.tap_until(WALK_AWAY, lambda s: has_box(s, 2), "the walk-away question (Yes/No)")
            _, (_, buttons) = self.wait_box(phone, 2, "the walk-away question (Yes/No)")
            phone.seen("walk-away")
            x.tap(*buttons[0])
            _, (_, buttons) = self.wait_box(phone, 1, "the prize box")
            phone.seen("prize")
            x.tap(*buttons[0])

            # The name by the on-screen keyboard, half of it before a turn.
            image, (rect, buttons) = self.wait_box(phone, 2, "the name box")
            self.assertLess(rect[1], 100, "the name box is not at the top, clear of the keyboard")
            wait_until(lambda: page.evaluate("document.activeElement.id") == "typing", 10,
                       what="the hidden field focused for the on-screen keyboard")
            entry = name_entry(rect)
            empty = image.region(entry)
            page.insert_text(HALF_NAME)
            half = phone.wait(lambda s: s.region(entry) != empty, "the first half of the name").region(entry)
            phone.sideways()
            phone.wait(lambda s: box_frame(s, like) is not None, "the name box sideways")
            phone.upright()
            phone.wait(lambda s: upright_box(s) is not None and s.region(entry) == half,
                       "the name box upright again, the half name in it")
            self.assertEqual(page.evaluate("document.activeElement.id"), "typing")
            # A keyboard's erasure comes as the field's text one shorter.
            page.insert_text(NAME[len(HALF_NAME):] + "x")
            typed = phone.wait(lambda s: s.region(entry) != half, "the rest of the name").region(entry)
            page.call("Input.dispatchKeyEvent", type="rawKeyDown", key="Unidentified",
                      windowsVirtualKeyCode=229)
            page.evaluate("(() => { const t = document.getElementById('typing');"
                          " t.value = t.value.slice(0, -1);"
                          " t.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward'})); })()")
            phone.wait(lambda s: s.region(entry) != typed, "the last letter erased")
            phone.seen("name")
            x.tap(*buttons[0])

            wait_until(lambda: kept_file(page, "highscor.dat") is not None
                       and read_list(kept_file(page, "highscor.dat"))[0][0] == NAME.ljust(16),
                       30, what=f"{NAME} first in the list")
            self.assertEqual(read_list(kept_file(page, "highscor.dat"))[0][2], 1)
            phone.wait(lambda s: sub_screen(s) and s.text_pixels(FIRST_ENTRY) > 300, "the list of the best")
            phone.seen("list")

            # The rules and the settings, from the menu.
            x.tap(*BACK)
            phone.wait(menu_in_place, "the menu after the list")
            x.tap(*menu_row_point("Pravila igre"))
            phone.wait(lambda s: sub_screen(s) and s.text_pixels(RULES) > 3000, "the rules")
            phone.seen("rules")
            x.tap(*BACK)
            phone.wait(menu_in_place, "the menu after the rules")
            x.tap(*menu_row_point("Nastavitve"))
            phone.wait(lambda s: sub_screen(s) and s.text_pixels(SOUND_BOX) > 100, "the settings")
            phone.seen("settings")
            x.tap(*SOUND_BUTTON)
            wait_until(lambda: b"sound=off" in (kept_file(page, "settings.txt") or b""), 30,
                       what="the sound switched off by its button")
            # In a page the display setting is the page's full screen, which
            # the start button entered: the scene keeps the page's shape.
            for full in (False, True):
                x.tap(*DISPLAY_BUTTON)
                wait_until(lambda: page.evaluate("!!document.fullscreenElement") == full, 30,
                           what=f"the page {'in' if full else 'out of'} full screen by the display button")
                phone.wait(lambda s: phone.canvas_fits(width, height) and sub_screen(s)
                           and s.text_pixels(SOUND_BOX) > 100, "the settings upright after the display button")
            x.tap(*BACK)
            phone.wait(menu_in_place, "the menu after the settings")
            x.tap(*menu_row_point("Izhod"))
            wait_until(lambda: page.evaluate("!document.getElementById('farewell').hidden"), 30,
                       what="the farewell")
            if shots:
                page_shot(page, "upright-farewell", size=None)

    def wait_box(self, phone, buttons, what):
        image = phone.wait(lambda s: has_box(s, buttons), what)
        return image, upright_box(image)


if __name__ == "__main__":
    unittest.main()
