"""Readers for the reflected declarations a macro introduces whole: UENUM and dynamic delegates."""
import re
from dataclasses import replace

from cursor import Cursor, split_top_level
from declarations import RESERVED_DELEGATE_PARAMS, member_type, read_param
from diagnostics import HeaderError
from enum_values import read_enumerators
from model import DelegateDecl, EnumDecl, MacroSite, Specifier
from scanner import Token
from specifiers import read_specifiers

_ARITIES = ("One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine")
DELEGATE_MACRO = re.compile(r"^DECLARE_DYNAMIC_(MULTICAST_)?DELEGATE(_RetVal)?(?:_(\w+?)Params?)?$")


def read_uenum(cur: Cursor, macro: Token) -> EnumDecl:
    inner, _ = cur.macro_arguments(macro)
    specifiers, metadata = read_specifiers(cur.header, inner, "UENUM", None)
    if cur.accept("namespace"):
        return _read_namespaced_enum(cur, macro, specifiers, metadata)
    return _read_enum(cur, macro, specifiers, metadata)


def _read_namespaced_enum(cur: Cursor, macro: Token, specifiers: list[Specifier],
                          metadata: list[tuple[str, str]]) -> EnumDecl:
    """`namespace ETextCommit { enum Type : int { ... }; }`: the namespace names the reflected enum."""
    namespace = cur.peek()
    if namespace is None or namespace.kind != "ident" or cur.peek_text(1) != "{":
        raise HeaderError(macro.line, "UENUM namespace must be followed by its name and '{'")
    cur.pos += 2
    if cur.peek_text() != "enum" or cur.peek_text(1) in ("class", "struct"):
        raise HeaderError(namespace.line, f"UENUM namespace '{namespace.text}' must hold one plain enum, "
                                          f"e.g. 'enum Type : uint8 {{ ... }};'")
    enum = _read_enum(cur, macro, specifiers, metadata, namespace.text)
    if not cur.accept("}"):
        raise HeaderError(namespace.line, f"UENUM namespace '{namespace.text}' must hold nothing but its enum")
    return replace(enum, name=namespace.text, line=namespace.line, inner_name=enum.name)


def _read_enum(cur: Cursor, macro: Token, specifiers: list[Specifier], metadata: list[tuple[str, str]],
               namespace: str | None = None) -> EnumDecl:
    if not cur.accept("enum"):
        raise HeaderError(macro.line, "UENUM must be followed by an enum definition")
    is_enum_class = cur.accept("class") or cur.accept("struct")
    name = cur.peek()
    if name is None or name.kind != "ident":
        raise HeaderError(macro.line, "UENUM must be followed by an enum definition")
    cur.next()
    if cur.peek_text() == "{":
        raise HeaderError(name.line, f"UENUM '{namespace or name.text}' needs an explicit underlying type, "
                                     f"e.g. '{'enum class' if is_enum_class else 'enum'} {name.text} : uint8'")
    if not cur.accept(":"):
        raise HeaderError(name.line, f"expected ':' and an underlying type after UENUM '{name.text}'")
    underlying: list[Token] = []
    while not cur.at_end() and cur.peek_text() not in ("{", ";"):
        underlying.append(cur.next())
    if not underlying or cur.peek_text() != "{":
        raise HeaderError(name.line, f"UENUM '{name.text}' must be defined here, with its enumerators")
    opening = cur.next()
    body_start = cur.pos
    closing = cur.skip_braces(opening)
    body = cur.tokens[body_start:cur.pos - 1]
    if not cur.accept(";"):
        raise HeaderError(closing.line, f"expected ';' after the definition of '{name.text}'")
    enumerators = read_enumerators(cur.header, body, namespace or name.text)
    return EnumDecl(name.text, name.line, cur.header.slice(underlying[0], underlying[-1]), is_enum_class,
                    enumerators, specifiers, metadata)


def read_delegate(cur: Cursor, macro: Token) -> DelegateDecl:
    match = DELEGATE_MACRO.match(macro.text)
    arity_word = match.group(3) if match else None
    if not match or (match.group(1) and match.group(2)) or (arity_word is not None and arity_word not in _ARITIES):
        raise HeaderError(macro.line, f"unknown delegate macro '{macro.text}'")
    is_multicast, has_return = bool(match.group(1)), bool(match.group(2))
    arity = _ARITIES.index(arity_word) + 1 if arity_word else 0
    inner, closing = cur.macro_arguments(macro)
    # The preprocessor splits on every top-level comma, so the tool does too.
    args = split_top_level(inner) if inner else []
    expected = 1 + 2 * arity + has_return
    if len(args) != expected or any(not a for a in args):
        raise HeaderError(macro.line, f"{macro.text} expects {expected} arguments, found {len(args)}")
    return_type = return_member = None
    if has_return:
        return_type = cur.header.slice(args[0][0], args[0][-1])
        return_member, _, returns_reference = member_type(cur.header, args[0], "a delegate result", macro.line)
        if returns_reference:
            raise HeaderError(macro.line, "a dynamic delegate cannot return a reference")
        args = args[1:]
    name = args[0]
    if len(name) != 1 or name[0].kind != "ident" or not name[0].text.startswith("F"):
        raise HeaderError(macro.line, "the name of a dynamic delegate must be one identifier starting with 'F'")
    owner = f"delegate '{name[0].text}'"
    params = []
    for type_tokens, param_name in zip(args[1::2], args[2::2]):
        if len(param_name) != 1:
            raise HeaderError(param_name[0].line, f"every parameter of {owner} needs a type and a name")
        params.append(read_param(cur.header, type_tokens + param_name, owner, RESERVED_DELEGATE_PARAMS, macro.line))
    cur.accept(";")
    return DelegateDecl(name[0].text, MacroSite(macro.line, closing.line), is_multicast, return_type,
                        return_member, params)
