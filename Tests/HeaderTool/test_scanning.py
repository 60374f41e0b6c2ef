import unittest

from diagnostics import HeaderError
from scanner import scan


class ScanningTest(unittest.TestCase):
    def test_comments_and_directives_are_skipped_but_lines_still_count(self):
        header = scan('#include "A.h"\n'
                      '#define LONG(x) \\\n'
                      '    x + 1\n'
                      '/* block\n'
                      '   comment */ int32 A; // trailing UPROPERTY()\n'
                      '#if SOME_FEATURE\n'
                      'bool B;\n'
                      '#endif\n')
        self.assertEqual([(t.text, t.line) for t in header.tokens],
                         [("int32", 5), ("A", 5), (";", 5), ("bool", 7), ("B", 7), (";", 7)])

    def test_editor_only_blocks_are_skipped_like_the_game_build_does(self):
        header = scan('#if WITH_EDITORONLY_DATA\n'
                      'int32 EditorOnly;\n'
                      '#if OTHER\n'
                      'int32 Nested;\n'
                      '#endif\n'
                      '#else\n'
                      'int32 Game;\n'
                      '#endif\n'
                      '#if WITH_EDITOR\n'
                      'void Tool();\n'
                      '#endif\n'
                      'int32 After;\n')
        self.assertEqual([t.text for t in header.tokens], ["int32", "Game", ";", "int32", "After", ";"])

    def test_strings_keep_comment_markers_and_escapes(self):
        tokens = scan('TEXT("a // b /* c") L"x\\"y" R"d(raw " ))d" \'"\'').tokens
        self.assertEqual([t.text for t in tokens],
                         ["TEXT", "(", '"a // b /* c"', ")", 'L"x\\"y"', 'R"d(raw " ))d"', "'\"'"])

    def test_punctuation_keeps_closing_angles_apart(self):
        texts = [t.text for t in scan("TMap<A, TArray<B>> X; A::B ... &&").tokens]
        self.assertEqual(texts, ["TMap", "<", "A", ",", "TArray", "<", "B", ">", ">", "X", ";",
                                 "A", "::", "B", "...", "&&"])

    def test_numbers_are_single_tokens(self):
        texts = [t.text for t in scan("0.f 1e-5 0x1F 1'000u 0x1E+2").tokens]
        self.assertEqual(texts, ["0.f", "1e-5", "0x1F", "1'000u", "0x1E", "+", "2"])

    def test_slice_collapses_whitespace_and_drops_comments(self):
        header = scan("const  TArray< /* note */ int32 >&\n  Values")
        self.assertEqual(header.slice(header.tokens[0], header.tokens[-1]), "const TArray< int32 >& Values")

    def test_unterminated_literals_and_comments_report_their_line(self):
        for source, line, message in [
            ('int A;\n"open', 2, "unterminated string literal"),
            ("\n\n/* never closed", 3, "unterminated comment"),
            ("R\"x(never", 1, "unterminated raw string literal"),
        ]:
            with self.subTest(source=source):
                with self.assertRaises(HeaderError) as caught:
                    scan(source)
                self.assertEqual((caught.exception.line, caught.exception.message), (line, message))


if __name__ == "__main__":
    unittest.main()
