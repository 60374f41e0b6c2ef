"""gen.cpp code for USTRUCTs, UENUMs and dynamic delegate signatures."""
from emit_classes import register_function
from emit_functions import indent
from emit_parms import block_size, param_registrations, property_registration
from flags import delegate_flags, property_flags
from model import ClassDecl, DelegateDecl, EnumDecl
from naming import api_macro, int64_literal, metadata, package_path, short_name, statics, text


def _construct_call(result: str, variable: str, constructor: str, arguments: list[str]) -> list[str]:
    return [f"\tstatic {result}* const {variable} = UE::CodeGen::{constructor}({{",
            *[f"\t\t{argument}," for argument in arguments[:-1]], f"\t\t{arguments[-1]}}});",
            f"\treturn {variable};"]


def _registrar(name: str, getter: str) -> str:
    return f"static const UE::CodeGen::FRegisterCompiledInObject Z_Register_{name}({getter});"


def emit_struct(decl: ClassDecl, module: str) -> list[str]:
    body = [property_registration("Struct", decl.name, p.name, property_flags(p), p.metadata)
            for p in decl.properties]
    super_getter = f"&{decl.super_name}::StaticStruct" if decl.super_name else "nullptr"
    arguments = [text(short_name(decl)), text(package_path(module)), super_getter,
                 f"&{statics(decl)}::Register", metadata(decl.metadata)]
    return [f"struct {statics(decl)}", "{", *indent(register_function("UScriptStruct*", "Struct", body)), "};", "",
            f"UScriptStruct* {decl.name}::StaticStruct()", "{",
            *_construct_call("UScriptStruct", "Struct", f"ConstructNativeStruct<{decl.name}>", arguments), "}",
            _registrar(decl.name, f"&{decl.name}::StaticStruct"), ""]


def _enumerator(enum: EnumDecl, name: str, value: int, pairs: list[tuple[str, str]]) -> str:
    full_name = f"{enum.name}::{name}" if enum.is_enum_class else name
    return f"{{{text(full_name)}, {int64_literal(value)}, {metadata(pairs)}}},"


def emit_enum(enum: EnumDecl, module: str) -> list[str]:
    entries = [_enumerator(enum, e.name, e.value, e.metadata) for e in enum.enumerators]
    max_name = f"{enum.name}_MAX"
    if all(e.name != max_name for e in enum.enumerators):
        entries.append(_enumerator(enum, max_name, max((e.value for e in enum.enumerators), default=-1) + 1, []))
    form = "ECppForm::EnumClass" if enum.is_enum_class else "ECppForm::Regular"
    arguments = [text(enum.name), text(package_path(module)), form,
                 "\n".join(["{", *indent(entries, 3), "\t\t}"]), metadata(enum.metadata)]
    return [f"template<> {api_macro(module)} UEnum* StaticEnum<{enum.name}>()", "{",
            *_construct_call("UEnum", "Enum", "ConstructNativeEnum", arguments), "}",
            _registrar(enum.name, f"&StaticEnum<{enum.name}>"), ""]


def emit_delegate(delegate: DelegateDecl, module: str) -> list[str]:
    signature_name = f"{delegate.name[1:]}__DelegateSignature"
    statics_name = f"Z_Construct_UDelegateFunction_{signature_name}_Statics"
    has_block = bool(delegate.params) or delegate.return_type is not None
    parms = f"{delegate.name}_Parms"
    body = param_registrations("F", parms, delegate.params, delegate.return_member_type)
    has_out_parms = delegate.return_type is not None or any(p.is_out for p in delegate.params)
    arguments = [text(signature_name), text(package_path(module)),
                 delegate_flags(delegate.is_multicast, has_out_parms), block_size(parms if has_block else None),
                 f"&{statics_name}::Register"]
    return [f"struct {statics_name}", "{", *indent(register_function("UFunction*", "F", body)), "};", "",
            f"UFunction* {delegate.name}::GetDelegateSignature()", "{",
            *_construct_call("UFunction", "Function", "ConstructDelegateSignature", arguments), "}",
            _registrar(delegate.name, f"&{delegate.name}::GetDelegateSignature"), ""]
