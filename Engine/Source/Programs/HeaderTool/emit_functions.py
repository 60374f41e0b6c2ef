"""Generated code for UFUNCTIONs: event wrappers, interface Execute_ statics, thunks and registration."""
from emit_parms import block_size, call_through_block, param_registrations, parms_struct
from flags import function_flags
from model import ClassDecl, Function
from naming import function_name_constant, metadata, param_declarations, parms_struct as parms_struct_name
from naming import signature, text


def indent(lines: list[str], depth: int = 1) -> list[str]:
    return ["\t" * depth + line if line else line for line in lines]


def reflected_functions(decl: ClassDecl) -> list[Function]:
    """A UINTERFACE registers the functions its I-class declares."""
    return decl.native_interface.functions if decl.kind == "interface" else decl.functions


def has_thunk(fn: Function) -> bool:
    return not fn.is_implementable_event


def _parms(decl: ClassDecl, fn: Function) -> str | None:
    return parms_struct_name(decl, fn.name) if fn.has_parms else None


def parms_structs(decl: ClassDecl) -> list[str]:
    lines: list[str] = []
    for fn in reflected_functions(decl):
        if fn.has_parms:
            lines += parms_struct(_parms(decl, fn), fn.params, fn.return_member_type) + [""]
    return lines


def name_constants(decl: ClassDecl) -> list[str]:
    return [f"static const FName {function_name_constant(decl.name, fn.name)}({text(fn.name)});"
            for fn in reflected_functions(decl) if fn.is_event]


def _lookup(decl: ClassDecl, fn: Function) -> str:
    constant = function_name_constant(decl.name, fn.name)
    return f"static UFunction* const Function = {decl.name}::StaticClass()->FindFunctionByName({constant});"


def _class_event(decl: ClassDecl, fn: Function) -> list[str]:
    target = "const_cast<ThisClass*>(this)->" if fn.is_const else ""
    body = call_through_block(_parms(decl, fn), fn.params, fn.return_type is not None,
                              lambda block: [_lookup(decl, fn), f"{target}ProcessEvent(Function, {block});"])
    head = signature(fn.return_type, f"{decl.name}::{fn.name}", param_declarations(fn.params), fn.is_const)
    return [head, "{", *indent(body), "}", ""]


def execute_parameters(fn: Function) -> str:
    """Execute_ takes the object first; a const event accepts a const object."""
    target = "const UObject* O" if fn.is_const else "UObject* O"
    return ", ".join([target] + ([param_declarations(fn.params)] if fn.params else []))


def _interface_events(decl: ClassDecl, fn: Function) -> list[str]:
    native = decl.native_interface.name
    target = "const_cast<UObject*>(O)" if fn.is_const else "O"
    body = call_through_block(_parms(decl, fn), fn.params, fn.return_type is not None,
                              lambda block: [_lookup(decl, fn), "if (O != nullptr)", "{",
                                             f"\t{target}->ProcessEvent(Function, {block});", "}"])
    args = ", ".join(["_getUObject()"] + [p.name for p in fn.params])
    forward = f"Execute_{fn.name}({args});"
    return [signature(fn.return_type, f"{native}::Execute_{fn.name}", execute_parameters(fn), False),
            "{", *indent(body), "}", "",
            signature(fn.return_type, f"{native}::{fn.name}", param_declarations(fn.params), fn.is_const), "{",
            "\t" + (f"return {forward}" if fn.return_type else forward), "}", ""]


def event_wrappers(decl: ClassDecl) -> list[str]:
    lines: list[str] = []
    for fn in reflected_functions(decl):
        if fn.is_event:
            lines += _interface_events(decl, fn) if decl.kind == "interface" else _class_event(decl, fn)
    return lines


def _thunk(decl: ClassDecl, fn: Function) -> list[str]:
    parms = _parms(decl, fn)
    # Interface members are reached through the object's native I-class part, if it has one.
    through_interface = decl.kind == "interface" and not fn.is_static
    owner = decl.native_interface.name if decl.kind == "interface" else decl.name
    if through_interface:
        target = "Interface->"
    elif fn.is_static:
        target = f"{owner}::"
    else:
        target = "P_THIS->"
    name = f"{fn.name}_Implementation" if fn.is_native_event else fn.name
    call = f"{target}{name}({', '.join(f'P.{p.name}' for p in fn.params)});"
    statement = f"P.ReturnValue = {call}" if fn.return_type else call
    body = [f"auto& P = *static_cast<{parms}*>(Parms);"] if parms else []
    if through_interface:
        body += [f"if ({owner}* Interface = static_cast<{owner}*>("
                 f"Context->GetNativeInterfaceAddress({decl.name}::StaticClass())))",
                 "{", "\t" + statement, "}"]
    else:
        body.append(statement)
    return [f"DEFINE_FUNCTION({decl.name}::exec{fn.name})", "{", *indent(body), "}", ""]


def thunks(decl: ClassDecl) -> list[str]:
    return [line for fn in reflected_functions(decl) if has_thunk(fn) for line in _thunk(decl, fn)]


def function_registrations(decl: ClassDecl) -> list[str]:
    lines: list[str] = []
    for fn in reflected_functions(decl):
        parms = _parms(decl, fn)
        native = f"&{decl.name}::exec{fn.name}" if has_thunk(fn) else "nullptr"
        add = (f"AddFunction(Class, {{{text(fn.name)}, {function_flags(fn)}, {block_size(parms)}, {native}, "
               f"{metadata(fn.metadata)}}})")
        if parms is None:
            lines.append(add + ";")
        else:
            lines += [f"if (UFunction* F = {add})", "{",
                      *indent(param_registrations("F", parms, fn.params, fn.return_member_type)), "}"]
    return lines
