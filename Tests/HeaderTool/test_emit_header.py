import textwrap
import unittest

from emit_header import emit_generated_header
from header_parser import parse_header


def generated_header(source: str, module: str = "CombatSystem", stem: str = "CombatComponent") -> str:
    return emit_generated_header(parse_header(f"/abs/{stem}.h", textwrap.dedent(source)), module, stem)


def macro(text: str, name: str) -> list[str]:
    """The body lines of one #define, without indentation and continuation marks."""
    lines = text.splitlines()
    start = lines.index(f"#define {name} \\")
    body = []
    for line in lines[start + 1:]:
        body.append(line.strip().removesuffix(" \\"))
        if not line.endswith("\\"):
            return body
    return body


class GeneratedHeaderTest(unittest.TestCase):
    def test_class_body_macro(self):
        text = generated_header("""\
            UCLASS()
            class COMBATSYSTEM_API UCombatComponent : public UActorComponent, public IAttackInstigator
            {
            	GENERATED_BODY()
            public:
            	UFUNCTION(BlueprintCallable) void StartMoveset(UAnimMontage* Montage, FGameplayTag Tag);
            	UFUNCTION(BlueprintNativeEvent) bool CanAttack(int32 Combo = 0) const;
            	UFUNCTION(BlueprintNativeEvent) void Reset();
            	virtual void Reset_Implementation();
            	UFUNCTION(BlueprintImplementableEvent) void ReceiveStartMoveset(UAnimMontage* Montage);
            };
            """)
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_4_GENERATED_BODY"), [
            "DECLARE_CLASS(UCombatComponent, UActorComponent, COMBATSYSTEM_API)",
            "friend struct Z_Construct_UClass_UCombatComponent_Statics;",
            "DECLARE_FUNCTION(execStartMoveset);",
            "DECLARE_FUNCTION(execCanAttack);",
            "DECLARE_FUNCTION(execReset);",
            "virtual bool CanAttack_Implementation(int32 Combo) const;",
            "virtual UObject* _getUObject() const override { return const_cast<ThisClass*>(this); }",
            "public:",
        ])

    def test_file_framing_and_enum_forward_declarations(self):
        text = generated_header("""\
            UENUM() enum class EClimbingType : uint8 { None };
            UENUM() enum ELegacy : int32 { A };
            """, module="ClimbingSystem", stem="Climbing-Types")
        lines = text.splitlines()
        self.assertEqual(lines[:4], ["#pragma once", "", '#include "UObject/ObjectMacros.h"',
                                     '#include "UObject/ScriptMacros.h"'])
        self.assertIn("enum class EClimbingType : uint8;\ntemplate<> CLIMBINGSYSTEM_API UEnum* StaticEnum<EClimbingType>();",
                      text)
        self.assertIn("enum ELegacy : int32;\ntemplate<> CLIMBINGSYSTEM_API UEnum* StaticEnum<ELegacy>();", text)
        self.assertEqual(lines[-2:], ["#undef CURRENT_FILE_ID", "#define CURRENT_FILE_ID FID_ClimbingSystem_Climbing_Types_h"])

    def test_generated_uclass_body_declares_the_initializer_constructor(self):
        text = generated_header("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_UCLASS_BODY()\n};\n")
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_4_GENERATED_BODY")[-2:],
                         ["UThing(const FObjectInitializer& ObjectInitializer);", "public:"])

    def test_multi_line_macro_is_reachable_from_both_lines(self):
        text = generated_header("DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDone,\n\tint32, Code);\n")
        self.assertIn("#define FID_CombatSystem_CombatComponent_h_1_DELEGATE \\", text)
        self.assertIn("#define FID_CombatSystem_CombatComponent_h_2_DELEGATE FID_CombatSystem_CombatComponent_h_1_DELEGATE",
                      text)

    def test_struct_body(self):
        text = generated_header("USTRUCT()\nstruct FHit : public FTableRowBase\n{\n\tGENERATED_BODY()\n};\n"
                                "USTRUCT()\nstruct FPlain\n{\n\tGENERATED_BODY()\n};\n")
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_4_GENERATED_BODY"), [
            "friend struct Z_Construct_UScriptStruct_FHit_Statics;",
            "static UScriptStruct* StaticStruct();",
            "using Super = FTableRowBase;",
        ])
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_9_GENERATED_BODY"),
                         ["friend struct Z_Construct_UScriptStruct_FPlain_Statics;", "static UScriptStruct* StaticStruct();"])

    def test_interface_bodies(self):
        text = generated_header("""\
            UINTERFACE(MinimalAPI)
            class UInteractable : public UInterface
            {
            	GENERATED_BODY()
            };
            class IInteractable
            {
            	GENERATED_BODY()
            public:
            	UFUNCTION(BlueprintNativeEvent, BlueprintCallable) bool CanInteract(AActor* By, int32& OutCost) const;
            	UFUNCTION(BlueprintNativeEvent) UObject* Pick(const TArray<UObject*>& From);
            	UFUNCTION(BlueprintImplementableEvent) void OnFocused(float Time);
            	UFUNCTION(BlueprintCallable) virtual void Poke() = 0;
            };
            """)
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_4_GENERATED_BODY"), [
            "DECLARE_CLASS(UInteractable, UInterface, COMBATSYSTEM_API)",
            "friend struct Z_Construct_UClass_UInteractable_Statics;",
            "DECLARE_FUNCTION(execCanInteract);",
            "DECLARE_FUNCTION(execPick);",
            "DECLARE_FUNCTION(execPoke);",
            "public:",
        ])
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_8_GENERATED_BODY"), [
            "protected:",
            "virtual ~IInteractable() {}",
            "public:",
            "using UClassType = UInteractable;",
            "static bool Execute_CanInteract(const UObject* O, AActor* By, int32& OutCost);",
            "virtual bool CanInteract_Implementation(AActor*, int32&) const { return {}; }",
            "static UObject* Execute_Pick(UObject* O, const TArray<UObject*>& From);",
            "virtual UObject* Pick_Implementation(const TArray<UObject*>&) { return {}; }",
            "static void Execute_OnFocused(UObject* O, float Time);",
            "virtual UObject* _getUObject() const = 0;",
        ])

    def test_delegate_macros(self):
        text = generated_header("""\
            DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHealthChanged, float, NewHealth, const FHitResult&, Hit);
            DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FCanUse, int32&, Charges);
            DECLARE_DYNAMIC_DELEGATE(FOnDone);
            """)
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_1_DELEGATE"), [
            "struct FOnHealthChanged_Parms", "{", "float NewHealth;", "FHitResult Hit;", "};",
            "inline void FOnHealthChanged_DelegateWrapper(const FMulticastScriptDelegate& D, float NewHealth, "
            "const FHitResult& Hit)",
            "{", "FOnHealthChanged_Parms Parms{};", "Parms.NewHealth = NewHealth;", "Parms.Hit = Hit;",
            "D.ProcessMulticastDelegate<UObject>(&Parms);", "}",
        ])
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_2_DELEGATE"), [
            "struct FCanUse_Parms", "{", "int32 Charges;", "bool ReturnValue;", "};",
            "inline bool FCanUse_DelegateWrapper(const FScriptDelegate& D, int32& Charges)",
            "{", "FCanUse_Parms Parms{};", "Parms.Charges = Charges;", "D.ProcessDelegate<UObject>(&Parms);",
            "Charges = Parms.Charges;", "return Parms.ReturnValue;", "}",
        ])
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_3_DELEGATE"), [
            "struct FOnDone_Parms", "{", "};",
            "inline void FOnDone_DelegateWrapper(const FScriptDelegate& D)",
            "{", "FOnDone_Parms Parms{};", "D.ProcessDelegate<UObject>(&Parms);", "}",
        ])

    def test_a_class_scoped_delegate_declares_members_of_its_class(self):
        text = generated_header("""\
            UCLASS() class UTextBox : public UObject
            {
            	GENERATED_BODY()
            public:
            	DECLARE_DYNAMIC_DELEGATE_OneParam(FOnCommitted, ETextCommit::Type, Method);
            };
            """)
        self.assertEqual(macro(text, "FID_CombatSystem_CombatComponent_h_5_DELEGATE"), [
            "struct FOnCommitted_Parms", "{", "ETextCommit::Type Method;", "};",
            "static void FOnCommitted_DelegateWrapper(const FScriptDelegate& D, ETextCommit::Type Method)",
            "{", "FOnCommitted_Parms Parms{};", "Parms.Method = Method;", "D.ProcessDelegate<UObject>(&Parms);", "}",
            "friend struct Z_Construct_UDelegateFunction_UTextBox_OnCommitted__DelegateSignature_Statics;",
        ])

    def test_a_namespaced_enum_is_declared_in_its_namespace(self):
        text = generated_header("UENUM()\nnamespace ETextCommit { enum Type : int { Default }; }\n", "SlateCore")
        self.assertIn("namespace ETextCommit { enum Type : int; }\n"
                      "template<> SLATECORE_API UEnum* StaticEnum<ETextCommit::Type>();", text)


if __name__ == "__main__":
    unittest.main()
