import unittest

from header_parser import parse_header


def members(body: str):
    source = f"UCLASS()\nclass UThing : public UObject\n{{\n\tGENERATED_BODY()\n{body}\n}};\n"
    thing, = parse_header("/abs/Thing.h", source).classes
    return thing


class PropertyParsingTest(unittest.TestCase):
    def test_a_lone_carriage_return_ends_a_comment_and_a_line(self):
        thing, = parse_header("/abs/Thing.h", "UCLASS()\rclass UThing : public UObject\r{\r\t// note\r"
                                              "\tGENERATED_BODY()\r\t// note\r\tUPROPERTY() int32 Count;\r};").classes
        self.assertEqual((thing.body.line, [p.name for p in thing.properties]), (5, ["Count"]))

    def test_declarations_give_name_type_and_specifiers(self):
        cases = [
            ("TMap<TSoftClassPtr<UServiceBase>, TSoftClassPtr<UServiceBase>> Services;",
             "Services", "TMap<TSoftClassPtr<UServiceBase>, TSoftClassPtr<UServiceBase>>"),
            ("TArray<TPair<int32, FName>> Pairs = {};", "Pairs", "TArray<TPair<int32, FName>>"),
            ("class UStaticMesh* Mesh = nullptr;", "Mesh", "class UStaticMesh*"),
            ("TObjectPtr<UTexture2D> Icon{nullptr};", "Icon", "TObjectPtr<UTexture2D>"),
            ("FVector Offset = FVector(1.f, 2.f, 3.f);", "Offset", "FVector"),
            ("mutable int32 Cache;", "Cache", "int32"),
        ]
        for declaration, name, type_text in cases:
            with self.subTest(declaration=declaration):
                prop, = members(f"\tUPROPERTY()\n\t{declaration}").properties
                self.assertEqual((prop.name, prop.type, prop.line), (name, type_text, 5))

    def test_specifiers_and_meta_become_ordered_metadata(self):
        prop, = members('\tUPROPERTY(EditAnywhere, Category = "Combat|Melee", meta = (ClampMin = "0.0", '
                        'AllowedClasses = "/Script/Engine.StaticMesh", EditCondition = "bUse"), SaveGame)\n'
                        '\tfloat Range = 1.f;').properties
        self.assertEqual([s.name for s in prop.specifiers], ["EditAnywhere", "Category", "SaveGame"])
        self.assertEqual(prop.metadata, [("EditAnywhere", ""), ("Category", "Combat|Melee"), ("ClampMin", "0.0"),
                                         ("AllowedClasses", "/Script/Engine.StaticMesh"),
                                         ("EditCondition", "bUse"), ("SaveGame", "")])


class FunctionParsingTest(unittest.TestCase):
    def function(self, declaration: str, access: str = "public"):
        fn, = members(f"{access}:\n\tUFUNCTION(BlueprintCallable)\n\t{declaration}").functions
        return fn

    def test_shapes(self):
        # declaration -> (return type, static, const, has body, pure virtual)
        cases = [
            ("void Plain();", (None, False, False, False, False)),
            ("static float Scale(float X);", ("float", True, False, False, False)),
            ("virtual bool IsReady() const override;", ("bool", False, True, False, False)),
            ("FORCEINLINE int32 Count() const { return Num; }", ("int32", False, True, True, False)),
            ("virtual TArray<FName> Names() const PURE_VIRTUAL(UThing::Names, return {};);",
             ("TArray<FName>", False, True, True, False)),
            ("virtual void Abstract() = 0;", (None, False, False, False, True)),
            ("GAME_API static UObject* Make(UObject* Outer) { return nullptr; }", ("UObject*", True, False, True, False)),
            ("[[nodiscard]] inline TMap<FName, int32> Table() final;", ("TMap<FName, int32>", False, False, False, False)),
            ("const FString& Label() const;", ("const FString&", False, True, False, False)),
            ("void Empty(void);", (None, False, False, False, False)),
        ]
        for declaration, expected in cases:
            with self.subTest(declaration=declaration):
                fn = self.function(declaration)
                self.assertEqual((fn.return_type, fn.is_static, fn.is_const, fn.has_body, fn.is_pure_virtual), expected)

    def test_parameters_kinds_defaults_and_uparam(self):
        fn = self.function("bool Query(UPARAM(ref) TArray<int32>& Values, int32& OutCount, const FVector& Where, "
                           "const UObject* Context, const int32 Limit, TMap<FName, int32> Table, "
                           "UPARAM(DisplayName=\"Speed\") float Rate = 0.f, FVector At = FVector::ZeroVector, "
                           "const FString& Tag = TEXT(\"x, y\"), UObject* Outer = nullptr, TArray<int32> Ids = {}) const;")
        self.assertEqual(
            [(p.name, p.member_type, p.is_const, p.is_reference, p.is_out, p.default) for p in fn.params],
            [("Values", "TArray<int32>", False, True, True, None),
             ("OutCount", "int32", False, True, True, None),
             ("Where", "FVector", True, True, False, None),
             ("Context", "const UObject*", True, False, False, None),
             ("Limit", "int32", True, False, False, None),
             ("Table", "TMap<FName, int32>", False, False, False, None),
             ("Rate", "float", False, False, False, "0.f"),
             ("At", "FVector", False, False, False, "FVector::ZeroVector"),
             ("Tag", "FString", True, True, False, 'TEXT("x, y")'),
             ("Outer", "UObject*", False, False, False, "nullptr"),
             ("Ids", "TArray<int32>", False, False, False, "{}")])
        self.assertEqual([s.name for s in fn.params[0].specifiers], ["ref"])
        self.assertEqual(fn.params[6].metadata, [("DisplayName", "Speed")])
        self.assertEqual(fn.params[0].type, "TArray<int32>&")
        self.assertEqual([m for m in fn.metadata if m[0].startswith("CPP_Default_")],
                         [("CPP_Default_Rate", "0.f"), ("CPP_Default_At", "FVector::ZeroVector"),
                          ("CPP_Default_Tag", 'TEXT("x, y")'), ("CPP_Default_Outer", "nullptr"),
                          ("CPP_Default_Ids", "{}")])

    def test_access_follows_the_sections(self):
        thing = members("\tUFUNCTION() void AfterBody();\n"
                        "protected:\n\tUFUNCTION() void Guarded();\n"
                        "\tstruct FInner { public: int32 X; };\n"
                        "\tUFUNCTION() void StillGuarded();\n"
                        "private:\n\tUFUNCTION() void Hidden();\n")
        self.assertEqual([(f.name, f.access) for f in thing.functions],
                         [("AfterBody", "public"), ("Guarded", "protected"), ("StillGuarded", "protected"),
                          ("Hidden", "private")])


if __name__ == "__main__":
    unittest.main()
