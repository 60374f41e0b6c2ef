"""Walks a header's tokens, tracking scopes and access, and builds its HeaderModel."""
from dataclasses import dataclass

from cursor import Cursor, group_end, split_top_level
from declarations import API_MACRO, read_function, read_property
from diagnostics import HeaderError
from enum_and_delegate_readers import read_delegate, read_uenum
from model import ClassDecl, HeaderModel, MacroSite
from scanner import Token, scan
from specifier_rules import CLASS_SPECIFIERS, FUNCTION_SPECIFIERS, PROPERTY_SPECIFIERS
from specifiers import read_specifiers

_TYPE_MACROS = {"UCLASS": "class", "USTRUCT": "struct", "UINTERFACE": "interface"}
_BODY_MACROS = {"GENERATED_BODY", "GENERATED_UCLASS_BODY", "GENERATED_USTRUCT_BODY"}
_ACCESS = {"public", "protected", "private"}
_BASE_KEYWORDS = _ACCESS | {"virtual"}
_MACRO_OF_KIND = {"class": "UCLASS", "struct": "USTRUCT", "interface": "UINTERFACE",
                  "native_interface": "interface class"}
# Names the generated body declares in each kind of type; a member of the same name would clash with them.
_GENERATED_MEMBERS = {"class": {"Super", "ThisClass", "StaticClass", "StaticPackage"},
                      "interface": {"Super", "ThisClass", "StaticClass", "StaticPackage"},
                      "struct": {"Super", "StaticStruct"},
                      "native_interface": {"UClassType"}}
# Tokens that can stand right before the name of a member function being declared (its return type's end).
_DECLARATOR_LEADS = {"*", "&", ">"}


@dataclass
class _Scope:
    kind: str                       # 'namespace', 'class' or 'block'
    line: int
    decl: ClassDecl | None = None   # set for reflected classes only
    access: str = "public"


@dataclass
class _ClassHead:
    name: Token
    prefixes: list[Token]           # API macros and the like, before the name
    bases: list[str]
    brace: int                      # index of the opening '{'


def _is_interface_name(name: str) -> bool:
    return len(name) > 1 and name[0] == "I" and name[1].isupper() and "<" not in name


class HeaderParser:
    def __init__(self, path: str, source: str):
        self.cur = Cursor(scan(source))
        self.header = self.cur.header
        self.model = HeaderModel(path)
        self.scopes: list[_Scope] = []
        self.pending_interface: ClassDecl | None = None

    def parse(self) -> HeaderModel:
        while not self.cur.at_end():
            self.step()
        unterminated = next((s for s in self.scopes if s.decl), None)
        if unterminated:
            raise HeaderError(unterminated.decl.line, f"class '{unterminated.decl.name}' is not terminated: missing '}};'")
        if self.scopes:
            raise HeaderError(self.scopes[-1].line, "unbalanced '{'")
        self.check_interface_resolved()
        return self.model

    # -- scopes

    def top(self) -> _Scope | None:
        return self.scopes[-1] if self.scopes else None

    def reflected_scope(self) -> _Scope | None:
        top = self.top()
        return top if top and top.kind == "class" and top.decl else None

    def in_class(self) -> bool:
        return any(s.kind == "class" for s in self.scopes)

    def check_interface_resolved(self) -> None:
        if self.pending_interface:
            u = self.pending_interface
            raise HeaderError(u.line, f"UINTERFACE '{u.name}' must be followed by class 'I{u.name[1:]}'")

    # -- the walk

    def step(self) -> None:
        token = self.cur.peek()
        text = token.text
        if text in _TYPE_MACROS:
            self.cur.next()
            self.reflected_type(token)
        elif text == "UENUM":
            self.cur.next()
            if self.in_class():
                raise HeaderError(token.line, "UENUM must be declared at file scope")
            self.model.enums.append(read_uenum(self.cur, token))
        elif text == "UPROPERTY":
            self.cur.next()
            self.uproperty(token)
        elif text == "UFUNCTION":
            self.cur.next()
            self.ufunction(token)
        elif text in _BODY_MACROS:
            self.cur.next()
            self.generated_body(token)
        elif text.startswith("DECLARE_DYNAMIC_"):
            self.cur.next()
            self.dynamic_delegate(token)
        elif text in _ACCESS and self.cur.peek_text(1) == ":" and self.top() and self.top().kind == "class":
            self.top().access = text
            self.cur.pos += 2
        elif text in ("class", "struct"):
            self.cur.next()
            self.plain_class(token)
        elif text == "enum":
            # 'enum class X' must not read as a class definition.
            self.cur.next()
            self.cur.accept("class") or self.cur.accept("struct")
        elif text == "namespace":
            self.namespace(self.cur.next())
        elif text == "{":
            self.scopes.append(_Scope("block", self.cur.next().line))
        elif text == "}":
            self.close_scope(self.cur.next())
        else:
            self.cur.next()
            if text == "GetTypeHash" and self.cur.peek_text() == "(" and self.follows_text("uint32"):
                self.type_hash_declared()
            scope = self.reflected_scope()
            if scope and token.kind == "ident" and self.cur.peek_text() == "(":
                self.member_declared(scope.decl, token)

    def namespace(self, keyword: Token) -> None:
        while not self.cur.at_end() and self.cur.peek_text() not in ("{", ";"):
            self.cur.next()
        if self.cur.accept("{"):
            self.scopes.append(_Scope("namespace", keyword.line))

    def close_scope(self, brace: Token) -> None:
        if not self.scopes:
            raise HeaderError(brace.line, "unbalanced '}'")
        scope = self.scopes.pop()
        if scope.decl:
            if not self.cur.accept(";"):
                raise HeaderError(brace.line, f"expected ';' after the definition of '{scope.decl.name}'")
            self.finish_class(scope.decl, brace)

    def finish_class(self, decl: ClassDecl, brace: Token) -> None:
        if decl.body is None:
            skipped = next((t for t in self.header.skipped if t.text in _BODY_MACROS
                            and decl.line <= t.line <= brace.line), None)
            if skipped:
                raise HeaderError(skipped.line, f"{skipped.text}() of '{decl.name}' is in a block the build "
                                                f"compiles out (#if 0 or editor-only)")
            raise HeaderError(decl.line, f"{_MACRO_OF_KIND[decl.kind]} '{decl.name}' has no GENERATED_BODY()")
        seen = set()
        for fn in decl.functions:
            if fn.name in seen:
                raise HeaderError(fn.line, f"UFUNCTION '{fn.name}' is declared twice in '{decl.name}'")
            seen.add(fn.name)

    def follows_text(self, text: str) -> bool:
        """Whether the token before the one just read is `text`."""
        return self.cur.pos >= 2 and self.cur.tokens[self.cur.pos - 2].text == text

    def type_hash_declared(self) -> None:
        """Records the types a 'uint32 GetTypeHash(...)' declaration hashes, for the TSet check."""
        tokens, open_paren = self.cur.tokens, self.cur.pos
        params = tokens[open_paren + 1:group_end(tokens, open_paren)]
        self.model.hashed_types.update(t.text for t in params if t.kind == "ident")

    @staticmethod
    def check_member_name(decl: ClassDecl, name: str, line: int) -> None:
        if name in _GENERATED_MEMBERS[decl.kind]:
            raise HeaderError(line, f"member '{name}' of '{decl.name}' clashes with the '{name}' that "
                                    f"GENERATED_BODY() declares: give it another name")

    def member_declared(self, decl: ClassDecl, name: Token) -> None:
        decl.declared_members.add(name.text)
        tokens, open_paren = self.cur.tokens, self.cur.pos
        before = tokens[open_paren - 2] if open_paren >= 2 else None
        if before and ((before.kind == "ident" and before.text != "return") or before.text in _DECLARATOR_LEADS):
            self.check_member_name(decl, name.text, name.line)
        is_destructor = open_paren >= 2 and tokens[open_paren - 2].text == "~"
        if name.text == decl.name and not is_destructor:
            params = tokens[open_paren + 1:group_end(tokens, open_paren)]
            if any(t.text == "FObjectInitializer" for t in params):
                decl.has_initializer_constructor = True

    # -- class heads

    def read_class_head(self) -> _ClassHead | None:
        """Reads '[API] Name [final] [: bases] {' at the cursor without moving it; None if it is
        not a definition (a forward declaration, an elaborated type, a template parameter...)."""
        tokens, i = self.cur.tokens, self.cur.pos
        idents = []
        while i < len(tokens) and tokens[i].kind == "ident":
            idents.append(tokens[i])
            i += 1
        if idents and idents[-1].text == "final":
            idents.pop()
        if not idents or i >= len(tokens) or tokens[i].text not in (":", "{"):
            return None
        bases: list[str] = []
        if tokens[i].text == ":":
            start = i + 1
            while i < len(tokens) and tokens[i].text not in ("{", ";"):
                i += 1
            if i >= len(tokens) or tokens[i].text == ";":
                return None
            for base in split_top_level(tokens[start:i], track_angles=True):
                base = [t for t in base if t.text not in _BASE_KEYWORDS]
                if base:
                    bases.append(self.header.slice(base[0], base[-1]))
        return _ClassHead(idents[-1], idents[:-1], bases, i)

    def plain_class(self, keyword: Token) -> None:
        head = self.read_class_head()
        if head is None:
            return
        self.cur.pos = head.brace + 1
        scope = _Scope("class", keyword.line, access="private" if keyword.text == "class" else "public")
        pending = self.pending_interface
        if pending and head.name.text == "I" + pending.name[1:]:
            scope.decl = ClassDecl("native_interface", head.name.text, head.name.line)
            pending.native_interface = scope.decl
            self.pending_interface = None
        self.scopes.append(scope)

    def reflected_type(self, macro: Token) -> None:
        kind = _TYPE_MACROS[macro.text]
        if self.in_class():
            raise HeaderError(macro.line, f"{macro.text} must be declared at file scope")
        if any(s.kind == "namespace" for s in self.scopes):
            raise HeaderError(macro.line, f"{macro.text} must be declared at file scope, not inside a namespace: "
                                          f"the generated code names the type without one")
        inner, _ = self.cur.macro_arguments(macro)
        known = None if kind == "struct" else CLASS_SPECIFIERS
        specifiers, metadata = read_specifiers(self.header, inner, macro.text, known)
        keyword = self.cur.peek()
        expected = "struct" if kind == "struct" else "class"
        head = None
        if keyword is not None and keyword.text in ("class", "struct"):
            self.cur.next()
            head = self.read_class_head()
        if head is None or any(not API_MACRO.match(p.text) for p in head.prefixes):
            raise HeaderError(macro.line, f"{macro.text} must be followed by a {expected} definition")
        name = head.name.text
        if kind != "struct" and not head.bases:
            raise HeaderError(head.name.line, f"{macro.text} '{name}' must derive from a UObject class")
        decl = ClassDecl(kind, name, head.name.line, specifiers, metadata,
                         super_name=head.bases[0] if head.bases else None,
                         interfaces=[b for b in head.bases[1:] if _is_interface_name(b)])
        if kind == "struct":
            self.model.structs.append(decl)
        else:
            self.model.classes.append(decl)
        if kind == "interface":
            self.check_interface_resolved()
            self.pending_interface = decl
        self.cur.pos = head.brace + 1
        self.scopes.append(_Scope("class", macro.line, decl, "private" if keyword.text == "class" else "public"))

    # -- members

    def dynamic_delegate(self, macro: Token) -> None:
        scope = self.reflected_scope()
        if self.in_class() and (scope is None or scope.decl.kind != "class"):
            raise HeaderError(macro.line, "declare dynamic delegates at file scope or in a UCLASS")
        delegate = read_delegate(self.cur, macro)
        if scope:
            delegate.owner, delegate.access = scope.decl.name, scope.access
        self.model.delegates.append(delegate)

    def member_scope(self, macro: Token) -> _Scope:
        scope = self.reflected_scope()
        if scope is None:
            raise HeaderError(macro.line, f"{macro.text} must be inside a UCLASS, USTRUCT or UINTERFACE")
        return scope

    def generated_body(self, macro: Token) -> None:
        scope = self.member_scope(macro)
        decl = scope.decl
        if decl.body is not None:
            raise HeaderError(macro.line, f"GENERATED_BODY() appears twice in '{decl.name}'")
        _, closing = self.cur.macro_arguments(macro)
        decl.body = MacroSite(macro.line, closing.line)
        decl.body_macro = macro.text
        if decl.kind != "struct":
            scope.access = "public"     # the generated body ends in 'public:'

    def declaration_tokens(self, macro: Token, what: str, allow_body: bool) -> tuple[list[Token], bool]:
        """Tokens up to the ';' (consumed) or, when allowed, an inline body (skipped)."""
        tokens: list[Token] = []
        depth = 0
        while not self.cur.at_end():
            token = self.cur.peek()
            if depth == 0 and token.text == ";":
                self.cur.next()
                return tokens, False
            if depth == 0 and token.text == "{" and allow_body:
                self.cur.skip_braces(self.cur.next())
                return tokens, True
            if token.text in ("(", "[", "{"):
                depth += 1
            elif token.text in (")", "]", "}"):
                if depth == 0:
                    break
                depth -= 1
            tokens.append(self.cur.next())
        raise HeaderError(macro.line, f"{macro.text} must be followed by a {what} declaration")

    def uproperty(self, macro: Token) -> None:
        decl = self.member_scope(macro).decl
        if decl.kind in ("interface", "native_interface"):
            raise HeaderError(macro.line, f"interface '{decl.name}' cannot have UPROPERTYs")
        inner, _ = self.cur.macro_arguments(macro)
        specifiers, metadata = read_specifiers(self.header, inner, "UPROPERTY", PROPERTY_SPECIFIERS)
        tokens, _ = self.declaration_tokens(macro, "member variable", allow_body=False)
        prop = read_property(self.header, tokens, macro.line, specifiers, metadata)
        self.check_member_name(decl, prop.name, prop.line)
        decl.properties.append(prop)

    def ufunction(self, macro: Token) -> None:
        scope = self.member_scope(macro)
        decl = scope.decl
        if decl.kind == "struct":
            raise HeaderError(macro.line, f"USTRUCT '{decl.name}' cannot have UFUNCTIONs")
        if decl.kind == "interface":
            raise HeaderError(macro.line, f"declare the functions of '{decl.name}' in 'I{decl.name[1:]}'")
        inner, _ = self.cur.macro_arguments(macro)
        specifiers, metadata = read_specifiers(self.header, inner, "UFUNCTION", FUNCTION_SPECIFIERS)
        tokens, has_body = self.declaration_tokens(macro, "function", allow_body=True)
        fn = read_function(self.header, tokens, macro.line, has_body, scope.access, specifiers, metadata)
        self.check_member_name(decl, fn.name, fn.line)
        if fn.is_native_event and fn.is_implementable_event:
            raise HeaderError(macro.line, f"'{fn.name}' cannot be both a native and an implementable event")
        if fn.is_event and fn.is_static:
            raise HeaderError(macro.line, f"event '{fn.name}' cannot be static")
        if fn.is_event and (fn.has_body or fn.is_pure_virtual):
            raise HeaderError(macro.line, f"event '{fn.name}' must not have a body: it is generated")
        decl.functions.append(fn)


def parse_header(path: str, source: str) -> HeaderModel:
    return HeaderParser(path, source).parse()
