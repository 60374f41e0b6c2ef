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

    def test_disabled_and_editor_only_blocks_are_skipped_like_the_game_build_does(self):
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
                      '#if 0\n'
                      'int32 Disabled;\n'
                      '#endif\n'
                      'int32 After;\n')
        self.assertEqual([t.text for t in header.tokens], ["int32", "Game", ";", "int32", "After", ";"])
        self.assertIn("Disabled", [t.text for t in header.skipped])

    def test_every_line_break_ends_comments_and_counts_lines(self):
        source = ("// comment\n"
                  "UPROPERTY() int32 A; /* two\n lines */\n"
                  "#define SPLIT \\\n  x\n"
                  "bool B;\n")
        expected = [("UPROPERTY", 2), ("(", 2), (")", 2), ("int32", 2), ("A", 2), (";", 2),
                    ("bool", 6), ("B", 6), (";", 6)]
        for name, line_break in [("LF", "\n"), ("CRLF", "\r\n"), ("CR", "\r")]:
            with self.subTest(name):
                tokens = scan(source.replace("\n", line_break)).tokens
                self.assertEqual([(t.text, t.line) for t in tokens], expected)

    def test_a_stray_carriage_return_is_a_line_break(self):
        tokens = scan("// comment\rint32 A;\n\rbool B;").tokens
        self.assertEqual([(t.text, t.line) for t in tokens], [("int32", 2), ("A", 2), (";", 2),
                                                              ("bool", 4), ("B", 4), (";", 4)])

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
