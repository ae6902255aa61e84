import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.cache import Cache
from bake.cli import bake
from bake.generators import content, textures, translations
from bake.jobs import BakeError

UI_ATLAS = "media/textures/elements/scale_100/ui/ui"
CATALOGUE = 'msgid "PAUSE"\nmsgstr "PAUZA"\n'


def square(colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">'
            f'<rect width="20" height="20" fill="{colour}"/></svg>')


class Bake(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        hooks = [content.plan, textures.plan, translations.plan]
        self.enterContext(mock.patch("bake.generators.hooks", return_value=hooks))
        self.write("art/ui/hud/coin.svg", square("gold"))
        self.write("locale/pl/game.po", CATALOGUE)

    def write(self, path, text):
        source = self.folder / "project" / path
        source.parent.mkdir(parents=True, exist_ok=True)
        source.write_text(text)

    def bake(self, out="out", cache="cache"):
        return bake(self.folder / "project", self.folder / out, Cache(self.folder / cache))

    def files(self, out="out"):
        top = self.folder / out
        return {str(path.relative_to(top)): path.read_bytes()
                for path in top.glob("*/**/*") if path.is_file()}

    def test_only_changed_or_missing_files_are_written(self):
        self.bake()
        self.assertEqual(self.bake(), 0)

        self.write("art/ui/hud/coin.svg", square("red"))
        self.assertEqual(self.bake(), 2)  # The atlas page, at full and at half size.

        (self.folder / "out" / f"{UI_ATLAS}.xml").unlink()
        self.assertEqual(self.bake(), 1)

    def test_an_updated_folder_equals_one_baked_from_nothing(self):
        self.bake()
        self.write("art/ui/hud/egg.svg", square("white"))
        (self.folder / "project/locale/pl/game.po").unlink()
        self.bake()
        self.bake(out="fresh", cache="empty")

        self.assertEqual(self.files(), self.files("fresh"))
        self.assertFalse((self.folder / "out/media/i18n").exists())

    def test_files_of_others_are_left_alone(self):
        self.bake()
        note = self.folder / "out/media/i18n/pl/note.txt"
        note.write_text("mine")
        (self.folder / "project/locale/pl/game.po").unlink()
        self.bake()
        self.assertEqual(list(note.parent.iterdir()), [note])

    def test_a_faulty_source_is_named_and_leaves_the_last_bake_in_place(self):
        self.bake()
        before = self.files()
        for path, text, named in (("art/ui/hud/torn.svg", "<svg", "torn.svg"),
                                  ("art/ui/shop/coin.svg", square("red"), '"coin"'),
                                  ("locale/en/game.po", "msgid", "game.po")):
            with self.subTest(path):
                self.write(path, text)
                with self.assertRaisesRegex(BakeError, named):
                    self.bake()
                self.assertEqual(self.files(), before)
            (self.folder / "project" / path).unlink()
