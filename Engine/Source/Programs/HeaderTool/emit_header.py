"""Writes <Header>.generated.h: one macro per GENERATED_BODY and dynamic delegate line."""
from emit_functions import execute_parameters, has_thunk, indent, reflected_functions
from emit_parms import call_through_block, parms_struct
from model import ClassDecl, DelegateDecl, EnumDecl, Function, HeaderModel, MacroSite
from naming import api_macro, delegate_statics, file_id, line_macro, param_declarations, signature, statics


def _define(name: str, body: list[str]) -> list[str]:
    lines = [f"#define {name} \\"]
    lines += [line + " \\" for line in indent(body)]
    lines[-1] = lines[-1][:-2]
    return lines


def _defines(fid: str, site: MacroSite, suffix: str, body: list[str]) -> list[str]:
    """GCC reports the line of a multi-line macro call's name, clang that of its ')'; answer both."""
    name = line_macro(fid, site.line, suffix)
    lines = _define(name, body)
    if site.end_line != site.line:
        lines.append(f"#define {line_macro(fid, site.end_line, suffix)} {name}")
    return lines + [""]


def _implementation(fn: Function, with_names: bool) -> str:
    return signature(fn.return_type, f"{fn.name}_Implementation", param_declarations(fn.params, with_names),
                     fn.is_const)


def _class_body(decl: ClassDecl, module: str) -> list[str]:
    lines = [f"DECLARE_CLASS({decl.name}, {decl.super_name}, {api_macro(module)})",
             f"friend struct {statics(decl)};"]
    functions = reflected_functions(decl)
    lines += [f"DECLARE_FUNCTION(exec{fn.name});" for fn in functions if has_thunk(fn)]
    if decl.kind == "class":
        lines += [f"virtual {_implementation(fn, True)};" for fn in functions
                  if fn.is_native_event and f"{fn.name}_Implementation" not in decl.declared_members]
    if decl.declares_initializer_constructor:
        lines.append(f"{decl.name}(const FObjectInitializer& ObjectInitializer);")
    if decl.interfaces:
        lines.append("virtual UObject* _getUObject() const override { return const_cast<ThisClass*>(this); }")
    return lines + ["public:"]


def _native_interface_body(decl: ClassDecl) -> list[str]:
    native = decl.native_interface
    lines = ["protected:", f"virtual ~{native.name}() {{}}", "public:", f"using UClassType = {decl.name};"]
    for fn in native.functions:
        if not fn.is_event:
            continue
        lines.append(f"static {signature(fn.return_type, f'Execute_{fn.name}', execute_parameters(fn), False)};")
        if fn.is_native_event and f"{fn.name}_Implementation" not in native.declared_members:
            # Parameters stay unnamed: the default body uses none of them.
            default = "{ return {}; }" if fn.return_type else "{}"
            lines.append(f"virtual {_implementation(fn, False)} {default}")
    return lines + ["virtual UObject* _getUObject() const = 0;"]


def _struct_body(decl: ClassDecl) -> list[str]:
    lines = [f"friend struct {statics(decl)};", "static UScriptStruct* StaticStruct();"]
    return lines + ([f"using Super = {decl.super_name};"] if decl.super_name else [])


def _delegate_body(delegate: DelegateDecl) -> list[str]:
    """Inside a class the macro declares members: a static invoker and a friend for the registration."""
    parms = f"{delegate.name}_Parms"
    params = delegate.params
    if delegate.is_multicast:
        script_delegate, process = "FMulticastScriptDelegate", "ProcessMulticastDelegate"
    else:
        script_delegate, process = "FScriptDelegate", "ProcessDelegate"
    wrapper_params = [f"const {script_delegate}& D"] + ([param_declarations(params)] if params else [])
    body = call_through_block(parms, params, delegate.return_type is not None,
                              lambda block: [f"D.{process}<UObject>({block});"])
    head = signature(delegate.return_type, f"{delegate.name}_DelegateWrapper", ", ".join(wrapper_params), False)
    lines = parms_struct(parms, params, delegate.return_member_type)
    lines += [f"{'static' if delegate.owner else 'inline'} {head}", "{", *indent(body), "}"]
    return lines + ([f"friend struct {delegate_statics(delegate)};"] if delegate.owner else [])


def _enum_forward_declaration(enum: EnumDecl) -> str:
    if enum.is_namespaced:
        return f"namespace {enum.name} {{ enum {enum.inner_name} : {enum.underlying_type}; }}"
    return f"{'enum class' if enum.is_enum_class else 'enum'} {enum.name} : {enum.underlying_type};"


def emit_generated_header(model: HeaderModel, module: str, stem: str) -> str:
    fid = file_id(module, stem)
    macros: list[tuple[int, list[str]]] = []
    for delegate in model.delegates:
        macros.append((delegate.site.line, _defines(fid, delegate.site, "DELEGATE", _delegate_body(delegate))))
    for decl in model.structs:
        macros.append((decl.body.line, _defines(fid, decl.body, "GENERATED_BODY", _struct_body(decl))))
    for decl in model.classes:
        macros.append((decl.body.line, _defines(fid, decl.body, "GENERATED_BODY", _class_body(decl, module))))
        if decl.kind == "interface":
            native = decl.native_interface
            macros.append((native.body.line, _defines(fid, native.body, "GENERATED_BODY",
                                                      _native_interface_body(decl))))
    lines = ["#pragma once", "", '#include "UObject/ObjectMacros.h"', '#include "UObject/ScriptMacros.h"', ""]
    for _, macro in sorted(macros, key=lambda m: m[0]):
        lines += macro
    for enum in model.enums:
        lines += [_enum_forward_declaration(enum), f"template<> {api_macro(module)} UEnum* StaticEnum<{enum.cpp_type}>();"]
    if model.enums:
        lines.append("")
    lines += ["#undef CURRENT_FILE_ID", f"#define CURRENT_FILE_ID {fid}", ""]
    return "\n".join(lines)
