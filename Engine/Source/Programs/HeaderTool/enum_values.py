"""Reads a UENUM body: enumerator names, UMETA and values (integers, earlier
enumerators and the integer operators flag enums are written with)."""
import operator
import re

from cursor import group_end, split_top_level
from diagnostics import HeaderError
from model import Enumerator
from scanner import ScannedHeader, Token
from specifiers import read_specifiers

_INT64_MIN, _INT64_MAX = -(1 << 63), (1 << 63) - 1
_OCTAL = re.compile(r"^0[0-7]+$")
_INTEGER_SUFFIX = re.compile(r"[uUlLzZ]+$")
# Binary operators from loosest to tightest binding.
_LEVELS = (("|",), ("^",), ("&",), ("<<", ">>"), ("+", "-"), ("*",))
_BINARY = {"|": operator.or_, "^": operator.xor, "&": operator.and_, "<<": operator.lshift,
           ">>": operator.rshift, "+": operator.add, "-": operator.sub, "*": operator.mul}
_UNARY = {"-": operator.neg, "+": operator.pos, "~": operator.invert}


class _Evaluator:
    def __init__(self, tokens: list[Token], known: dict[str, int], enum_name: str, what: str, line: int):
        self.tokens, self.known, self.enum_name = tokens, known, enum_name
        self.what, self.line = what, line
        self.pos = 0

    def fail(self) -> HeaderError:
        return HeaderError(self.line, f"cannot read the value of {self.what}")

    def peek_operator(self) -> str:
        if self.pos >= len(self.tokens):
            return ""
        token = self.tokens[self.pos]
        following = self.tokens[self.pos + 1] if self.pos + 1 < len(self.tokens) else None
        if token.text in "<>" and following and following.text == token.text and following.start == token.end:
            return token.text * 2
        return token.text

    def checked(self, value: int) -> int:
        if not _INT64_MIN <= value <= _INT64_MAX:
            raise HeaderError(self.line, f"the value of {self.what} does not fit in 64 bits")
        return value

    def evaluate(self) -> int:
        if not self.tokens:
            raise self.fail()
        value = self.binary(0)
        if self.pos != len(self.tokens):
            raise self.fail()
        return value

    def binary(self, level: int) -> int:
        if level == len(_LEVELS):
            return self.unary()
        value = self.binary(level + 1)
        while (op := self.peek_operator()) in _LEVELS[level]:
            self.pos += len(op)
            right = self.binary(level + 1)
            if op in ("<<", ">>") and not 0 <= right < 64:
                raise HeaderError(self.line, f"shift out of range in the value of {self.what}")
            value = self.checked(_BINARY[op](value, right))
        return value

    def unary(self) -> int:
        op = self.peek_operator()
        if op in _UNARY:
            self.pos += 1
            return self.checked(_UNARY[op](self.unary()))
        return self.primary()

    def primary(self) -> int:
        if self.pos >= len(self.tokens):
            raise self.fail()
        token = self.tokens[self.pos]
        self.pos += 1
        if token.text == "(":
            value = self.binary(0)
            if self.peek_operator() != ")":
                raise self.fail()
            self.pos += 1
            return value
        if token.kind == "number":
            return self.checked(self.integer(token.text))
        if token.kind == "ident":
            name = token.text
            if name == self.enum_name and self.peek_operator() == "::" and self.pos + 1 < len(self.tokens):
                name = self.tokens[self.pos + 1].text
                self.pos += 2
            if name in self.known:
                return self.known[name]
        raise self.fail()

    def integer(self, text: str) -> int:
        digits = _INTEGER_SUFFIX.sub("", text.replace("'", ""))
        try:
            return int(digits, 8) if _OCTAL.match(digits) else int(digits, 0)
        except ValueError:
            raise self.fail() from None


def read_enumerators(header: ScannedHeader, body: list[Token], enum_name: str) -> list[Enumerator]:
    enumerators: list[Enumerator] = []
    known: dict[str, int] = {}
    next_value = 0
    for item in split_top_level(body):
        if not item:
            continue
        name = item[0]
        if name.kind != "ident":
            raise HeaderError(name.line, f"expected an enumerator name in '{enum_name}', found '{name.text}'")
        rest = item[1:]
        metadata: list[tuple[str, str]] = []
        umeta = next((i for i, t in enumerate(rest) if t.text == "UMETA"), None)
        if umeta is not None:
            # UMETA expands to nothing, so it may stand before or after the value.
            open_paren = umeta + 1
            close = group_end(rest, open_paren) if open_paren < len(rest) and rest[open_paren].text == "(" else len(rest)
            if close == len(rest):
                raise HeaderError(rest[umeta].line, f"expected UMETA(...) after enumerator '{name.text}'")
            _, metadata = read_specifiers(header, rest[open_paren + 1:close], "UMETA", None)
            rest = rest[:umeta] + rest[close + 1:]
        what = f"'{enum_name}::{name.text}'"
        if rest:
            if rest[0].text != "=":
                raise HeaderError(rest[0].line, f"unexpected '{rest[0].text}' after enumerator {what}")
            value = _Evaluator(rest[1:], known, enum_name, what, name.line).evaluate()
        else:
            value = next_value
            if value > _INT64_MAX:
                raise HeaderError(name.line, f"the value of {what} does not fit in 64 bits")
        known[name.text] = value
        next_value = value + 1
        enumerators.append(Enumerator(name.text, value, metadata))
    return enumerators
