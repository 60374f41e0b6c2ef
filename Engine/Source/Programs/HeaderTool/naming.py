"""Names and literals shared by the generated header and source."""
import re

from model import ClassDecl, DelegateDecl, Param

_PREFIXES = {"class": "UA", "interface": "U", "native_interface": "I", "struct": "F"}
_PLAIN_CHARS = re.compile(r"[^A-Za-z0-9_]")


def api_macro(module: str) -> str:
    return f"{module.upper()}_API"


def package_path(module: str) -> str:
    return f"/Script/{module}"


def file_id(module: str, stem: str) -> str:
    return _PLAIN_CHARS.sub("_", f"FID_{module}_{stem}_h")


def line_macro(fid: str, line: int, suffix: str) -> str:
    return f"{fid}_{line}_{suffix}"


def short_name(decl: ClassDecl) -> str:
    """The reflected name: the C++ name without its U/A/F/I prefix."""
    name = decl.name
    return name[1:] if len(name) > 1 and name[0] in _PREFIXES[decl.kind] else name


def parms_struct(owner: ClassDecl, function: str) -> str:
    return f"{short_name(owner)}_event{function}_Parms"


def function_name_constant(uclass: str, function: str) -> str:
    return f"NAME_{uclass}_{function}"


def statics(decl: ClassDecl) -> str:
    kind = "UScriptStruct" if decl.kind == "struct" else "UClass"
    return f"Z_Construct_{kind}_{decl.name}_Statics"


def delegate_signature_name(delegate: DelegateDecl) -> str:
    return f"{delegate.name[1:]}__DelegateSignature"


def delegate_statics(delegate: DelegateDecl) -> str:
    owner = f"{delegate.owner}_" if delegate.owner else ""
    return f"Z_Construct_UDelegateFunction_{owner}{delegate_signature_name(delegate)}_Statics"


def text(value: str) -> str:
    """A TEXT("...") literal holding `value` exactly."""
    out = []
    for ch in value:
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append(f"\\{ord(ch):03o}")
        else:
            out.append(ch)
    return f'TEXT("{"".join(out)}")'


def metadata(pairs: list[tuple[str, str]]) -> str:
    return "{" + ", ".join(f"{{{text(k)}, {text(v)}}}" for k, v in pairs) + "}"


def int64_literal(value: int) -> str:
    # The most negative value has no literal of its own.
    return f"({value + 1} - 1)" if value == -(1 << 63) else str(value)


def param_declarations(params: list[Param], with_names: bool = True) -> str:
    return ", ".join(f"{p.type} {p.name}" if with_names else p.type for p in params)


def signature(return_type: str | None, name: str, params: str, is_const: bool) -> str:
    suffix = " const" if is_const else ""
    return f"{return_type or 'void'} {name}({params}){suffix}"
