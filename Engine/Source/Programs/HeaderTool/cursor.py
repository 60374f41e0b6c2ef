"""Walking a token list: balanced groups and top-level splits."""
from diagnostics import HeaderError
from scanner import ScannedHeader, Token

_CLOSERS = {"(": ")", "[": "]", "{": "}"}
# Tokens that can never appear inside a macro's argument list; meeting one means a ')' is missing.
_STATEMENT_BREAKS = {";", "{", "}"}


class Cursor:
    def __init__(self, header: ScannedHeader):
        self.header = header
        self.tokens = header.tokens
        self.pos = 0

    def at_end(self) -> bool:
        return self.pos >= len(self.tokens)

    def peek(self, offset: int = 0) -> Token | None:
        i = self.pos + offset
        return self.tokens[i] if i < len(self.tokens) else None

    def peek_text(self, offset: int = 0) -> str:
        token = self.peek(offset)
        return token.text if token else ""

    def next(self) -> Token:
        token = self.tokens[self.pos]
        self.pos += 1
        return token

    def accept(self, text: str) -> bool:
        if self.peek_text() == text:
            self.pos += 1
            return True
        return False

    def macro_arguments(self, macro: Token) -> tuple[list[Token], Token]:
        """Reads '( ... )' after a macro name; returns the inner tokens and the ')'."""
        if self.peek_text() != "(":
            raise HeaderError(macro.line, f"expected '(' after {macro.text}")
        self.pos += 1
        inner: list[Token] = []
        depth = 0
        while not self.at_end():
            token = self.next()
            if token.text in _STATEMENT_BREAKS:
                break
            if token.text == "(":
                depth += 1
            elif token.text == ")":
                if depth == 0:
                    return inner, token
                depth -= 1
            inner.append(token)
        raise HeaderError(macro.line, f"unbalanced parentheses in {macro.text}(...)")

    def skip_braces(self, opening: Token) -> Token:
        """Skips a balanced '{ ... }' whose '{' was just read; returns the '}'."""
        depth = 1
        while not self.at_end():
            token = self.next()
            if token.text == "{":
                depth += 1
            elif token.text == "}":
                depth -= 1
                if depth == 0:
                    return token
        raise HeaderError(opening.line, "unbalanced '{'")


def split_top_level(tokens: list[Token], separator: str = ",", track_angles: bool = False) -> list[list[Token]]:
    """Splits on separators outside brackets (and outside <> when asked: types, never expressions)."""
    parts: list[list[Token]] = [[]]
    depth = 0
    angles = 0
    for token in tokens:
        text = token.text
        if text in _CLOSERS:
            depth += 1
        elif text in _CLOSERS.values():
            depth -= 1
        elif track_angles and text == "<":
            angles += 1
        elif track_angles and text == ">" and angles > 0:
            angles -= 1
        elif text == separator and depth == 0 and angles == 0:
            parts.append([])
            continue
        parts[-1].append(token)
    return parts


def group_end(tokens: list[Token], start: int) -> int:
    """Index of the bracket closing tokens[start], or len(tokens) when it never closes."""
    closer = _CLOSERS[tokens[start].text]
    depth = 0
    for i in range(start, len(tokens)):
        if tokens[i].text == tokens[start].text:
            depth += 1
        elif tokens[i].text == closer:
            depth -= 1
            if depth == 0:
                return i
    return len(tokens)
