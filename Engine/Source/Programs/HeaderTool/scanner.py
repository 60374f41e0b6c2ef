"""Turns header text into tokens with line numbers.

Comments and preprocessor lines are blanked (newlines kept) so that the text
between two tokens can be sliced back out for types and default values.
'\r\n' and a lone '\r' end a line as '\n' does, as they do for the compiler.
Conditional blocks are code, except '#if 0' and the editor-only ones (#if WITH_EDITOR,
#if WITH_EDITORONLY_DATA): the game build compiles them out, so they are skipped
up to their #else or #endif; their tokens are kept aside so that the parser can
tell a skipped GENERATED_BODY from a missing one.
"""
import re
from dataclasses import dataclass

from diagnostics import HeaderError

_STRING_PREFIXES = {"L", "u", "U", "u8", "R", "LR", "uR", "UR", "u8R"}
_MULTI_CHAR_PUNCTUATION = ("...", "::", "->", "&&", "||")
_SKIPPED_CONDITION = re.compile(r"#\s*if\s+(0|WITH_EDITOR|WITH_EDITORONLY_DATA)\s*$")
_DIRECTIVE_WORD = re.compile(r"#\s*(\w+)")


@dataclass(frozen=True)
class Token:
    kind: str       # 'ident', 'number', 'string', 'char', 'punct'
    text: str
    line: int
    start: int
    end: int


@dataclass
class ScannedHeader:
    text: str               # the source with comments and directives blanked
    tokens: list[Token]
    skipped: list[Token]    # tokens of the blocks the game build compiles out

    def slice(self, first: Token, last: Token) -> str:
        """Source text from first to last token inclusive, whitespace collapsed."""
        return " ".join(self.text[first.start:last.end].split())


class _Scanner:
    def __init__(self, source: str):
        self.src = source
        self.out = list(source)
        self.pos = 0
        self.line = 1
        self.tokens: list[Token] = []
        self.skipped: list[Token] = []
        # One entry per open #if: whether that branch is skipped.
        self.conditions: list[bool] = []

    def blank(self, start: int, end: int) -> None:
        for i in range(start, end):
            if self.out[i] != "\n":
                self.out[i] = " "

    def peek(self, offset: int = 0) -> str:
        i = self.pos + offset
        return self.src[i] if i < len(self.src) else ""

    def advance_to(self, end: int) -> None:
        self.line += self.src.count("\n", self.pos, end)
        self.pos = end

    def run(self) -> ScannedHeader:
        at_line_start = True
        while self.pos < len(self.src):
            c = self.peek()
            if c == "\n":
                at_line_start = True
                self.advance_to(self.pos + 1)
            elif c in " \t\f\v" or (c == "\\" and self.peek(1) == "\n"):
                self.advance_to(self.pos + 1)
            elif c == "#" and at_line_start:
                self.skip_directive()
            elif c == "/" and self.peek(1) in "/*":
                self.skip_comment()
            else:
                at_line_start = False
                self.read_token()
        return ScannedHeader("".join(self.out), self.tokens, self.skipped)

    def skip_directive(self) -> None:
        start = self.pos
        while self.pos < len(self.src) and self.peek() != "\n":
            if self.peek() == "\\" and self.peek(1) == "\n":
                self.advance_to(self.pos + 2)
            elif self.peek() == "/" and self.peek(1) in "/*":
                self.skip_comment()
            else:
                self.advance_to(self.pos + 1)
        self.blank(start, self.pos)
        self.track_condition(self.src[start:self.pos])

    def track_condition(self, directive: str) -> None:
        word = _DIRECTIVE_WORD.match(directive)
        word = word.group(1) if word else ""
        if word in ("if", "ifdef", "ifndef"):
            self.conditions.append(bool(_SKIPPED_CONDITION.match(directive.strip())))
        elif word in ("else", "elif") and self.conditions:
            self.conditions[-1] = False
        elif word == "endif" and self.conditions:
            self.conditions.pop()

    def skipping(self) -> bool:
        return any(self.conditions)

    def skip_comment(self) -> None:
        start = self.pos
        if self.peek(1) == "/":
            end = self.src.find("\n", self.pos)
            end = len(self.src) if end < 0 else end
        else:
            close = self.src.find("*/", self.pos + 2)
            if close < 0:
                raise HeaderError(self.line, "unterminated comment")
            end = close + 2
        self.advance_to(end)
        self.blank(start, end)

    def emit(self, kind: str, start: int, end: int) -> None:
        token = Token(kind, self.src[start:end], self.line, start, end)
        if self.skipping():
            self.blank(start, end)
            self.skipped.append(token)
        else:
            self.tokens.append(token)
        self.advance_to(end)

    def read_token(self) -> None:
        start, c = self.pos, self.peek()
        if c.isalpha() or c == "_":
            end = start
            while end < len(self.src) and (self.src[end].isalnum() or self.src[end] == "_"):
                end += 1
            word = self.src[start:end]
            if word in _STRING_PREFIXES and end < len(self.src) and self.src[end] == '"':
                self.emit("string", start, self.string_end(end, raw=word.endswith("R")))
            else:
                self.emit("ident", start, end)
        elif c.isdigit() or (c == "." and self.peek(1).isdigit()):
            self.emit("number", start, self.number_end(start))
        elif c == '"':
            self.emit("string", start, self.string_end(start, raw=False))
        elif c == "'":
            self.emit("char", start, self.quoted_end(start, "'"))
        else:
            length = next((len(p) for p in _MULTI_CHAR_PUNCTUATION if self.src.startswith(p, start)), 1)
            self.emit("punct", start, start + length)

    def number_end(self, start: int) -> int:
        end = start
        while end < len(self.src):
            ch = self.src[end]
            previous = self.src[end - 1]
            is_hex = self.src[start:end].lower().startswith("0x")
            if ch in "+-" and (previous in "pP" or (previous in "eE" and not is_hex)):
                end += 1
            elif ch.isalnum() or ch in "._'":
                end += 1
            else:
                break
        return end

    def string_end(self, quote: int, raw: bool) -> int:
        if not raw:
            return self.quoted_end(quote, '"')
        paren = self.src.find("(", quote)
        delimiter = self.src[quote + 1:paren] if paren >= 0 else ""
        close = self.src.find(")" + delimiter + '"', paren) if paren >= 0 else -1
        if close < 0:
            raise HeaderError(self.line, "unterminated raw string literal")
        return close + len(delimiter) + 2

    def quoted_end(self, start: int, quote: str) -> int:
        i = start + 1
        while i < len(self.src) and self.src[i] != "\n":
            if self.src[i] == "\\":
                i += 2
            elif self.src[i] == quote:
                return i + 1
            else:
                i += 1
        raise HeaderError(self.line, "unterminated string literal" if quote == '"' else "unterminated character literal")


def scan(source: str) -> ScannedHeader:
    return _Scanner(source.replace("\r\n", "\n").replace("\r", "\n")).run()
