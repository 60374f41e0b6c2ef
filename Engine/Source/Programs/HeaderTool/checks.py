"""The check pass: rules that need more than one declaration, run over the parsed models of a module
and of the modules it builds on."""
from collections.abc import Iterator

from diagnostics import HeaderError
from model import ClassDecl, HeaderModel, Property


def index_classes(models: list[HeaderModel]) -> dict[str, ClassDecl]:
    return {decl.name: decl for model in models for decl in model.classes}


def _properties_in_scope(decl: ClassDecl, classes: dict[str, ClassDecl]) -> Iterator[tuple[ClassDecl, Property]]:
    """The class's reflected properties, then those of each reflected ancestor."""
    seen: set[str] = set()
    current: ClassDecl | None = decl
    while current is not None and current.name not in seen:
        seen.add(current.name)
        for prop in current.properties:
            yield current, prop
        current = classes.get(current.super_name)


def _check_parameter_names(decl: ClassDecl, classes: dict[str, ClassDecl]) -> None:
    # Names compare as FNames do: without case.
    owners = {}
    for owner, prop in _properties_in_scope(decl, classes):
        owners.setdefault(prop.name.lower(), (owner, prop))
    for fn in decl.functions:
        for param in fn.params:
            if param.name.lower() in owners:
                owner, prop = owners[param.name.lower()]
                raise HeaderError(param.line, f"parameter '{param.name}' of UFUNCTION '{fn.name}' shadows the "
                                              f"property '{owner.name}::{prop.name}': give the parameter another name")


def check_header(model: HeaderModel, classes: dict[str, ClassDecl]) -> None:
    """`classes` holds every UCLASS the header can derive from, its own included."""
    for decl in model.classes:
        if decl.kind == "class":
            _check_parameter_names(decl, classes)
