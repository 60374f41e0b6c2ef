import textwrap
import unittest

from header_parser import parse_header


def parse(source: str):
    return parse_header("/abs/Test.h", textwrap.dedent(source))


class ClassParsingTest(unittest.TestCase):
    def test_class_with_interfaces_initializer_constructor_and_body_line(self):
        model = parse("""\
            #pragma once
            #include "Test.generated.h"

            UCLASS(Blueprintable, config=Game, meta=(BlueprintSpawnableComponent, DisplayName="Weapon Base"))
            class GAME_API AWeapon final : public AActor, public IAttackInstigator, public FTickableObject, public IDamageable
            {
            	GENERATED_BODY()
            public:
            	AWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
            	~AWeapon();
            	virtual void Fire_Implementation();
            	struct FNested { AWeapon(int32 NotAConstructor); };
            };
            """)
        weapon, = model.classes
        self.assertEqual((weapon.kind, weapon.name, weapon.line), ("class", "AWeapon", 5))
        self.assertEqual(weapon.super_name, "AActor")
        self.assertEqual(weapon.interfaces, ["IAttackInstigator", "IDamageable"])
        self.assertEqual((weapon.body.line, weapon.body_macro), (7, "GENERATED_BODY"))
        self.assertTrue(weapon.has_initializer_constructor)
        self.assertIn("Fire_Implementation", weapon.declared_members)
        self.assertEqual(weapon.metadata, [("Blueprintable", ""), ("config", "Game"),
                                           ("BlueprintSpawnableComponent", ""), ("DisplayName", "Weapon Base")])

    def test_constructor_detection(self):
        for body, expected in [
            ("UThing();", False),
            ("UThing(const class FObjectInitializer& X);", True),
            ("UThing(const FObjectInitializer&) : Super() {}", True),
            ("void Reset(const FObjectInitializer& X);", False),
        ]:
            with self.subTest(body=body):
                thing, = parse(f"UCLASS() class UThing : public UObject {{ GENERATED_BODY() {body} }};").classes
                self.assertEqual(thing.has_initializer_constructor, expected)

    def test_generated_uclass_body_and_multi_line_body_macro(self):
        thing, = parse("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_UCLASS_BODY(\n\t)\n};\n").classes
        self.assertEqual((thing.body_macro, thing.body.line, thing.body.end_line), ("GENERATED_UCLASS_BODY", 4, 5))
        self.assertTrue(thing.declares_initializer_constructor)

    def test_struct_with_base_and_plain_code_around_it(self):
        model = parse("""\
            namespace Detail { struct FHelper { int32 X; }; }
            template<class T> class TBox { T Value; };
            enum class ELocal : uint8 { A, B };
            USTRUCT(BlueprintType, Atomic)
            struct FDamageInfo : public FTableRowBase
            {
            	GENERATED_BODY()
            	UPROPERTY(EditAnywhere)
            	float Amount = 0.f;
            	bool operator==(const FDamageInfo& Other) const { return Amount == Other.Amount; }
            };
            USTRUCT() struct FPlain { GENERATED_BODY() };
            """)
        damage, plain = model.structs
        self.assertEqual((damage.name, damage.super_name), ("FDamageInfo", "FTableRowBase"))
        self.assertEqual([p.name for p in damage.properties], ["Amount"])
        self.assertEqual(damage.metadata, [("BlueprintType", ""), ("Atomic", "")])
        self.assertIsNone(plain.super_name)
        self.assertEqual(model.enums, [])

    def test_interface_pairs_the_u_class_with_its_i_class(self):
        model = parse("""\
            UINTERFACE(MinimalAPI, Blueprintable)
            class UInteractable : public UInterface
            {
            	GENERATED_BODY()
            };
            class GAME_API IInteractable
            {
            	GENERATED_BODY()
            public:
            	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
            	bool CanInteract(AActor* By) const;
            	UFUNCTION(BlueprintImplementableEvent)
            	void OnFocused();
            };
            """)
        interface, = model.classes
        self.assertEqual((interface.kind, interface.super_name), ("interface", "UInterface"))
        native = interface.native_interface
        self.assertEqual((native.kind, native.name, native.body.line), ("native_interface", "IInteractable", 8))
        self.assertEqual([(f.name, f.is_native_event, f.is_implementable_event) for f in native.functions],
                         [("CanInteract", True, False), ("OnFocused", False, True)])

    def test_editor_only_properties_are_not_reflected_in_the_game_build(self):
        thing, = parse("""\
            UCLASS() class UThing : public UObject { GENERATED_BODY()
            #if WITH_EDITORONLY_DATA
            	UPROPERTY() FString Note;
            #endif
            	UPROPERTY() int32 Count;
            };""").classes
        self.assertEqual([p.name for p in thing.properties], ["Count"])


class EnumParsingTest(unittest.TestCase):
    def test_enum_forms_values_and_umeta(self):
        model = parse("""\
            UENUM(BlueprintType)
            enum class EClimbingType : uint8
            {
            	None,
            	Ledge = 3 UMETA(DisplayName = "Ledge \\"grab\\"", Hidden),
            	Wall,
            	Alias = Ledge,
            	Mask = (1 << 4) | 0x0F,
            	Qualified = EClimbingType::Wall + 1,
            	Before UMETA(Hidden) = 9,
            };
            UENUM()
            enum ELegacy : int32 { Minus = -2, Next, Oct = 010, Bin = 0b101u, Big = 1'000 };
            """)
        climbing, legacy = model.enums
        self.assertEqual((climbing.name, climbing.underlying_type, climbing.is_enum_class), ("EClimbingType", "uint8", True))
        self.assertEqual([(e.name, e.value) for e in climbing.enumerators],
                         [("None", 0), ("Ledge", 3), ("Wall", 4), ("Alias", 3), ("Mask", 31), ("Qualified", 5),
                          ("Before", 9)])
        self.assertEqual(climbing.enumerators[1].metadata, [("DisplayName", 'Ledge "grab"'), ("Hidden", "")])
        self.assertEqual(climbing.enumerators[-1].metadata, [("Hidden", "")])
        self.assertFalse(legacy.is_enum_class)
        self.assertEqual([(e.name, e.value) for e in legacy.enumerators],
                         [("Minus", -2), ("Next", -1), ("Oct", 8), ("Bin", 5), ("Big", 1000)])

    def test_namespaced_enum_is_named_by_its_namespace(self):
        commit, = parse("""\
            UENUM(BlueprintType)
            namespace ETextCommit
            {
            	enum Type : int
            	{
            		Default,
            		OnEnter UMETA(DisplayName = "Enter"),
            		OnUserMovedFocus = ETextCommit::OnEnter + 1,
            		OnCleared,
            	};
            }
            """).enums
        self.assertEqual((commit.name, commit.inner_name, commit.cpp_type, commit.underlying_type, commit.line),
                         ("ETextCommit", "Type", "ETextCommit::Type", "int", 2))
        self.assertEqual([(e.name, e.value) for e in commit.enumerators],
                         [("Default", 0), ("OnEnter", 1), ("OnUserMovedFocus", 2), ("OnCleared", 3)])
        self.assertEqual(commit.enumerators[1].metadata, [("DisplayName", "Enter")])


class DelegateParsingTest(unittest.TestCase):
    def test_every_arity_and_the_return_value_form(self):
        arities = ["", "_OneParam", "_TwoParams", "_ThreeParams", "_FourParams", "_FiveParams", "_SixParams",
                   "_SevenParams", "_EightParams", "_NineParams"]
        for count, suffix in enumerate(arities):
            args = "".join(f", int32, P{i}" for i in range(count))
            for macro, prefix, multicast in [(f"DECLARE_DYNAMIC_MULTICAST_DELEGATE{suffix}", "", True),
                                             (f"DECLARE_DYNAMIC_DELEGATE{suffix}", "", False),
                                             (f"DECLARE_DYNAMIC_DELEGATE_RetVal{suffix}", "bool, ", False)]:
                with self.subTest(macro=macro):
                    delegate, = parse(f"{macro}({prefix}FOnThing{args});").delegates
                    self.assertEqual(delegate.name, "FOnThing")
                    self.assertEqual(delegate.is_multicast, multicast)
                    self.assertEqual([p.name for p in delegate.params], [f"P{i}" for i in range(count)])
                    self.assertEqual(delegate.return_type, "bool" if prefix else None)

    def test_parameter_types_and_site(self):
        delegate, = parse("\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHit,\n"
                          "\tconst FHitResult&, Hit, TSubclassOf<UDamageType>, Type);").delegates
        self.assertEqual((delegate.site.line, delegate.site.end_line), (2, 3))
        self.assertEqual([(p.type, p.member_type, p.is_const, p.is_reference) for p in delegate.params],
                         [("const FHitResult&", "FHitResult", True, True),
                          ("TSubclassOf<UDamageType>", "TSubclassOf<UDamageType>", False, False)])

    def test_a_delegate_declared_in_a_uclass_belongs_to_it(self):
        model = parse("""\
            DECLARE_DYNAMIC_DELEGATE(FOnFileScope);
            UCLASS() class UEditableTextBox : public UWidget
            {
            	GENERATED_BODY()
            public:
            	DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnCommitted, const FText&, Text, ETextCommit::Type, Method);
            protected:
            	DECLARE_DYNAMIC_DELEGATE(FOnInner);
            	UPROPERTY(BlueprintAssignable) FOnCommitted OnTextCommitted;
            };""")
        self.assertEqual([(d.name, d.owner, d.access) for d in model.delegates],
                         [("FOnFileScope", None, "public"), ("FOnCommitted", "UEditableTextBox", "public"),
                          ("FOnInner", "UEditableTextBox", "protected")])
        self.assertEqual([p.member_type for p in model.delegates[1].params], ["FText", "ETextCommit::Type"])
        self.assertEqual([p.name for p in model.classes[0].properties], ["OnTextCommitted"])


if __name__ == "__main__":
    unittest.main()
