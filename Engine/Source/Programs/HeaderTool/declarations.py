"""Reads the C++ declaration that follows a UPROPERTY or UFUNCTION, and parameter lists."""
import re

from cursor import group_end, split_top_level
from diagnostics import HeaderError
from model import Function, Param, Property, Specifier
from scanner import ScannedHeader, Token
from specifier_rules import PARAM_SPECIFIERS
from specifiers import read_specifiers

API_MACRO = re.compile(r"^[A-Z][A-Z0-9_]*_API$")
_FUNCTION_PREFIXES = {"static", "virtual", "inline", "FORCEINLINE", "FORCENOINLINE", "explicit", "constexpr"}
_FUNCTION_TRAILERS = {"const", "override", "final", "noexcept"}
# Locals and members of the generated wrappers a parameter name must not hide.
RESERVED_FUNCTION_PARAMS = {"Parms", "Function", "O", "ReturnValue"}
RESERVED_DELEGATE_PARAMS = {"Parms", "D", "ReturnValue"}
_DECLARATOR_ENDS = {"=", "{", ":", "[", ",", "("}


def member_type(header: ScannedHeader, tokens: list[Token], what: str, line: int) -> tuple[str, bool, bool]:
    """Returns (Parms member type, is_const, is_reference) for a declared type."""
    if any(t.text == "&&" for t in tokens):
        raise HeaderError(line, f"{what} cannot be an rvalue reference")
    toks = list(tokens)
    is_reference = bool(toks) and toks[-1].text == "&"
    if is_reference:
        toks.pop()
    is_const = bool(toks) and "const" in (toks[0].text, toks[-1].text)
    if toks and toks[-1].text == "const":
        toks.pop()
    # 'const T*' points to const data: that const belongs to the member type.
    if toks and toks[0].text == "const" and toks[-1].text != "*":
        toks.pop(0)
    if not toks:
        raise HeaderError(line, f"cannot read the type of {what}")
    return header.slice(toks[0], toks[-1]), is_const, is_reference


def read_param(header: ScannedHeader, tokens: list[Token], owner: str, reserved: set[str], line: int) -> Param:
    specifiers: list[Specifier] = []
    metadata: list[tuple[str, str]] = []
    if tokens and tokens[0].text == "UPARAM":
        if len(tokens) < 2 or tokens[1].text != "(":
            raise HeaderError(tokens[0].line, "expected '(' after UPARAM")
        close = group_end(tokens, 1)
        if close == len(tokens):
            raise HeaderError(tokens[0].line, "unbalanced parentheses in UPARAM(...)")
        specifiers, metadata = read_specifiers(header, tokens[2:close], "UPARAM", PARAM_SPECIFIERS)
        tokens = tokens[close + 1:]
    equals = next((i for i, t in enumerate(tokens) if t.text == "="), len(tokens))
    declarator, default = tokens[:equals], tokens[equals + 1:]
    if len(declarator) < 2 or declarator[-1].kind != "ident":
        raise HeaderError(tokens[0].line if tokens else line, f"every parameter of {owner} needs a type and a name")
    if any(t.text == "[" for t in declarator):
        raise HeaderError(declarator[0].line, f"parameter of {owner} cannot be a C-style array: use TArray")
    name = declarator[-1]
    if name.text in reserved:
        raise HeaderError(name.line, f"parameter name '{name.text}' of {owner} is reserved for generated code")
    type_tokens = declarator[:-1]
    member, is_const, is_reference = member_type(header, type_tokens, f"parameter '{name.text}'", name.line)
    default_text = header.slice(default[0], default[-1]) if default else None
    return Param(name.text, name.line, header.slice(type_tokens[0], type_tokens[-1]), member, is_const, is_reference,
                 default_text, specifiers, metadata)


def read_params(header: ScannedHeader, tokens: list[Token], owner: str, reserved: set[str], line: int) -> list[Param]:
    if not tokens or (len(tokens) == 1 and tokens[0].text == "void"):
        return []
    return [read_param(header, part, owner, reserved, line) for part in split_top_level(tokens, track_angles=True)]


def _not_a_declaration(macro: str, line: int, what: str) -> HeaderError:
    return HeaderError(line, f"{macro} must be followed by a {what} declaration")


def read_property(header: ScannedHeader, tokens: list[Token], line: int,
                  specifiers: list[Specifier], metadata: list[tuple[str, str]]) -> Property:
    """`tokens` is the declaration up to (not including) its ';'."""
    toks = [t for t in tokens if t.text != "mutable"]
    if not toks or toks[0].kind != "ident" or toks[0].text.startswith(("UPROPERTY", "UFUNCTION", "GENERATED_")):
        raise _not_a_declaration("UPROPERTY", line, "member variable")
    angles = 0
    end = len(toks)
    for i, token in enumerate(toks):
        if token.text == "<":
            angles += 1
        elif token.text == ">":
            angles -= 1
        elif angles == 0 and token.text in _DECLARATOR_ENDS:
            end = i
            break
    if end < len(toks) and toks[end].text == "(" or end < 2 or toks[end - 1].kind != "ident":
        raise _not_a_declaration("UPROPERTY", line, "member variable")
    name = toks[end - 1].text
    stop = toks[end].text if end < len(toks) else ""
    if toks[0].text == "static":
        raise HeaderError(toks[0].line, f"UPROPERTY '{name}' cannot be static")
    if stop == ":":
        raise HeaderError(toks[end].line, f"UPROPERTY '{name}' cannot be a bitfield: declare it as 'bool {name}'")
    if stop == "[":
        raise HeaderError(toks[end].line, f"UPROPERTY '{name}' cannot be a C-style array: use TArray")
    if stop == ",":
        raise HeaderError(toks[end].line, f"UPROPERTY declares more than one variable: declare '{name}' on its own")
    if toks[end - 2].text in ("&", "&&"):
        raise HeaderError(toks[end - 1].line, f"UPROPERTY '{name}' cannot be a reference: reflection needs an object "
                                              f"to hold the value, so store the value or a pointer")
    return Property(name, header.slice(toks[0], toks[end - 2]), line, specifiers, metadata)


def read_function(header: ScannedHeader, tokens: list[Token], line: int, has_body: bool, access: str,
                  specifiers: list[Specifier], metadata: list[tuple[str, str]]) -> Function:
    """`tokens` is the declaration up to its ';' or body (both excluded)."""
    if any(t.text == "template" for t in tokens):
        raise HeaderError(line, "a UFUNCTION cannot be a template")
    i = 0
    is_static = False
    while i < len(tokens):
        text = tokens[i].text
        if text == "[" and i + 1 < len(tokens) and tokens[i + 1].text == "[":
            i = group_end(tokens, i) + 1
        elif text in _FUNCTION_PREFIXES or API_MACRO.match(text):
            is_static = is_static or text == "static"
            i += 1
        else:
            break
    angles = 0
    open_paren = None
    for j in range(i, len(tokens)):
        text = tokens[j].text
        if text in (";", "{", "}", "="):
            break
        if text == "<":
            angles += 1
        elif text == ">":
            angles -= 1
        elif text == "(" and angles == 0:
            open_paren = j
            break
    if open_paren is None or open_paren - i < 2 or tokens[open_paren - 1].kind != "ident":
        raise _not_a_declaration("UFUNCTION", line, "function")
    name = tokens[open_paren - 1].text
    close = group_end(tokens, open_paren)
    if close == len(tokens):
        raise HeaderError(line, f"unbalanced parentheses in the declaration of UFUNCTION '{name}'")
    owner = f"UFUNCTION '{name}'"
    params = read_params(header, tokens[open_paren + 1:close], owner, RESERVED_FUNCTION_PARAMS, line)
    return_tokens = tokens[i:open_paren - 1]
    fn = Function(name, line, None, None, params, specifiers,
                  metadata + [(f"CPP_Default_{p.name}", p.default) for p in params if p.default is not None],
                  access, is_static=is_static, has_body=has_body)
    if not (len(return_tokens) == 1 and return_tokens[0].text == "void"):
        fn.return_type = header.slice(return_tokens[0], return_tokens[-1])
        fn.return_member_type, _, returns_reference = member_type(header, return_tokens, f"the result of {owner}", line)
        if returns_reference and fn.is_event:
            raise HeaderError(line, f"event '{name}' cannot return a reference")
    _read_trailers(tokens[close + 1:], fn, owner)
    return fn


def _read_trailers(tokens: list[Token], fn: Function, owner: str) -> None:
    k = 0
    while k < len(tokens):
        text = tokens[k].text
        if text == "=" and k + 1 < len(tokens) and tokens[k + 1].text == "0":
            fn.is_pure_virtual = True
            k += 2
        elif text == "PURE_VIRTUAL" and k + 1 < len(tokens) and tokens[k + 1].text == "(":
            # The engine macro expands to a body.
            fn.has_body = True
            k = group_end(tokens, k + 1) + 1
        elif text in _FUNCTION_TRAILERS:
            fn.is_const = fn.is_const or text == "const"
            k += 1
        else:
            raise HeaderError(tokens[k].line, f"unexpected '{text}' after the parameter list of {owner}")
