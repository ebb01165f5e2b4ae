"""The game in headless Chromium, through its page: a whole game, the list
kept in the browser across a reload, sound that is heard, a phone's screen
with touches and its on-screen keyboard, a second visit with no network,
and a start-up error shown on the page."""

import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from weblib import (Browser, PageDisplay, Site, kept_file, open_game, press_start,  # noqa: E402
                    wait_for_start_button, wait_until)
from gamelib import (AUDIENCE, HALF, MENU_ROWS, SUB_TITLE_TOP, WALK_AWAY, ScreenChecks,  # noqa: E402
                     answer_texts, field_look, find_box, icon_point, intro_picture, ladder_lit,
                     menu_shown, next_question, question_shown, reveal, right_slot, row_caption,
                     row_point, save_shot, slot_point, start_game, to_menu, wait_box, wait_look)
from test_game import read_list  # noqa: E402

NAME = "Žiga Čuš"


def page_shot(page, name, size=(1280, 720)):
    """The whole page at `size` (1280 x 720 unless asked; None: as it is), for a person to
    look at, if LESTVOMAT_SHOTS names a folder. The page is resized for it
    and back, and the canvas follows both times."""
    folder = os.environ.get("LESTVOMAT_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    if size is None:  # the page as it is
        with open(os.path.join(folder, f"web-{name}.png"), "wb") as f:
            f.write(page.screenshot_png())
        return
    before = page.evaluate("[innerWidth, innerHeight, devicePixelRatio]")
    for width, height, ratio in ((*size, 1), before):
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=False)
        wait_until(lambda: page.evaluate(
            "(() => { const c = document.getElementById('canvas');"
            f" return innerWidth === {width} && c.width === Math.floor(parseFloat(c.style.width) * {ratio}); }})()"),
            10, what="the canvas fitted to the page")
        if (width, height) == size:
            time.sleep(0.3)  # a frame drawn at the new size (the screenshot has no other sign of it)
            with open(os.path.join(folder, f"web-{name}.png"), "wb") as f:
                f.write(page.screenshot_png())


def shown(page, element):
    return page.evaluate(f"!document.getElementById('{element}').hidden")


class InTheBrowser(ScreenChecks, unittest.TestCase):
    def setUp(self):
        self.profile = tempfile.TemporaryDirectory(prefix="lestvomat-chromium-")
        self.addCleanup(self.profile.cleanup)

    def test_whole_game_with_sound_then_the_list_survives_a_reload(self):
        with Site() as site, Browser(self.profile.name) as browser:
            opened = time.monotonic()
            page = open_game(browser, site)
            ready = time.monotonic()
            page_shot(page, "start")
            x = PageDisplay(page)
            silent = page.evaluate("window.__lestvomatLoudest()")
            press_start(page, x)
            clicked = time.monotonic()
            intro = x.wait_screen(intro_picture, 30, "the intro's first picture")
            print(f"\npage opened to start button {ready - opened:.2f} s; "
                  f"start to intro picture {time.monotonic() - clicked:.2f} s", file=sys.stderr)
            page_shot(page, "intro")
            save_shot(intro, "web-intro")
            # The intro's music reaches the speakers: the click let sound start.
            loud = wait_until(lambda: page.evaluate("window.__lestvomatLoudest()") > 0.05, 30,
                              what="the intro's sound in the audio output")
            self.assertTrue(loud)
            self.assertEqual(silent, 0)

            menu = to_menu(x)
            start_game(x)
            question = reveal(x)
            page_shot(page, "question")
            # Question 1 by a click, question 2 by its letter key.
            slot = right_slot(question)
            x.click(*slot_point(slot))
            wait_look(x, slot, "green", timeout=40)
            question = next_question(x, 2)
            slot = right_slot(question)
            x.key("abcd"[slot])
            wait_look(x, slot, "orange")
            wait_look(x, slot, "green", timeout=40)

            # Question 3: the half takes two wrong answers away.
            question = next_question(x, 3)
            slot = right_slot(question)
            x.click(*icon_point(HALF))
            halved = x.wait_screen(lambda s: sum(t < 10 for t in answer_texts(s)) == 2, 30,
                                   "two answers taken away by the half")
            self.assertGreater(answer_texts(halved)[slot], 10)

            # Walking away with the prize of question 2.
            x.wait_screen(lambda s: field_look(s, slot) == "black" and find_box(s) is None, 30,
                          "the game waiting for an answer")
            x.click(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
            wait_box(x, buttons=2, what="the walk-away question (Yes/No)")
            x.key("Return")
            wait_box(x, buttons=1, field=False, what="the prize box")
            x.key("Return")
            image, box = wait_box(x, field=True, what="the name box")
            self.assertEqual(page.evaluate("document.activeElement.id"), "typing",
                             "the hidden field for a phone's keyboard is not focused")
            bx, by, bw, bh = box.rect
            entry = (bx + 24, by + bh - 100, bw - 48, 26)
            x.type_into(NAME, entry)
            page_shot(page, "name-box")
            x.key("Return")
            listed = x.wait_screen(
                lambda s: find_box(s) is None and s.region(row_caption(SUB_TITLE_TOP))
                == menu.region(row_caption(MENU_ROWS["Seznam najboljših"]))
                and s.text_pixels((56, 216, 694, 16)) > 300,
                30, "the list of the best")
            page_shot(page, "list")
            save_shot(listed, "web-list")
            rows = read_list(kept_file(page, "highscor.dat"))
            self.assertEqual(rows[0][0::2], (NAME.ljust(16), 2), rows)

            # Written through to IndexedDB: a reload finds it there.
            wait_until(lambda: page.evaluate("Module.lestvomatSaved > 0 && !Module.lestvomatSaving"),
                       30, what="the list saved in the browser")
            page.reload()
            wait_for_start_button(page)
            press_start(page, x)
            self.assertEqual(read_list(kept_file(page, "highscor.dat")), rows)

            # "Izhod" ends the game with a farewell and a way back.
            to_menu(x)
            x.click(*row_point(MENU_ROWS["Izhod"]))
            wait_until(lambda: shown(page, "farewell"), 30, what="the farewell")
            self.assertFalse(shown(page, "failure"))

    def test_phone_portrait_by_touch_with_the_on_screen_keyboard(self):
        with Site() as site, Browser(self.profile.name) as browser:
            page = open_game(browser, site, width=390, height=844, scale=3, mobile=True, touch=True)
            x = PageDisplay(page)
            press_start(page, x, touch=True)
            # The scene fills the width, its aspect kept.
            left, top, width, height, _ = x.canvas()
            self.assertEqual((round(width), round(height)), (390, 292))
            x.wait_screen(intro_picture, 30, "the intro's first picture")
            x.tap(200, 300)
            x.wait_screen(menu_seen, 30, "the menu rows in place")
            x.tap(*row_point(MENU_ROWS["Nova igra"]))
            x.wait_screen(lambda s: ladder_lit(s, 1), 40, "question 1 on the ladder")
            x.touch_down(200, 300)  # a held finger hurries the waits, as a held button does
            try:
                question = x.wait_screen(question_shown, 30, "the question revealed")
            finally:
                x.touch_up()
            page_shot(page, "phone-question", size=None)
            slot = right_slot(question)
            x.tap(*slot_point(slot))
            wait_look(x, slot, "green", timeout=40)

            question = next_question(x, 2)
            x.tap(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
            image, box = wait_box(x, buttons=2, what="the walk-away question (Yes/No)")
            x.tap(*first_button(image, box))
            image, box = wait_box(x, buttons=1, field=False, what="the prize box")
            x.tap(*first_button(image, box))
            image, box = wait_box(x, field=True, what="the name box")
            wait_until(lambda: page.evaluate("document.activeElement.id") == "typing", 10,
                       what="the hidden field focused for the on-screen keyboard")
            # The on-screen keyboard types into the field without keys.
            bx, by, bw, bh = box.rect
            entry = (bx + 24, by + bh - 100, bw - 48, 26)
            before = image.region(entry)
            page.insert_text("Čuk")
            x.wait_screen(lambda s: s.region(entry) != before, 10, "the name in the field")
            page.insert_text("x")
            page.call("Input.dispatchKeyEvent", type="rawKeyDown", key="Unidentified",
                      windowsVirtualKeyCode=229)
            page.evaluate("(() => { const t = document.getElementById('typing');"
                          " t.value = t.value.slice(0, -1);"
                          " t.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward'})); })()")
            image = x.screenshot()
            x.tap(*first_button(image, find_box(image)))
            wait_until(lambda: kept_file(page, "highscor.dat") is not None
                       and read_list(kept_file(page, "highscor.dat"))[0][0] == "Čuk".ljust(16),
                       30, what="Čuk first in the list")

    def test_second_visit_plays_with_no_network(self):
        with Site() as site, Browser(self.profile.name) as browser:
            page = open_game(browser, site, query="")
            wait_until(lambda: page.evaluate(
                "navigator.serviceWorker.ready.then(r => !!r.active)"
                ".then(a => a && caches.keys()).then(k => k && k.length > 0)"), 60,
                what="the service worker active with its files kept")
            wait_until(lambda: page.evaluate(
                "caches.keys().then(k => caches.open(k[0])).then(c => c.keys())"
                ".then(r => r.some(q => q.url.endsWith('lestvomat.data')))"), 60,
                what="the game's data kept")
            site.stop()
            page.reload()
            wait_for_start_button(page)
            x = PageDisplay(page)
            press_start(page, x)
            x.wait_screen(intro_picture, 30, "the intro's first picture, offline")
            to_menu(x)

    def test_a_bad_bank_is_reported_on_the_page(self):
        with Site() as site, Browser(self.profile.name) as browser:
            site.write("bad.sys", b"XX" + bytes(200))
            page = open_game(browser, site, query="?bank=bad.sys")
            x = PageDisplay(page)
            press_start(page, x)
            wait_until(lambda: shown(page, "failure"), 30, what="the error on the page")
            text = page.evaluate("document.getElementById('failure-text').textContent")
            self.assertIn("Gonilnik za pomnilnik je poškodovan", text)


def menu_seen(image):
    """The menu rows in place, by the white rules at their left ends, seen
    through the scaling of a small screen."""
    return all(min(image.pixel(20, top + 22)) > 200 and min(image.pixel(150, top + 22)) > 200
               for top in MENU_ROWS.values())


def first_button(image, box):
    """The middle of a box's first button, found by its gold frame on the
    row 35 px above the box's bottom edge."""
    bx, by, bw, bh = box.rect
    row = by + bh - 35
    gold = [x for x in range(bx + 3, bx + bw - 3)
            if max(abs(a - b) for a, b in zip(image.pixel(x, row), (0xD9, 0xB4, 0x4A))) < 40]
    if not gold:
        raise AssertionError("no button in the box")
    runs, start = [], gold[0]
    for a, b in zip(gold, gold[1:] + [None]):
        if b != a + 1:
            runs.append((start, a))
            start = b
    left, right = runs[0][0], runs[1][1] if len(runs) > 1 else runs[0][1]
    return (left + right) // 2, row


if __name__ == "__main__":
    unittest.main()
