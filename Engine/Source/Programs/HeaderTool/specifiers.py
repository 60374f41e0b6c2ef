"""Reads the argument list of UCLASS/UPROPERTY/UFUNCTION/... into specifiers and metadata."""
from cursor import split_top_level
from diagnostics import HeaderError
from model import Specifier
from scanner import ScannedHeader, Token

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'"}


def unquote(literal: str) -> str:
    """The value of a C++ string literal (prefix and simple escapes handled)."""
    body = literal[literal.index('"') + 1:literal.rindex('"')]
    if literal[:literal.index('"')].endswith("R"):
        return body[body.index("(") + 1:body.rindex(")")]
    out, i = [], 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body):
            out.append(_ESCAPES.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def value_text(header: ScannedHeader, tokens: list[Token]) -> str:
    if tokens and all(t.kind == "string" for t in tokens):
        return "".join(unquote(t.text) for t in tokens)
    if len(tokens) >= 2 and tokens[0].text == "(" and tokens[-1].text == ")":
        items = split_top_level(tokens[1:-1])
        return ", ".join(value_text(header, item) for item in items if item)
    return header.slice(tokens[0], tokens[-1]) if tokens else ""


def _read_item(header: ScannedHeader, item: list[Token], macro: str) -> tuple[Token, list[Token] | None]:
    name = item[0]
    if name.kind not in ("ident", "string"):
        raise HeaderError(name.line, f"expected a specifier name in {macro}(...), found '{name.text}'")
    if len(item) == 1:
        return name, None
    if item[1].text != "=" or len(item) == 2:
        raise HeaderError(name.line, f"expected '=' and a value after '{name.text}' in {macro}(...)")
    return name, item[2:]


def read_metadata_list(header: ScannedHeader, tokens: list[Token], macro: str) -> list[tuple[str, str]]:
    """meta=(...) entries: free-form names, never checked."""
    pairs = []
    for item in split_top_level(tokens):
        if not item:
            continue
        name, value = _read_item(header, item, macro)
        key = unquote(name.text) if name.kind == "string" else name.text
        pairs.append((key, value_text(header, value) if value else ""))
    return pairs


def read_specifiers(header: ScannedHeader, tokens: list[Token], macro: str,
                    known: frozenset[str] | None) -> tuple[list[Specifier], list[tuple[str, str]]]:
    """Returns the specifiers in order and the metadata pairs they produce.

    `known` holds lower-case names; None accepts any name (USTRUCT, UENUM, UMETA).
    """
    specifiers: list[Specifier] = []
    metadata: list[tuple[str, str]] = []
    for item in split_top_level(tokens):
        if not item:
            continue
        name, value = _read_item(header, item, macro)
        if name.text.lower() == "meta":
            if not value or value[0].text != "(" or value[-1].text != ")":
                raise HeaderError(name.line, f"expected meta=(...) in {macro}(...)")
            metadata.extend(read_metadata_list(header, value[1:-1], macro))
            continue
        if known is not None and name.text.lower() not in known:
            raise HeaderError(name.line, f"unknown {macro} specifier '{name.text}'")
        text = value_text(header, value) if value is not None else None
        specifiers.append(Specifier(name.text, text, name.line))
        metadata.append((name.text, text or ""))
    return specifiers, metadata
