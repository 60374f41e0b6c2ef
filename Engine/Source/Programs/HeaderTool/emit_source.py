"""Writes <Header>.gen.cpp and <Module>.init.gen.cpp."""
from emit_classes import emit_class
from emit_types import emit_delegate, emit_enum, emit_struct
from model import HeaderModel
from naming import package_path, text


def _join(lines: list[str]) -> str:
    out: list[str] = []
    for line in lines:
        if line or (out and out[-1]):
            out.append(line)
    return "\n".join(out).rstrip("\n") + "\n"


def emit_generated_source(model: HeaderModel, module: str) -> str:
    lines = ['#include "UObject/GeneratedCppIncludes.h"', f'#include "{model.path}"', "",
             "// Registration reads member offsets of non-standard-layout classes on purpose.",
             '#pragma GCC diagnostic ignored "-Winvalid-offsetof"', ""]
    for delegate in model.delegates:
        lines += emit_delegate(delegate, module)
    for enum in model.enums:
        lines += emit_enum(enum, module)
    for struct in model.structs:
        lines += emit_struct(struct, module)
    for decl in model.classes:
        lines += emit_class(decl, module)
    return _join(lines)


def emit_module_init(module: str) -> str:
    return _join(['#include "UObject/GeneratedCppIncludes.h"', "",
                  f"static const UE::CodeGen::FRegisterCompiledInPackage Z_Register_Package_{module}("
                  f"{text(package_path(module))});"])
