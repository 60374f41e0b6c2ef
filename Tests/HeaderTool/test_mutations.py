"""Comments, whitespace and line-break styles between tokens never change what the tool generates,
checked over the project's own reflected headers."""
import re
import unittest
from pathlib import Path

from emit_header import emit_generated_header
from emit_source import emit_generated_source
from header_parser import parse_header
from scanner import scan

_PROJECT = Path(__file__).resolve().parents[2]
_REFLECTED = re.compile(r'#include "\w+\.generated\.h"')


def _project_headers() -> list[Path]:
    headers = [path for folder in ("Engine/Source", "Plugins", "Source") for path in (_PROJECT / folder).rglob("*.h")]
    return sorted(path for path in headers if _REFLECTED.search(path.read_text(encoding="utf-8-sig")))


def _generated(path: Path, source: str) -> tuple[str, str]:
    model = parse_header(str(path), source)
    return emit_generated_header(model, "Module", path.stem), emit_generated_source(model, "Module")


def _insert_in_gaps(source: str, insert) -> str:
    """Calls insert(gap) for the text between each two tokens that are not glued together and
    splices in what it returns; glued tokens ('<' '<') must stay glued to mean the same."""
    tokens = scan(source).tokens
    pieces, copied = [], 0
    for token, following in zip(tokens, tokens[1:]):
        if following.start > token.end:
            pieces += [source[copied:token.end], insert(source[token.end:following.start])]
            copied = following.start
    return "".join(pieces) + source[copied:]


def _block_comments(gap: str) -> str:
    return " /* note */\t" + gap


def _line_comments(gap: str) -> str:
    # Only on a line of code: a '\' there would continue the line into the next one.
    line_end = gap.find("\n")
    if line_end < 0 or "\\" in gap[:line_end]:
        return gap
    return gap[:line_end] + " // note UPROPERTY() */" + gap[line_end:]


_MUTATIONS = [
    ("CRLF line breaks", lambda source: source.replace("\n", "\r\n")),
    ("CR line breaks", lambda source: source.replace("\n", "\r")),
    ("block comments between tokens", lambda source: _insert_in_gaps(source, _block_comments)),
    ("line comments at the ends of lines", lambda source: _insert_in_gaps(source, _line_comments)),
]


class MutationTest(unittest.TestCase):
    def test_comments_and_whitespace_never_change_the_generated_code(self):
        headers = _project_headers()
        self.assertTrue(headers, "found none of the project's reflected headers")
        for path in headers:
            source = path.read_text(encoding="utf-8-sig")
            expected = _generated(path, source)
            for name, mutate in _MUTATIONS:
                with self.subTest(header=str(path.relative_to(_PROJECT)), mutation=name):
                    self.assertEqual(_generated(path, mutate(source)), expected)


if __name__ == "__main__":
    unittest.main()
