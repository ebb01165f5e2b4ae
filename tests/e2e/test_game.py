"""The real game under Xvfb: whole games from the menu to the list of the
best, on a test bank whose right answers are by far the longest."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (MENU_ROWS, WALK_AWAY, Display, Game, GameFolder,  # noqa: E402
                     ScreenChecks, read_list, write_list, answer_texts, find_box, keep, ladder_lit, menu_shown,
                     next_question, reveal, right_slot, row_caption, row_point, save_shot,
                     slot_point, start_game, to_menu, to_name_box, wait_box, name_field,
                     wait_list_after_game, wait_look, wait_until)


NAME = "Žiga Čuš"


class WholeGame(ScreenChecks, unittest.TestCase):
    def test_two_right_answers_then_walking_away_enters_the_list(self):
        with Display() as x, GameFolder() as folder:
            folder.use_bank("bank")
            with Game(x, folder) as game:
                menu = to_menu(x)
                started = time.monotonic()
                start_game(x)
                shown = time.monotonic()  # question 1 is on: the game clock runs
                question = reveal(x)
                save_shot(question, "question")
                for number in (1, 2):
                    if number > 1:
                        question = next_question(x, number)
                        save_shot(question, f"question-{number}")  # a 23-letter answer
                    self.assert_looks(question, ["black"] * 4, "question")
                    slot = right_slot(question)
                    x.click(*slot_point(slot))
                    chosen = wait_look(x, slot, "orange")
                    right = wait_look(x, slot, "green", timeout=30)
                    looks = ["black"] * 4
                    self.assert_looks(right, looks[:slot] + ["green"] + looks[slot + 1:], "right")
                    if number == 1:
                        save_shot(chosen, "answer-chosen")
                        save_shot(right, "answer-right")

                # Question 3: walk away with the prize of question 2.
                question = next_question(x, 3)
                slot = right_slot(question)
                x.click(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
                image, _ = wait_box(x, buttons=2, what="the walk-away question (Yes/No)")
                save_shot(image, "walk-away")
                self.assert_looks(image, ["black"] * 4, "walk-away")
                x.key("Return")
                ended = time.monotonic()
                image, _ = wait_box(x, buttons=1, field=False, what="the prize box")
                save_shot(image, "prize")
                # The right answer is shown in green behind the box.
                looks = ["black"] * 4
                self.assert_looks(image, looks[:slot] + ["green"] + looks[slot + 1:], "prize")

                x.key("Return")
                image, box = wait_box(x, field=True, what="the name box")
                asked = time.monotonic()
                save_shot(image, "name-box")
                entry = name_field(box.rect)
                self.check_screen(image.text_pixels(entry) < 60, image, "name-box",  # the caret
                                  "the name field is not empty")
                x.type_into(NAME, entry)
                typed = x.screenshot()
                save_shot(typed, "name-typed")
                x.key("Return")

                listed = wait_list_after_game(x, menu)
                save_shot(listed, "list")

                rows = read_list(folder.read("highscor.dat"))
                name, seconds, level = rows[0]
                self.assertEqual((name, level), (NAME.ljust(16), 2), rows)
                # The clock runs from question 1 to the end of the game,
                # whole seconds rounded at both ends.
                self.assertGreaterEqual(seconds, int(ended - shown) - 1, rows[0])
                self.assertLessEqual(seconds, int(asked - started) + 1, rows[0])
                self.assertEqual(rows[1:], [("(nihče...)".ljust(16), 0, 0)] * 9)
                self.assertTrue(game.running())

    def test_wrong_answer_shows_the_right_one_and_a_poor_game_takes_no_place(self):
        full = write_list([(f"Igralec {k}", 100 + k, 3) for k in range(1, 11)])
        with Display() as x, GameFolder() as folder:
            folder.use_bank("bank")
            folder.write("highscor.dat", full)
            with Game(x, folder):
                to_menu(x)
                start_game(x)
                question = reveal(x)
                right = right_slot(question)
                wrong = answer_texts(question).index(min(answer_texts(question)))
                x.click(*slot_point(wrong))
                # The prize box ("Ups!") follows the judgement at the next
                # tick, so the answers are seen under its shade.
                image, _ = wait_box(x, buttons=1, field=False, what="the prize box")
                save_shot(image, "answer-wrong")
                looks = ["black"] * 4
                looks[wrong], looks[right] = "orange", "green"
                self.assert_looks(image, looks, "answer-wrong")

                x.key("Return")
                x.wait_screen(menu_shown, 30, "the main menu")
                # No name is asked for: the box would stop the menu from coming.
                self.assertEqual(folder.read("highscor.dat"), full)


class QuickSecondClick(unittest.TestCase):
    def test_menu_rows_clicked_while_the_game_starts_leave_question_1_as_it_would_be(self):
        def first_question(x, *more_rows):
            """The screen once question 1 is presented (its texts are not
            shown yet, so any question looks the same), after a click on
            "Nova igra" and, a few milliseconds later, on `more_rows`."""
            with GameFolder() as folder, Game(x, folder) as game:
                to_menu(x)
                x.clicks(*(row_point(MENU_ROWS[row]) for row in ("Nova igra", *more_rows)))
                image = x.wait_screen(lambda s: ladder_lit(s, 1), 40, "question 1 on the ladder")
                self.assertTrue(game.running())
                return image

        with Display() as x:
            undisturbed = first_question(x)
            disturbed = first_question(x, "Pravila igre", "Seznam najboljših", "Nastavitve")
            save_shot(disturbed, "question-1-after-quick-clicks")
            if disturbed.rgb != undisturbed.rgb:
                self.fail("question 1 looks different after the quick clicks: "
                          f"{keep(disturbed, 'quick-clicks')} (undisturbed: {keep(undisturbed, 'no-clicks')})")


class CloseDuringABox(unittest.TestCase):
    """The desktop asks the game to close (its close button, SIGTERM at a
    shutdown, Ctrl+C) while a box waits for the player: the game ends at
    once with status 0, and a name not yet entered is never written."""

    def close_during(self, box, close):
        with Display() as x, GameFolder() as folder:
            folder.use_bank("bank")
            with Game(x, folder) as game:
                window = x.wait_window("Lestvomat")
                to_menu(x)
                start_game(x)
                question = reveal(x)
                if box != "walk-away":
                    # Question 1 right, so walking away at question 2 earns a place.
                    slot = right_slot(question)
                    x.click(*slot_point(slot))
                    wait_look(x, slot, "green")
                    next_question(x, 2)
                x.click(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
                wait_box(x, buttons=2, what="the walk-away question (Yes/No)")
                if box != "walk-away":
                    x.key("Return")
                    wait_box(x, buttons=1, field=False, what="the prize box")
                if box == "name":
                    x.key("Return")
                    wait_box(x, field=True, what="the name box")
                listed = folder.read("highscor.dat")
                close(x, game, window)
                self.assertEqual(game.wait_exit(10), 0, game.stderr)
                self.assertEqual(folder.read("highscor.dat"), listed, "the list was written")

    def test_sigint_during_the_walk_away_question(self):
        self.close_during("walk-away", lambda x, game, window: game.signal(signal.SIGINT))

    def test_sigterm_during_the_prize_box(self):
        self.close_during("prize", lambda x, game, window: game.signal(signal.SIGTERM))

    def test_close_button_during_the_name_box(self):
        self.close_during("name", lambda x, game, window: x.close_request(window))

    def test_sighup_during_the_name_box(self):
        """The terminal the game was started from is closed."""
        self.close_during("name", lambda x, game, window: game.signal(signal.SIGHUP))

    def test_sighup_during_the_walk_away_question(self):
        self.close_during("walk-away", lambda x, game, window: game.signal(signal.SIGHUP))



class TwoGamesOnOneList(unittest.TestCase):
    """Two games share one folder (two windows, two players of one account):
    both reach the name box before either name is entered. Each entry is
    placed when its name is in, so the second never writes over the first."""

    @staticmethod
    def enter_name(x, box, name, folder):
        """Types the name, and waits for the list to hold it."""
        x.type_into(name, name_field(box.rect))
        x.key("Return")
        return wait_until(
            lambda: (rows := read_list(folder.read("highscor.dat")))
            and any(n.strip() == name for n, _, _ in rows) and rows,
            30, what=f"{name} in the list")

    def test_both_entries_stay_when_two_games_end_together(self):
        with Display() as x1, Display() as x2, GameFolder() as folder:
            folder.use_bank("bank")
            with Game(x1, folder) as first:
                box1 = to_name_box(x1)
                # The second game starts now, so that its intro is still on
                # when the test gets to it.
                with Game(x2, folder) as second:
                    box2 = to_name_box(x2)
                    self.enter_name(x1, box1, "Prva", folder)
                    rows = self.enter_name(x2, box2, "Druga", folder)
                    names = sorted(name.strip() for name, _, level in rows if level == 1)
                    self.assertEqual(names, ["Druga", "Prva"], rows)
                    self.assertEqual(rows[2:], [("(nihče...)".ljust(16), 0, 0)] * 8)
                    self.assertTrue(first.running() and second.running())


class Keyboard(ScreenChecks, unittest.TestCase):
    def test_keys_choose_answers_and_a_box_keeps_its_own(self):
        with Display() as x, GameFolder() as folder:
            folder.use_bank("bank")
            with Game(x, folder):
                to_menu(x)
                start_game(x)
                question = reveal(x)
                slot = right_slot(question)
                x.key("abcd"[slot])
                wait_look(x, slot, "orange")
                wait_look(x, slot, "green")

                # A box open: the answer keys are not the game's.
                question = next_question(x, 2)
                slot = right_slot(question)
                x.click(WALK_AWAY[0] + 32, WALK_AWAY[1] + 32)
                wait_box(x, buttons=2, what="the walk-away question (Yes/No)")
                x.key("abcd"[slot], str(slot + 1))
                image, _ = wait_box(x, buttons=2, what="the walk-away question, still open")
                self.assert_looks(image, ["black"] * 4, "keys-in-a-box")
                x.key("Escape")
                closed = x.wait_screen(lambda s: find_box(s) is None, what="the box closed")
                self.assert_looks(closed, ["black"] * 4, "after-the-box")
                # The keypad's digits are answer keys too.
                x.key(f"KP_{slot + 1}")
                wait_look(x, slot, "orange")
                wait_look(x, slot, "green")


if __name__ == "__main__":
    unittest.main()
