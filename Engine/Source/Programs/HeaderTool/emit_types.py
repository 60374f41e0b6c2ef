"""gen.cpp code for USTRUCTs, UENUMs and dynamic delegate signatures."""
from emit_classes import register_function
from emit_functions import indent
from emit_parms import accessor_wrappers, block_size, member_property_registration, param_registrations
from flags import delegate_flags
from model import ClassDecl, DelegateDecl, EnumDecl
from naming import api_macro, delegate_signature_name, delegate_statics, int64_literal, metadata, package_path
from naming import short_name, statics, text


def _construct_call(result: str, variable: str, constructor: str, arguments: list[str]) -> list[str]:
    return [f"\tstatic {result}* const {variable} = UE::CodeGen::{constructor}({{",
            *[f"\t\t{argument}," for argument in arguments[:-1]], f"\t\t{arguments[-1]}}});",
            f"\treturn {variable};"]


def _registrar(name: str, getter: str) -> str:
    return f"static const UE::CodeGen::FRegisterCompiledInObject Z_Register_{name}({getter});"


def emit_struct(decl: ClassDecl, module: str) -> list[str]:
    body = [member_property_registration("Struct", decl.name, p) for p in decl.properties]
    wrappers = [line for p in decl.properties for line in accessor_wrappers(decl.name, p)]
    super_getter = f"&{decl.super_name}::StaticStruct" if decl.super_name else "nullptr"
    arguments = [text(short_name(decl)), text(package_path(module)), super_getter,
                 f"&{statics(decl)}::Register", metadata(decl.metadata)]
    return [f"struct {statics(decl)}", "{", *indent(wrappers),
            *indent(register_function("UScriptStruct*", "Struct", body)), "};", "",
            f"UScriptStruct* {decl.name}::StaticStruct()", "{",
            *_construct_call("UScriptStruct", "Struct", f"ConstructNativeStruct<{decl.name}>", arguments), "}",
            _registrar(decl.name, f"&{decl.name}::StaticStruct"), ""]


def _enumerator(enum: EnumDecl, name: str, value: int, pairs: list[tuple[str, str]]) -> str:
    full_name = f"{enum.name}::{name}" if enum.is_enum_class or enum.is_namespaced else name
    return f"{{{text(full_name)}, {int64_literal(value)}, {metadata(pairs)}}},"


def _cpp_form(enum: EnumDecl) -> str:
    if enum.is_namespaced:
        return "ECppForm::Namespaced"
    return "ECppForm::EnumClass" if enum.is_enum_class else "ECppForm::Regular"


def emit_enum(enum: EnumDecl, module: str) -> list[str]:
    entries = [_enumerator(enum, e.name, e.value, e.metadata) for e in enum.enumerators]
    max_name = f"{enum.name}_MAX"
    if all(e.name != max_name for e in enum.enumerators):
        entries.append(_enumerator(enum, max_name, max((e.value for e in enum.enumerators), default=-1) + 1, []))
    arguments = [text(enum.name), text(enum.cpp_type), text(package_path(module)), _cpp_form(enum),
                 "\n".join(["{", *indent(entries, 3), "\t\t}"]), metadata(enum.metadata)]
    return [f"template<> {api_macro(module)} UEnum* StaticEnum<{enum.cpp_type}>()", "{",
            *_construct_call("UEnum", "Enum", "ConstructNativeEnum", arguments), "}",
            _registrar(enum.name, f"&StaticEnum<{enum.cpp_type}>"), ""]


def emit_delegate(delegate: DelegateDecl, module: str) -> list[str]:
    has_block = bool(delegate.params) or delegate.return_type is not None
    parms = delegate.qualified(f"{delegate.name}_Parms")
    body = param_registrations("F", parms, delegate.params, delegate.return_member_type)
    has_out_parms = delegate.return_type is not None or any(p.is_out for p in delegate.params)
    owner_getter = f"&{delegate.owner}::StaticClass" if delegate.owner else "nullptr"
    arguments = [text(delegate_signature_name(delegate)), text(package_path(module)), owner_getter,
                 delegate_flags(delegate.is_multicast, delegate.access, has_out_parms),
                 block_size(parms if has_block else None), f"&{delegate_statics(delegate)}::Register"]
    type_name = delegate.qualified(delegate.name)
    return [f"struct {delegate_statics(delegate)}", "{", *indent(register_function("UFunction*", "F", body)), "};", "",
            f"UFunction* {type_name}::GetDelegateSignature()", "{",
            *_construct_call("UFunction", "Function", "ConstructDelegateSignature", arguments), "}",
            _registrar(type_name.replace("::", "_"), f"&{type_name}::GetDelegateSignature"), ""]
