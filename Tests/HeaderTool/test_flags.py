import unittest

from flags import class_flags, config_name, function_flags, param_flags, property_flags
from header_parser import parse_header


def uclass(specifiers: str):
    thing, = parse_header("/abs/T.h", f"UCLASS({specifiers})\nclass UThing : public UObject {{ GENERATED_BODY() }};").classes
    return thing


def member(macro: str, specifiers: str, declaration: str, access: str = "public"):
    source = f"UCLASS()\nclass UThing : public UObject {{ GENERATED_BODY() {access}: {macro}({specifiers}) {declaration} }};"
    thing, = parse_header("/abs/T.h", source).classes
    return (thing.properties or thing.functions)[0]


class ClassFlagsTest(unittest.TestCase):
    def test_specifiers(self):
        cases = [
            ("", "CLASS_None"),
            ("Abstract, Blueprintable, BlueprintType", "CLASS_Abstract"),
            ("config=Game, DefaultConfig", "CLASS_Config | CLASS_DefaultConfig"),
            ("Config = GameUserSettings, GlobalUserConfig", "CLASS_Config | CLASS_GlobalUserConfig"),
            ("EditInlineNew, DefaultToInstanced", "CLASS_EditInlineNew | CLASS_DefaultToInstanced"),
            ("Const, CollapseCategories", "CLASS_Const | CLASS_CollapseCategories"),
            ("DontCollapseCategories, AutoCollapseCategories=(Combat)", "CLASS_None"),
            ("NotEditInlineNew, ClassGroup=(Combat), HideCategories=(Rendering, Physics)", "CLASS_None"),
            ("Transient, Const, MinimalAPI, Deprecated",
             "CLASS_Transient | CLASS_Const | CLASS_MinimalAPI | CLASS_Deprecated"),
            ("Within=Engine, NotBlueprintable, meta=(ShortTooltip=\"x\")", "CLASS_None"),
        ]
        for specifiers, expected in cases:
            with self.subTest(specifiers=specifiers):
                self.assertEqual(class_flags(uclass(specifiers)), expected)

    def test_config_name_keeps_its_case_and_list_values_are_joined(self):
        thing = uclass("config=GameUserSettings, HideCategories=(Rendering, \"Physics\")")
        self.assertEqual(config_name(thing), "GameUserSettings")
        self.assertEqual(thing.metadata[-1], ("HideCategories", "Rendering, Physics"))
        self.assertIsNone(config_name(uclass("Blueprintable")))


class PropertyFlagsTest(unittest.TestCase):
    def test_specifiers(self):
        cases = [
            ("", "CPF_None"),
            ("EditAnywhere", "CPF_Edit"),
            ("EditDefaultsOnly", "CPF_Edit | CPF_DisableEditOnInstance"),
            ("EditInstanceOnly", "CPF_Edit | CPF_DisableEditOnTemplate"),
            ("VisibleAnywhere", "CPF_Edit | CPF_EditConst"),
            ("VisibleDefaultsOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance"),
            ("VisibleInstanceOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate"),
            ("BlueprintReadWrite", "CPF_BlueprintVisible"),
            ("BlueprintReadOnly", "CPF_BlueprintVisible | CPF_BlueprintReadOnly"),
            ("BlueprintAssignable, BlueprintCallable", "CPF_BlueprintAssignable | CPF_BlueprintCallable"),
            ("Config, GlobalConfig", "CPF_Config | CPF_GlobalConfig"),
            ("Transient, DuplicateTransient, SaveGame", "CPF_Transient | CPF_DuplicateTransient | CPF_SaveGame"),
            ("Instanced", "CPF_InstancedReference | CPF_ExportObject"),
            ("Export, NoClear", "CPF_ExportObject | CPF_NoClear"),
            ("AdvancedDisplay, SimpleDisplay", "CPF_AdvancedDisplay | CPF_SimpleDisplay"),
            ("Interp", "CPF_Edit | CPF_BlueprintVisible | CPF_Interp"),
            ("NonTransactional, AssetRegistrySearchable", "CPF_NonTransactional | CPF_AssetRegistrySearchable"),
            ("ExposeOnSpawn", "CPF_ExposeOnSpawn"),
            ('BlueprintReadOnly, meta=(ExposeOnSpawn="true")', "CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ExposeOnSpawn"),
            ("meta=(ExposeOnSpawn)", "CPF_ExposeOnSpawn"),
            ('meta=(ExposeOnSpawn="false")', "CPF_None"),
            ("editanywhere, blueprintreadonly", "CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly"),
            ("Replicated, ReplicatedUsing=OnRep_X, NotReplicated, RepRetry, Category=A, meta=(Anything)", "CPF_None"),
            ("EditAnywhere, VisibleAnywhere", "CPF_Edit | CPF_EditConst"),
        ]
        for specifiers, expected in cases:
            with self.subTest(specifiers=specifiers):
                self.assertEqual(property_flags(member("UPROPERTY", specifiers, "int32 X;")), expected)


class FunctionFlagsTest(unittest.TestCase):
    def test_specifiers_and_shapes(self):
        cases = [
            ("", "void Go();", "public", "FUNC_Native | FUNC_Public"),
            ("BlueprintCallable", "void Go();", "protected", "FUNC_Native | FUNC_BlueprintCallable | FUNC_Protected"),
            ("BlueprintPure", "int32 Get() const;", "private",
             "FUNC_Native | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Private | FUNC_HasOutParms"),
            ("BlueprintCallable, BlueprintPure=false", "int32 Roll();", "public",
             "FUNC_Native | FUNC_BlueprintCallable | FUNC_Public | FUNC_HasOutParms"),
            ("BlueprintNativeEvent, BlueprintCallable", "void OnHit(float Damage);", "public",
             "FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_Public"),
            ("BlueprintImplementableEvent", "void OnHit(int32& OutCount);", "public",
             "FUNC_Event | FUNC_BlueprintEvent | FUNC_Public | FUNC_HasOutParms"),
            ("BlueprintCallable", "static void Spawn(UObject* Outer, float Delay = 0.f);", "public",
             "FUNC_Native | FUNC_BlueprintCallable | FUNC_Static | FUNC_Public | FUNC_HasDefaults"),
            ("Exec, BlueprintAuthorityOnly, BlueprintCosmetic", "void Cheat(const FString& Args);", "public",
             "FUNC_Native | FUNC_Exec | FUNC_BlueprintAuthorityOnly | FUNC_BlueprintCosmetic | FUNC_Public"),
            ("CallInEditor, Category=\"Debug\", meta=(DevelopmentOnly)", "void Dump();", "public",
             "FUNC_Native | FUNC_Public"),
        ]
        for specifiers, declaration, access, expected in cases:
            with self.subTest(declaration=declaration, specifiers=specifiers):
                self.assertEqual(function_flags(member("UFUNCTION", specifiers, declaration, access)), expected)

    def test_parameter_flags(self):
        fn = member("UFUNCTION", "", "void Go(int32 A, const int32 B, const FVector& C, FVector& D, "
                                     "UPARAM(ref) TArray<int32>& E, const UObject* F);")
        self.assertEqual([param_flags(p) for p in fn.params], [
            "CPF_Parm", "CPF_Parm | CPF_ConstParm", "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm",
            "CPF_Parm | CPF_OutParm", "CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "CPF_Parm | CPF_ConstParm"])


if __name__ == "__main__":
    unittest.main()
