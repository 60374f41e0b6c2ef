"""Flag expressions for the generated registration code."""
from model import ClassDecl, Function, Param, Property, Specifier
from specifier_rules import CLASS_FLAGS, FUNCTION_FLAGS, PROPERTY_FLAGS, PROPERTY_METADATA_FLAGS

_ACCESS_FLAGS = {"public": "FUNC_Public", "protected": "FUNC_Protected", "private": "FUNC_Private"}


def expression(flags: list[str], none: str) -> str:
    unique = list(dict.fromkeys(flags))
    return " | ".join(unique) if unique else none


def _mapped(specifiers: list[Specifier], table: dict[str, tuple[str, ...]]) -> list[str]:
    return [flag for s in specifiers for flag in table.get(s.name.lower(), ())]


def class_flags(cls: ClassDecl) -> str:
    flags = ["CLASS_Interface", "CLASS_Abstract"] if cls.kind == "interface" else []
    return expression(flags + _mapped(cls.specifiers, CLASS_FLAGS), "CLASS_None")


def config_name(cls: ClassDecl) -> str | None:
    return next((s.value for s in cls.specifiers if s.name.lower() == "config" and s.value), None)


def _from_metadata(pairs: list[tuple[str, str]], table: dict[str, tuple[str, ...]]) -> list[str]:
    return [flag for key, value in pairs if value.lower() != "false" for flag in table.get(key.lower(), ())]


def property_flags(prop: Property) -> str:
    flags = _mapped(prop.specifiers, PROPERTY_FLAGS) + _from_metadata(prop.metadata, PROPERTY_METADATA_FLAGS)
    return expression(flags, "CPF_None")


def param_flags(param: Param) -> str:
    flags = ["CPF_Parm"]
    if param.is_out:
        flags.append("CPF_OutParm")
        if any(s.name.lower() == "ref" for s in param.specifiers):
            flags.append("CPF_ReferenceParm")
    elif param.is_const:
        flags.append("CPF_ConstParm")
        if param.is_reference:
            flags.append("CPF_ReferenceParm")
    return expression(flags, "CPF_None")


RETURN_PARAM_FLAGS = "CPF_Parm | CPF_OutParm | CPF_ReturnParm"


def _is_pure(fn: Function) -> bool:
    return any(s.name.lower() == "blueprintpure" and (s.value or "true").lower() != "false"
               for s in fn.specifiers)


def function_flags(fn: Function) -> str:
    flags = [] if fn.is_implementable_event else ["FUNC_Native"]
    if fn.is_event:
        flags += ["FUNC_Event", "FUNC_BlueprintEvent"]
    if fn.has_specifier("BlueprintPure"):
        flags.append("FUNC_BlueprintCallable")
    if _is_pure(fn):
        flags.append("FUNC_BlueprintPure")
    flags += _mapped(fn.specifiers, FUNCTION_FLAGS)
    if fn.is_static:
        flags.append("FUNC_Static")
    if fn.is_const:
        flags.append("FUNC_Const")
    flags.append(_ACCESS_FLAGS[fn.access])
    if fn.return_type is not None or any(p.is_out for p in fn.params):
        flags.append("FUNC_HasOutParms")
    if any(p.default is not None for p in fn.params):
        flags.append("FUNC_HasDefaults")
    return expression(flags, "FUNC_None")


def delegate_flags(is_multicast: bool, access: str, has_out_parms: bool) -> str:
    flags = ["FUNC_Delegate"] + (["FUNC_MulticastDelegate"] if is_multicast else []) + [_ACCESS_FLAGS[access]]
    if has_out_parms:
        flags.append("FUNC_HasOutParms")
    return expression(flags, "FUNC_None")
