"""The real game under Xvfb: the three lifelines at question 1 of a game on
the test bank, whose right answers are by far the longest."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gamelib import (AUDIENCE, AUDIENCE_BOARD, HALF, INVERSION, PERCENTAGES, Display, Game,  # noqa: E402
                     GameFolder, ScreenChecks, WaitTimeout, answer_texts, field_look, find_box, hold_until,
                     icon, icon_point, ladder_lit, next_question, reveal, right_slot, save_shot,
                     slot_point, start_game, to_menu, wait_box, wait_look)


def bar_heights(image):
    """Heights of the four vote bars, in pixels of the cyan-to-magenta ramp in
    the middle of each bar's column above the base line."""
    def on_bar(p):
        return p[2] > 180 and (p[1] > 150 or p[0] > 120)
    return [sum(1 for y in range(29, 139) if on_bar(image.pixel(394 + 22 * i + 7, y))) for i in range(4)]


class Lifelines(ScreenChecks, unittest.TestCase):
    def play(self):
        """Question 1 revealed, on the test bank: (display, screenshot)."""
        x = self.enterContext(Display())
        folder = self.enterContext(GameFolder())
        folder.use_bank("bank")
        self.enterContext(Game(x, folder))
        to_menu(x)
        start_game(x)
        return x, reveal(x)

    def test_half_leaves_the_right_answer_and_one_other(self):
        x, question = self.play()
        right = right_slot(question)
        before = answer_texts(question)
        x.click(*icon_point(HALF))
        half = x.wait_screen(lambda s: answer_texts(s).count(0) == 2, 10, "two answers removed")
        save_shot(half, "half")
        after = answer_texts(half)
        self.assertEqual(after[right], before[right], "the right answer changed")
        kept = [i for i in range(4) if after[i]]
        self.assertIn(right, kept)
        for i in kept:
            self.assertEqual(after[i], before[i])
        # Removed answers are empty black fields, letter and diamond gone too.
        self.assert_looks(half, ["black"] * 4, "half")
        for i in set(range(4)) - set(kept):
            fx, fy = slot_point(i)
            self.check_screen(half.text_pixels((fx - 160, fy - 9, 60, 20)) == 0, half, "half",
                              f"answer {'ABCD'[i]} keeps its letter")
        self.assertNotEqual(half.region(icon(HALF)), question.region(icon(HALF)), "the icon stays")

        # The right one still wins; the next question has four answers and
        # the half crossed out.
        x.click(*slot_point(right))
        wait_look(x, right, "green")
        second = next_question(x, 2)
        self.assertNotIn(0, answer_texts(second))
        self.assertEqual(second.region(icon(HALF)), half.region(icon(HALF)))

    def test_audience_shows_four_bars_and_percentages_after_its_jingle(self):
        x, question = self.play()
        x.click(*icon_point(AUDIENCE))
        board = x.wait_screen(lambda s: s.region(AUDIENCE_BOARD) != question.region(AUDIENCE_BOARD),
                              10, "the vote board")
        # The board comes at once, the vote itself only after the jingle.
        self.check_screen(bar_heights(board) == [0, 0, 0, 0] and board.text_pixels(PERCENTAGES) < 20,
                          board, "board", "the vote is shown at once")
        vote = x.wait_screen(lambda s: s.text_pixels(PERCENTAGES) > 100, 40, "the vote")
        save_shot(vote, "audience")
        heights = bar_heights(vote)
        # 1.1 px a vote, 100 votes.
        self.check_screen(abs(sum(heights) - 110) <= 4, vote, "audience", f"bars of {heights} px")
        self.assertTrue(all(h <= 110 for h in heights), heights)
        self.assertNotEqual(vote.region(icon(AUDIENCE)), question.region(icon(AUDIENCE)))
        self.assert_looks(vote, ["black"] * 4, "audience")

    def test_inversion_whitens_the_answers_and_the_audience_warns_against_itself(self):
        x, question = self.play()
        right = right_slot(question)
        x.click(*icon_point(INVERSION))
        inverted = x.wait_screen(lambda s: all(field_look(s, i) == "white" for i in range(4)), 10,
                                 "white answer fields")
        save_shot(inverted, "inversion")
        # Black text on white: all four answers still readable.
        self.check_screen(0 not in answer_texts(inverted), inverted, "inversion", "an answer is gone")
        self.assertNotEqual(inverted.region(icon(INVERSION)), question.region(icon(INVERSION)))

        x.click(*icon_point(AUDIENCE))
        warning, _ = wait_box(x, buttons=2, what="the warning before the vote (Yes/No)")
        save_shot(warning, "audience-warning")
        x.key("Return")
        # After the vote a reminder: choose a wrong answer.
        reminder, _ = wait_box(x, buttons=1, timeout=40, what="the reminder after the vote")
        save_shot(reminder, "audience-reminder")
        x.key("Return")
        vote = x.wait_screen(lambda s: find_box(s) is None, 10, "the reminder closed")
        self.check_screen(abs(sum(bar_heights(vote)) - 110) <= 4, vote, "audience-inverted",
                          f"bars of {bar_heights(vote)} px")
        self.assert_looks(vote, ["white"] * 4, "audience-inverted")

        # Under the inversion a wrong answer wins. The answers wake up 1.7 s
        # after the vote, which nothing on the screen shows: click until the
        # confirmation comes.
        wrong = (right + 1) % 4
        deadline = time.monotonic() + 20
        while True:
            x.click(*slot_point(wrong))
            try:
                wait_box(x, buttons=2, timeout=1, what="the confirmation of a wrong answer")
                break
            except WaitTimeout:
                if time.monotonic() > deadline:
                    raise
        x.key("Return")
        judged = wait_look(x, right, "green")
        looks = ["white"] * 4
        looks[wrong], looks[right] = "orange", "green"
        self.assert_looks(judged, looks, "inversion-judged")
        hold_until(x, lambda s: ladder_lit(s, 2), what="question 2 after a wrong answer under the inversion")


if __name__ == "__main__":
    unittest.main()
