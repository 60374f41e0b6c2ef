"""Which specifiers each macro accepts and the flags they set (names kept lower-case:
the engine reads specifiers case-insensitively)."""


def _names(text: str) -> frozenset[str]:
    return frozenset(name.lower() for name in text.split())


# Metadata keys that headers also write directly as specifiers.
COMMON_METADATA = _names("""
    BlueprintGetter BlueprintSetter Setter Getter FieldNotify Keywords DisplayName ToolTip ShortTooltip
    CallInEditor BlueprintInternalUseOnly WorldContext DefaultToSelf HidePin AdvancedDisplay
    ExpandEnumAsExecs DeterminesOutputType DynamicOutputParam AllowPrivateAccess ClampMin ClampMax UIMin
    UIMax Units AllowedClasses MetaClass MustImplement Bitmask BitmaskEnum TitleProperty EditCondition
    EditConditionHides InlineEditConditionToggle MakeEditWidget ShowOnlyInnerProperties GetOptions
    ReturnDisplayName ArrayParm AutoCreateRefTerm CompactNodeTitle NativeBreakFunc NativeMakeFunc ScriptName
    DisplayPriority DisplayAfter Delta MultiLine PasswordField NoResetToDefault Categories AllowAbstract
    ExactClass DeprecatedFunction DeprecationMessage Latent LatentInfo UnsafeDuringActorConstruction
    BlueprintProtected BlueprintThreadSafe NotBlueprintThreadSafe DevelopmentOnly BlueprintAutocast
    ScriptMethod CommutativeAssociativeBinaryOperator RequiredAssetDataTags ForceInlineRow
""")

CLASS_FLAGS = {
    "abstract": ("CLASS_Abstract",),
    "config": ("CLASS_Config",),
    "defaultconfig": ("CLASS_DefaultConfig",),
    "globaluserconfig": ("CLASS_GlobalUserConfig",),
    "projectuserconfig": ("CLASS_ProjectUserConfig",),
    "editinlinenew": ("CLASS_EditInlineNew",),
    "collapsecategories": ("CLASS_CollapseCategories",),
    "defaulttoinstanced": ("CLASS_DefaultToInstanced",),
    "transient": ("CLASS_Transient",),
    "const": ("CLASS_Const",),
    "minimalapi": ("CLASS_MinimalAPI",),
    "deprecated": ("CLASS_Deprecated",),
}

CLASS_SPECIFIERS = frozenset(CLASS_FLAGS) | COMMON_METADATA | _names("""
    Blueprintable NotBlueprintable BlueprintType NotBlueprintType NotEditInlineNew ClassGroup
    HideCategories ShowCategories AutoExpandCategories AutoCollapseCategories
    DontCollapseCategories HideDropdown HideFunctions ShowFunctions Placeable NotPlaceable Within
    PerObjectConfig ConfigDoNotCheckDefaults NonTransient AdvancedClassDisplay ConversionRoot
    Experimental EarlyAccessPreview SparseClassDataType DependsOn
""")

PROPERTY_FLAGS = {
    "editanywhere": ("CPF_Edit",),
    "editdefaultsonly": ("CPF_Edit", "CPF_DisableEditOnInstance"),
    "editinstanceonly": ("CPF_Edit", "CPF_DisableEditOnTemplate"),
    "visibleanywhere": ("CPF_Edit", "CPF_EditConst"),
    "visibledefaultsonly": ("CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"),
    "visibleinstanceonly": ("CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"),
    "blueprintreadwrite": ("CPF_BlueprintVisible",),
    "blueprintreadonly": ("CPF_BlueprintVisible", "CPF_BlueprintReadOnly"),
    "blueprintassignable": ("CPF_BlueprintAssignable",),
    "blueprintcallable": ("CPF_BlueprintCallable",),
    "blueprintauthorityonly": ("CPF_BlueprintAuthorityOnly",),
    "config": ("CPF_Config",),
    "globalconfig": ("CPF_Config", "CPF_GlobalConfig"),
    "transient": ("CPF_Transient",),
    "duplicatetransient": ("CPF_DuplicateTransient",),
    "nonpieduplicatetransient": ("CPF_NonPIEDuplicateTransient",),
    "textexporttransient": ("CPF_TextExportTransient",),
    "skipserialization": ("CPF_SkipSerialization",),
    "savegame": ("CPF_SaveGame",),
    "instanced": ("CPF_InstancedReference", "CPF_ExportObject"),
    "export": ("CPF_ExportObject",),
    "noclear": ("CPF_NoClear",),
    "editfixedsize": ("CPF_EditFixedSize",),
    "advanceddisplay": ("CPF_AdvancedDisplay",),
    "simpledisplay": ("CPF_SimpleDisplay",),
    "interp": ("CPF_Edit", "CPF_BlueprintVisible", "CPF_Interp"),
    "nontransactional": ("CPF_NonTransactional",),
    "assetregistrysearchable": ("CPF_AssetRegistrySearchable",),
    "exposeonspawn": ("CPF_ExposeOnSpawn",),
}

# Metadata keys that set a property flag as their specifier does: headers write meta=(ExposeOnSpawn="true").
PROPERTY_METADATA_FLAGS = {"exposeonspawn": PROPERTY_FLAGS["exposeonspawn"]}

PROPERTY_SPECIFIERS = frozenset(PROPERTY_FLAGS) | COMMON_METADATA | _names("""
    Replicated ReplicatedUsing NotReplicated RepRetry Category
""")

FUNCTION_FLAGS = {
    "blueprintcallable": ("FUNC_BlueprintCallable",),
    "exec": ("FUNC_Exec",),
    "blueprintauthorityonly": ("FUNC_BlueprintAuthorityOnly",),
    "blueprintcosmetic": ("FUNC_BlueprintCosmetic",),
}

FUNCTION_SPECIFIERS = frozenset(FUNCTION_FLAGS) | COMMON_METADATA | _names("""
    BlueprintPure BlueprintNativeEvent BlueprintImplementableEvent Category SealedEvent
""")

PARAM_SPECIFIERS = _names("ref DisplayName Required")
