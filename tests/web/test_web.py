"""The game in headless Chromium, through its page: a whole game, the list
kept in the browser across a reload, sound that is heard (and a missing
sound that is not), each sound cut to its own length, a second visit with no network, and a start-up error
shown on the page. (A phone held upright: test_upright.py.)"""

import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from weblib import (Browser, PageDisplay, Site, kept_file, open_game, page_shot, picture_packs, press_start,  # noqa: E402
                    wait_for_start_button, wait_until)
from gamelib import (HALF, MENU_ROWS, WALK_AWAY, ScreenChecks, answer_texts,  # noqa: E402
                     confirm_walk_away, field_look, find_box, icon_point, intro_picture, name_field,
                     next_question, reveal, right_slot, row_point, save_shot, read_list, slot_point,
                     start_game, to_menu, wait_list_after_game, wait_look)

NAME = "Žiga Čuš"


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
            self.assertEqual(picture_packs(page), ["desktop"], "before the start only the desktop's pictures")
            page_shot(page, "start")
            x = PageDisplay(page)
            silent = page.evaluate("window.__lestvomatLoudest()")
            press_start(page, x)
            clicked = time.monotonic()
            intro = x.wait_screen(intro_picture, 30, "the intro's first picture")
            print(f"\npage opened to start button {ready - opened:.2f} s; "
                  f"start to intro picture {time.monotonic() - clicked:.2f} s", file=sys.stderr)
            page_shot(page, "intro")
            save_shot(intro, "web-scene-intro")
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
            # The answers may take a click a moment after they show: clicked
            # again until it is taken, never once it is.
            wait_until(lambda: (x.click(*slot_point(slot)), time.sleep(0.5),
                                field_look(x.screenshot(), slot) in ("orange", "green"))[2],
                       40, interval=0, what="question 1's answer taken")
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
            _, box = confirm_walk_away(x)
            self.assertEqual(page.evaluate("document.activeElement.id"), "typing",
                             "the hidden field for a phone's keyboard is not focused")
            x.type_into(NAME, name_field(box.rect))
            page_shot(page, "name-box")
            x.key("Return")
            listed = wait_list_after_game(x, menu)
            page_shot(page, "list")
            save_shot(listed, "web-scene-list")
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
            # The sounds are kept as the first visit's game fetches them.
            wait_until(lambda: page.evaluate("navigator.serviceWorker.controller !== null"), 30,
                       what="the page in the service worker's hands")
            x = PageDisplay(page)
            press_start(page, x)
            wait_until(lambda: page.evaluate(
                "caches.keys().then(k => caches.open(k[0])).then(c => c.keys())"
                ".then(r => r.some(q => q.url.endsWith('sounds/intro.webm')))"), 60,
                what="the intro's sound kept")
            site.stop()
            page.reload()
            wait_for_start_button(page)
            press_start(page, x)
            x.wait_screen(intro_picture, 30, "the intro's first picture, offline")
            wait_until(lambda: page.evaluate("window.__lestvomatLoudest()") > 0.05, 30,
                       what="the intro's sound, offline")
            to_menu(x)

    def test_a_sound_missing_from_the_site_is_silent_and_the_others_play(self):
        with Site() as site, Browser(self.profile.name) as browser:
            os.remove(os.path.join(site.folder, "sounds", "intro.webm"))
            page = open_game(browser, site)
            x = PageDisplay(page)
            press_start(page, x)
            x.wait_screen(intro_picture, 30, "the intro's first picture")
            wait_until(lambda: any("intro.webm" in line for line in page.console()), 30,
                       what="the intro's sound given up")
            # Nothing was ever played: the intro has no sound, and no error.
            self.assertEqual(page.evaluate("window.__lestvomatTaps.length"), 0)
            to_menu(x)
            wait_until(lambda: page.evaluate("window.__lestvomatLoudest()") > 0.05, 30,
                       what="the menu's music in the audio output")
            self.assertFalse(shown(page, "failure"))

    def test_every_sound_plays_for_its_own_length(self):
        """The browser decodes a sound to whole blocks, a little longer than
        the sound; the page plays each for its own length, which the build
        read from its WAV, so that a loop joins without a gap."""
        with Site() as site, Browser(self.profile.name) as browser:
            page = open_game(browser, site)
            lengths = page.evaluate("Module.lestvomatSoundSeconds")
            self.assertEqual(sorted(lengths), sorted(os.listdir(os.path.join(site.folder, "sounds"))))
            for name, seconds in lengths.items():
                decoded = page.evaluate(
                    f"fetch('sounds/{name}').then(r => r.arrayBuffer())"
                    ".then(b => new OfflineAudioContext(2, 44100, 44100).decodeAudioData(b))"
                    ".then(a => a.duration)")
                self.assertGreater(seconds, 0, name)
                self.assertLessEqual(seconds, decoded, name)
                self.assertLess(decoded - seconds, 0.05, name)

    def test_a_bad_bank_is_reported_on_the_page(self):
        with Site() as site, Browser(self.profile.name) as browser:
            site.write("bad.sys", b"XX" + bytes(200))
            page = open_game(browser, site, query="?bank=bad.sys")
            x = PageDisplay(page)
            press_start(page, x)
            wait_until(lambda: shown(page, "failure"), 30, what="the error on the page")
            text = page.evaluate("document.getElementById('failure-text').textContent")
            self.assertIn("Gonilnik za pomnilnik je poškodovan", text)


if __name__ == "__main__":
    unittest.main()
