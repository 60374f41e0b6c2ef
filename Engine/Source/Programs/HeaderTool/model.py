"""What the parser reads out of one header: plain data, no behaviour."""
from dataclasses import dataclass, field


@dataclass
class Specifier:
    name: str
    value: str | None
    line: int


@dataclass
class MacroSite:
    """Where a line-keyed macro was written; compilers disagree on which line a
    multi-line invocation reports, so both ends are kept."""
    line: int
    end_line: int


@dataclass
class Property:
    name: str
    type: str
    line: int
    specifiers: list[Specifier]
    metadata: list[tuple[str, str]]

    def specifier(self, name: str) -> Specifier | None:
        return next((s for s in self.specifiers if s.name.lower() == name.lower()), None)

    def accessor(self, kind: str) -> str | None:
        """The native function a 'Setter' or 'Getter' specifier names: Set<Name>/Get<Name> unless it gives one."""
        specifier = self.specifier(kind)
        if specifier is None:
            return None
        return specifier.value or f"{kind[:3]}{self.name}"


@dataclass
class Param:
    name: str
    line: int
    type: str           # as declared, without UPARAM and default
    member_type: str    # the Parms struct member: top-level const and & removed
    is_const: bool
    is_reference: bool
    default: str | None
    specifiers: list[Specifier]
    metadata: list[tuple[str, str]]

    @property
    def is_out(self) -> bool:
        return self.is_reference and not self.is_const


@dataclass
class Function:
    name: str
    line: int
    return_type: str | None         # None for void
    return_member_type: str | None  # the Parms struct's ReturnValue type
    params: list[Param]
    specifiers: list[Specifier]
    metadata: list[tuple[str, str]]
    access: str
    is_static: bool = False
    is_const: bool = False
    has_body: bool = False
    is_pure_virtual: bool = False

    def has_specifier(self, name: str) -> bool:
        return any(s.name.lower() == name.lower() for s in self.specifiers)

    @property
    def is_native_event(self) -> bool:
        return self.has_specifier("BlueprintNativeEvent")

    @property
    def is_implementable_event(self) -> bool:
        return self.has_specifier("BlueprintImplementableEvent")

    @property
    def is_event(self) -> bool:
        return self.is_native_event or self.is_implementable_event

    @property
    def has_parms(self) -> bool:
        return bool(self.params) or self.return_type is not None


@dataclass
class ClassDecl:
    """A UCLASS, USTRUCT, UINTERFACE U-class or the I-class that follows it."""
    kind: str                   # 'class', 'struct', 'interface', 'native_interface'
    name: str
    line: int
    specifiers: list[Specifier] = field(default_factory=list)
    metadata: list[tuple[str, str]] = field(default_factory=list)
    super_name: str | None = None
    interfaces: list[str] = field(default_factory=list)
    body: MacroSite | None = None
    body_macro: str = "GENERATED_BODY"
    properties: list[Property] = field(default_factory=list)
    functions: list[Function] = field(default_factory=list)
    has_initializer_constructor: bool = False
    declared_members: set[str] = field(default_factory=set)
    native_interface: "ClassDecl | None" = None    # the I-class of a UINTERFACE

    @property
    def declares_initializer_constructor(self) -> bool:
        return self.body_macro == "GENERATED_UCLASS_BODY"


@dataclass
class Enumerator:
    name: str
    value: int
    metadata: list[tuple[str, str]]


@dataclass
class EnumDecl:
    name: str                       # the reflected name; the namespace's for a namespaced enum
    line: int
    underlying_type: str
    is_enum_class: bool
    enumerators: list[Enumerator]
    specifiers: list[Specifier]
    metadata: list[tuple[str, str]]
    inner_name: str | None = None   # 'Type' in 'namespace ETextCommit { enum Type ... }'

    @property
    def is_namespaced(self) -> bool:
        return self.inner_name is not None

    @property
    def cpp_type(self) -> str:
        return f"{self.name}::{self.inner_name}" if self.is_namespaced else self.name


@dataclass
class DelegateDecl:
    name: str
    site: MacroSite
    is_multicast: bool
    return_type: str | None
    return_member_type: str | None
    params: list[Param]
    owner: str | None = None        # the UCLASS declaring it; None at file scope
    access: str = "public"

    def qualified(self, member: str) -> str:
        """A name the delegate's declaration introduces, as code outside its class spells it."""
        return f"{self.owner}::{member}" if self.owner else member


@dataclass
class HeaderModel:
    path: str
    classes: list[ClassDecl] = field(default_factory=list)     # UCLASS and UINTERFACE, in order
    structs: list[ClassDecl] = field(default_factory=list)
    enums: list[EnumDecl] = field(default_factory=list)
    delegates: list[DelegateDecl] = field(default_factory=list)      # file and class scope, in order
    hashed_types: set[str] = field(default_factory=set)  # names in the parameters of a 'uint32 GetTypeHash(...)'
