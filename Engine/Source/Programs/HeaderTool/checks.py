"""The check pass: rules that need more than one declaration, run over the parsed models of a module
and of the modules it builds on."""
import re
from collections.abc import Iterator

from diagnostics import HeaderError
from model import ClassDecl, HeaderModel

_IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_ACCESSOR_KINDS = ("Setter", "Getter")


def index_classes(models: list[HeaderModel]) -> dict[str, ClassDecl]:
    return {decl.name: decl for model in models for decl in model.classes}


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


def check_header(model: HeaderModel, classes: dict[str, ClassDecl]) -> None:
    """`classes` holds every UCLASS the header can derive from, its own included."""
    for decl in model.classes:
        if decl.kind == "class":
            _check_parameter_names(decl, classes)
            _check_accessors(decl, classes)
    for decl in model.structs:
        _check_accessors(decl, classes)
