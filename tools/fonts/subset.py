#!/usr/bin/env python3
"""Writes a copy of a font that keeps only the characters of Windows-1250,
for the builds that ship their fonts (Windows, the browser):

    python3 subset.py FONT.ttf OUT.ttf

Why that is enough: the game keeps every text it draws as Windows-1250, its
own captions and messages, the bank's questions and answers (the bank is
Windows-1250 text, byte by byte) and a player's name (the name box takes
only characters Windows-1250 has). The fonts draw nothing else, so no bank
and no name can need a glyph this copy lacks.

Everything else of the font stays: hinting and the legacy 'kern' table
(SDL_ttf without HarfBuzz kerns from it), so the letters look as before,
and the whole name table with its copyright and licence notes. DejaVu's
licence allows changed copies that keep its names (only the names
"Bitstream" and "Vera" are reserved), and its text ships beside the game.
Fails when the font lacks one of those characters."""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def repertoire():
    """Every character a Windows-1250 byte stands for, the controls aside."""
    chars = set()
    for byte in range(0x20, 0x100):
        try:
            chars.add(ord(bytes([byte]).decode("cp1250")))
        except UnicodeDecodeError:
            pass  # 0x81, 0x83, 0x88, 0x90, 0x98 stand for nothing
    chars.discard(0x7F)
    return sorted(chars)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[1].strip())
    source, target = sys.argv[1:]
    chars = repertoire()
    options = subset.Options()
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's timestamps
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    missing = [c for c in chars if c not in font.getBestCmap()]
    if missing:
        sys.exit(f"{source} lacks " + " ".join(f"U+{c:04X}" for c in missing))
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    subset.save_font(font, target, options)
    # Read it back: a font the loader cannot open must not ship.
    TTFont(target).getBestCmap()


if __name__ == "__main__":
    main()
