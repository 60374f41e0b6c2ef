"""Parameter blocks: their structs, how wrappers fill and read them, how they are registered."""
from typing import Callable

from flags import RETURN_PARAM_FLAGS, param_flags, property_flags
from model import Param, Property
from naming import metadata, text


def parms_struct(name: str, params: list[Param], return_member: str | None) -> list[str]:
    members = [f"\t{p.member_type} {p.name};" for p in params]
    if return_member:
        members.append(f"\t{return_member} ReturnValue;")
    return [f"struct {name}", "{", *members, "};"]


def block_size(parms: str | None) -> str:
    """ParmsSize and alignment arguments; a function without parameters has an empty block."""
    return f"sizeof({parms}), alignof({parms})" if parms else "0, 1"


def call_through_block(parms: str | None, params: list[Param], returns: bool,
                       process: Callable[[str], list[str]]) -> list[str]:
    """Fills a block from the arguments, runs the lines `process` makes for the block's
    address, copies out-parameters back and returns the result."""
    if parms is None:
        return process("nullptr")
    lines = [f"{parms} Parms{{}};"]
    lines += [f"Parms.{p.name} = {p.name};" for p in params]
    lines += process("&Parms")
    lines += [f"{p.name} = Parms.{p.name};" for p in params if p.is_out]
    if returns:
        lines.append("return Parms.ReturnValue;")
    return lines


def property_registration(owner: str, container: str, name: str, flags: str, pairs: list[tuple[str, str]],
                          accessors: str = "") -> str:
    return (f"AddProperty<decltype({container}::{name})>({owner}, "
            f"{{{text(name)}, offsetof({container}, {name}), {flags}, {metadata(pairs)}{accessors}}});")


def _wrapper(kind: str, prop: Property) -> str:
    return f"{kind[:3]}{prop.name}_WrapperImpl"


def accessor_wrappers(container: str, prop: Property) -> list[str]:
    """Statics members through which reflection calls the native setter and getter (which may be private)."""
    value = f"decltype({container}::{prop.name})"
    lines = []
    if setter := prop.accessor("Setter"):
        lines.append(f"static void {_wrapper('Setter', prop)}(void* Object, const void* Value) "
                     f"{{ static_cast<{container}*>(Object)->{setter}(*static_cast<const {value}*>(Value)); }}")
    if getter := prop.accessor("Getter"):
        lines.append(f"static void {_wrapper('Getter', prop)}(const void* Object, void* Value) "
                     f"{{ *static_cast<{value}*>(Value) = static_cast<const {container}*>(Object)->{getter}(); }}")
    return lines


def member_property_registration(owner: str, container: str, prop: Property) -> str:
    """A UPROPERTY of a class or struct, with its accessor wrappers when it has a Setter or Getter."""
    wrappers = [f"&{_wrapper(kind, prop)}" if prop.accessor(kind) else "nullptr" for kind in ("Setter", "Getter")]
    accessors = "".join(f", {w}" for w in wrappers) if any(w != "nullptr" for w in wrappers) else ""
    return property_registration(owner, container, prop.name, property_flags(prop), prop.metadata, accessors)


def param_registrations(owner: str, parms: str, params: list[Param], return_member: str | None) -> list[str]:
    lines = [property_registration(owner, parms, p.name, param_flags(p), p.metadata) for p in params]
    if return_member:
        lines.append(property_registration(owner, parms, "ReturnValue", RETURN_PARAM_FLAGS, []))
    return lines
