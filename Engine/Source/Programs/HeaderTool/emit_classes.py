"""gen.cpp code for a UCLASS or UINTERFACE: its functions, statics, StaticClass and registrar."""
from emit_functions import event_wrappers, function_registrations, indent, name_constants, parms_structs, thunks
from emit_parms import accessor_wrappers, member_property_registration
from flags import class_flags, config_name
from model import ClassDecl
from naming import metadata, package_path, short_name, statics, text


def register_function(owner_type: str, owner: str, body: list[str]) -> list[str]:
    """`static void Register(...)`; the parameter stays unnamed when nothing is registered."""
    if not body:
        return [f"static void Register({owner_type})", "{", "}"]
    return [f"static void Register({owner_type} {owner})", "{", "\tusing namespace UE::CodeGen;", *indent(body), "}"]


def _statics(decl: ClassDecl) -> list[str]:
    initializer = decl.has_initializer_constructor or decl.declares_initializer_constructor
    construct = f"new ((void*)X.GetObj()) {decl.name}({'X' if initializer else ''});"
    body = [member_property_registration("Class", decl.name, p) for p in decl.properties]
    body += function_registrations(decl)
    body += [f"AddInterface<{decl.name}, {interface}>(Class);" for interface in decl.interfaces]
    wrappers = [line for p in decl.properties for line in accessor_wrappers(decl.name, p)]
    return [f"struct {statics(decl)}", "{",
            f"\tstatic void Construct(const FObjectInitializer& X) {{ {construct} }}", *indent(wrappers),
            *indent(register_function("UClass*", "Class", body)), "};", ""]


def _static_class(decl: ClassDecl, module: str) -> list[str]:
    config = config_name(decl)
    arguments = [text(short_name(decl)), text(package_path(module)), f"sizeof({decl.name})",
                 f"alignof({decl.name})", class_flags(decl), text(config) if config else "NAME_None",
                 f"&{decl.super_name}::StaticClass", f"&{statics(decl)}::Construct", f"&{statics(decl)}::Register",
                 metadata(decl.metadata)]
    return [f"UClass* {decl.name}::StaticClass()", "{",
            "\tstatic UClass* const Class = UE::CodeGen::ConstructNativeClass({",
            *[f"\t\t{argument}," for argument in arguments[:-1]], f"\t\t{arguments[-1]}}});",
            "\treturn Class;", "}",
            f"const TCHAR* {decl.name}::StaticPackage() {{ return {text(package_path(module))}; }}",
            f"static const UE::CodeGen::FRegisterCompiledInObject Z_Register_{decl.name}(&{decl.name}::StaticClass);",
            ""]


def emit_class(decl: ClassDecl, module: str) -> list[str]:
    lines = parms_structs(decl)
    constants = name_constants(decl)
    lines += constants + ([""] if constants else [])
    lines += event_wrappers(decl) + thunks(decl) + _statics(decl) + _static_class(decl, module)
    return lines
