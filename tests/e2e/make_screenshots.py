#!/usr/bin/env python3
"""Runs the end-to-end tests with their screenshots kept, retakes the
question and the vote board on the real bank, and copies the README's
pictures into docs/screenshots/.

    python3 tests/e2e/make_screenshots.py [--build DIR] [--shots DIR]

--build is a configured and built build tree (default: build/ in the
repository); --shots keeps every screenshot the tests took in DIR for a
person to look through (default: a temporary folder, removed at the end).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
README_PICTURES = ("intro", "menu", "question", "audience", "list")


def real_bank_pictures(build, shots):
    """Retakes "question" and "audience" on the real bank: the tests play on
    a bank of their own, whose questions no player ever sees."""
    os.environ["LESTVOMAT_EXE"] = os.path.join(build, "game", "lestvomat")
    os.environ["LESTVOMAT_GAME_DIR"] = os.path.join(build, "game")
    sys.path.insert(0, HERE)
    import gamelib  # reads the two variables above

    with gamelib.Display() as x, gamelib.GameFolder() as folder, gamelib.Game(x, folder):
        gamelib.to_menu(x)
        gamelib.start_game(x)
        gamelib.reveal(x)
        question = x.wait_screen(lambda s: min(gamelib.answer_texts(s)) > 0, 30, "all four answers")
        question.save_png(os.path.join(shots, "question.png"))
        x.click(*gamelib.icon_point(gamelib.AUDIENCE))
        vote = x.wait_screen(lambda s: s.text_pixels(gamelib.PERCENTAGES) > 100, 40, "the vote")
        vote.save_png(os.path.join(shots, "audience.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--shots", help="keep every screenshot in this folder")
    args = parser.parse_args()

    shots = os.path.abspath(args.shots) if args.shots else tempfile.mkdtemp(prefix="lestvomat-shots-")
    if os.path.isdir(shots):
        for name in os.listdir(shots):
            if name.endswith(".png"):
                os.remove(os.path.join(shots, name))
    try:
        env = dict(os.environ, LESTVOMAT_SHOTS=shots)
        run = subprocess.run(["ctest", "--test-dir", args.build, "-R", r"^e2e\.", "--output-on-failure",
                              "-j", str(os.cpu_count() or 1)], env=env)
        if run.returncode != 0:
            print("make_screenshots: the end-to-end tests failed; docs/screenshots/ is left as it was",
                  file=sys.stderr)
            return 1
        real_bank_pictures(os.path.abspath(args.build), shots)
        missing = [n for n in README_PICTURES if not os.path.isfile(os.path.join(shots, n + ".png"))]
        if missing:
            print(f"make_screenshots: no screenshot taken for {', '.join(missing)}", file=sys.stderr)
            return 1
        target = os.path.join(ROOT, "docs", "screenshots")
        os.makedirs(target, exist_ok=True)
        for name in README_PICTURES:
            shutil.copyfile(os.path.join(shots, name + ".png"), os.path.join(target, name + ".png"))
        print(f"make_screenshots: {len(README_PICTURES)} pictures in {target}")
        if args.shots:
            print(f"make_screenshots: all {len(os.listdir(shots))} screenshots in {shots}")
        return 0
    finally:
        if not args.shots:
            shutil.rmtree(shots, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
