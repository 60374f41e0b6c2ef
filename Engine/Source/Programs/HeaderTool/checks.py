"""The check pass: rules that need more than one declaration, run over the parsed models of a module
and of the modules it builds on."""
import re
from collections.abc import Iterator
from dataclasses import dataclass

from diagnostics import HeaderError
from model import ClassDecl, HeaderModel

_IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_ACCESSOR_KINDS = ("Setter", "Getter")
_SET_ELEMENT = re.compile(r"\bTSet\s*<\s*(?:const\s+)?([A-Za-z_]\w*)\s*>")


@dataclass
class ReflectedTypes:
    """What the module and the modules it builds on declare, as far as the checks need it."""
    classes: dict[str, ClassDecl]   # every UCLASS and UINTERFACE by name
    structs: set[str]               # every USTRUCT's name
    hashed_types: set[str]          # names a 'uint32 GetTypeHash(...)' declaration takes


def index_types(models: list[HeaderModel]) -> ReflectedTypes:
    return ReflectedTypes({decl.name: decl for model in models for decl in model.classes},
                          {decl.name for model in models for decl in model.structs},
                          {name for model in models for name in model.hashed_types})


def _lineage(decl: ClassDecl, classes: dict[str, ClassDecl]) -> Iterator[ClassDecl]:
    """The class, then each reflected ancestor the module can see."""
    seen: set[str] = set()
    current: ClassDecl | None = decl
    while current is not None and current.name not in seen:
        seen.add(current.name)
        yield current
        current = classes.get(current.super_name)


def _check_parameter_names(decl: ClassDecl, classes: dict[str, ClassDecl]) -> None:
    # Names compare as FNames do: without case.
    owners = {}
    for owner in _lineage(decl, classes):
        for prop in owner.properties:
            owners.setdefault(prop.name.lower(), (owner, prop))
    for fn in decl.functions:
        for param in fn.params:
            if param.name.lower() in owners:
                owner, prop = owners[param.name.lower()]
                raise HeaderError(param.line, f"parameter '{param.name}' of UFUNCTION '{fn.name}' shadows the "
                                              f"property '{owner.name}::{prop.name}': give the parameter another name")


def _check_accessors(decl: ClassDecl, classes: dict[str, ClassDecl]) -> None:
    """Setter and Getter name a member function the generated wrappers can call."""
    functions = {name for owner in _lineage(decl, classes)
                 for name in owner.declared_members | {fn.name for fn in owner.functions}}
    for prop in decl.properties:
        for kind in _ACCESSOR_KINDS:
            specifier = prop.specifier(kind)
            if specifier is None:
                continue
            name = prop.accessor(kind)
            if not _IDENTIFIER.match(name):
                raise HeaderError(specifier.line, f"the {kind} of property '{prop.name}' must name a member "
                                                  f"function, found '{specifier.value}'")
            if name not in functions:
                raise HeaderError(specifier.line, f"'{decl.name}' declares no function '{name}' for the {kind} "
                                                  f"of property '{prop.name}'")


def _check_set_elements(decl: ClassDecl, types: ReflectedTypes) -> None:
    """A TSet hashes its elements. Only a USTRUCT is judged: the tool sees all of them and every
    GetTypeHash declared beside them; other element types are left to the compiler."""
    for prop in decl.properties:
        element = _SET_ELEMENT.search(prop.type)
        if element and element.group(1) in types.structs and element.group(1) not in types.hashed_types:
            name = element.group(1)
            raise HeaderError(prop.line, f"UPROPERTY '{prop.name}' is a TSet of '{name}', which has no GetTypeHash: "
                                         f"declare 'friend uint32 GetTypeHash(const {name}& Value)' in it")


def check_header(model: HeaderModel, types: ReflectedTypes) -> None:
    """`types` holds every reflected type the header can see, its own included."""
    for decl in model.classes:
        if decl.kind == "class":
            _check_parameter_names(decl, types.classes)
            _check_accessors(decl, types.classes)
        _check_set_elements(decl, types)
    for decl in model.structs:
        _check_accessors(decl, types.classes)
        _check_set_elements(decl, types)
