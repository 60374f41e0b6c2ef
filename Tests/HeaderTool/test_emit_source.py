import textwrap
import unittest

from emit_source import emit_generated_source, emit_module_init
from header_parser import parse_header
from naming import text


def generated_source(source: str) -> str:
    return emit_generated_source(parse_header("/abs/Public/CombatComponent.h", textwrap.dedent(source)), "CombatSystem")


def block(text_: str, head: str) -> list[str]:
    """The lines from `head` to the '}' closing it, stripped."""
    lines = [line.strip() for line in text_.splitlines()]
    start = lines.index(head)
    depth = 0
    for i in range(start, len(lines)):
        depth += lines[i].count("{") - lines[i].count("}")
        if depth == 0 and i > start:
            return lines[start:i + 1]
    return lines[start:]


_COMPONENT = """\
    UCLASS(ClassGroup = (Combat), meta = (BlueprintSpawnableComponent))
    class COMBATSYSTEM_API UCombatComponent : public UActorComponent, public IAttackInstigator
    {
    	GENERATED_BODY()
    public:
    	UCombatComponent();
    	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Combat")
    	bool bIsAttack = false;
    	UFUNCTION(BlueprintCallable) void StartMoveset(UAnimMontage* Montage, FGameplayTag Tag);
    	UFUNCTION(BlueprintNativeEvent) bool CanAttack() const;
    	UFUNCTION(BlueprintImplementableEvent) void ReceiveStartMoveset(UAnimMontage* Montage, int32& OutCount);
    	UFUNCTION(BlueprintImplementableEvent) void ReceiveReset();
    	UFUNCTION(BlueprintPure) static float Scale(float Value);
    	UFUNCTION(Exec) static void Cheat();
    protected:
    	UFUNCTION() void Tick();
    };
    """


class ClassSourceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = generated_source(_COMPONENT)

    def test_file_starts_with_includes_and_allows_offsetof(self):
        lines = self.text.splitlines()
        self.assertEqual(lines[:2], ['#include "UObject/GeneratedCppIncludes.h"',
                                     '#include "/abs/Public/CombatComponent.h"'])
        self.assertIn('#pragma GCC diagnostic ignored "-Winvalid-offsetof"', lines)

    def test_parms_structs_strip_references_and_end_with_the_return_value(self):
        self.assertEqual(block(self.text, "struct CombatComponent_eventReceiveStartMoveset_Parms"),
                         ["struct CombatComponent_eventReceiveStartMoveset_Parms", "{", "UAnimMontage* Montage;",
                          "int32 OutCount;", "};"])
        self.assertEqual(block(self.text, "struct CombatComponent_eventScale_Parms"),
                         ["struct CombatComponent_eventScale_Parms", "{", "float Value;", "float ReturnValue;", "};"])
        self.assertNotIn("CombatComponent_eventTick_Parms", self.text)

    def test_event_wrappers(self):
        self.assertIn('static const FName NAME_UCombatComponent_CanAttack(TEXT("CanAttack"));', self.text)
        self.assertEqual(block(self.text, "bool UCombatComponent::CanAttack() const"), [
            "bool UCombatComponent::CanAttack() const", "{",
            "CombatComponent_eventCanAttack_Parms Parms{};",
            "static UFunction* const Function = UCombatComponent::StaticClass()->FindFunctionByName("
            "NAME_UCombatComponent_CanAttack);",
            "const_cast<ThisClass*>(this)->ProcessEvent(Function, &Parms);",
            "return Parms.ReturnValue;", "}"])
        self.assertEqual(block(self.text, "void UCombatComponent::ReceiveStartMoveset(UAnimMontage* Montage, int32& OutCount)"), [
            "void UCombatComponent::ReceiveStartMoveset(UAnimMontage* Montage, int32& OutCount)", "{",
            "CombatComponent_eventReceiveStartMoveset_Parms Parms{};",
            "Parms.Montage = Montage;", "Parms.OutCount = OutCount;",
            "static UFunction* const Function = UCombatComponent::StaticClass()->FindFunctionByName("
            "NAME_UCombatComponent_ReceiveStartMoveset);",
            "ProcessEvent(Function, &Parms);", "OutCount = Parms.OutCount;", "}"])
        self.assertIn("ProcessEvent(Function, nullptr);", block(self.text, "void UCombatComponent::ReceiveReset()"))

    def test_thunks(self):
        cases = {
            "StartMoveset": ["auto& P = *static_cast<CombatComponent_eventStartMoveset_Parms*>(Parms);",
                             "P_THIS->StartMoveset(P.Montage, P.Tag);"],
            "CanAttack": ["auto& P = *static_cast<CombatComponent_eventCanAttack_Parms*>(Parms);",
                          "P.ReturnValue = P_THIS->CanAttack_Implementation();"],
            "Scale": ["auto& P = *static_cast<CombatComponent_eventScale_Parms*>(Parms);",
                      "P.ReturnValue = UCombatComponent::Scale(P.Value);"],
            "Cheat": ["UCombatComponent::Cheat();"],
            "Tick": ["P_THIS->Tick();"],
        }
        for name, body in cases.items():
            with self.subTest(name):
                self.assertEqual(block(self.text, f"DEFINE_FUNCTION(UCombatComponent::exec{name})")[2:-1], body)
        self.assertNotIn("execReceiveStartMoveset", self.text)

    def test_statics_register_properties_functions_and_interfaces(self):
        statics = block(self.text, "struct Z_Construct_UClass_UCombatComponent_Statics")
        self.assertIn("static void Construct(const FObjectInitializer& X) "
                      "{ new ((void*)X.GetObj()) UCombatComponent(); }", statics)
        self.assertIn('AddProperty<decltype(UCombatComponent::bIsAttack)>(Class, {TEXT("bIsAttack"), '
                      'offsetof(UCombatComponent, bIsAttack), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, '
                      '{{TEXT("EditAnywhere"), TEXT("")}, {TEXT("BlueprintReadOnly"), TEXT("")}, '
                      '{TEXT("Category"), TEXT("Combat")}}});', statics)
        self.assertIn('if (UFunction* F = AddFunction(Class, {TEXT("CanAttack"), FUNC_Native | FUNC_Event | '
                      'FUNC_BlueprintEvent | FUNC_Const | FUNC_Public | FUNC_HasOutParms, '
                      'sizeof(CombatComponent_eventCanAttack_Parms), alignof(CombatComponent_eventCanAttack_Parms), '
                      '&UCombatComponent::execCanAttack, {{TEXT("BlueprintNativeEvent"), TEXT("")}}}))', statics)
        self.assertIn('AddProperty<decltype(CombatComponent_eventCanAttack_Parms::ReturnValue)>(F, {TEXT("ReturnValue"), '
                      'offsetof(CombatComponent_eventCanAttack_Parms, ReturnValue), '
                      'CPF_Parm | CPF_OutParm | CPF_ReturnParm, {}});', statics)
        self.assertIn('if (UFunction* F = AddFunction(Class, {TEXT("ReceiveStartMoveset"), FUNC_Event | '
                      'FUNC_BlueprintEvent | FUNC_Public | FUNC_HasOutParms, '
                      'sizeof(CombatComponent_eventReceiveStartMoveset_Parms), '
                      'alignof(CombatComponent_eventReceiveStartMoveset_Parms), nullptr, '
                      '{{TEXT("BlueprintImplementableEvent"), TEXT("")}}}))', statics)
        self.assertIn('AddFunction(Class, {TEXT("Tick"), FUNC_Native | FUNC_Protected, 0, 1, '
                      '&UCombatComponent::execTick, {}});', statics)
        self.assertEqual(statics[-3:], ["AddInterface<UCombatComponent, IAttackInstigator>(Class);", "}", "};"])

    def test_static_class_and_registrar(self):
        self.assertEqual(block(self.text, "UClass* UCombatComponent::StaticClass()"), [
            "UClass* UCombatComponent::StaticClass()", "{",
            "static UClass* const Class = UE::CodeGen::ConstructNativeClass({",
            'TEXT("CombatComponent"),', 'TEXT("/Script/CombatSystem"),', "sizeof(UCombatComponent),",
            "alignof(UCombatComponent),", "CLASS_None,", "NAME_None,", "&UActorComponent::StaticClass,",
            "&Z_Construct_UClass_UCombatComponent_Statics::Construct,",
            "&Z_Construct_UClass_UCombatComponent_Statics::Register,",
            '{{TEXT("ClassGroup"), TEXT("Combat")}, {TEXT("BlueprintSpawnableComponent"), TEXT("")}}});',
            "return Class;", "}"])
        self.assertIn('const TCHAR* UCombatComponent::StaticPackage() { return TEXT("/Script/CombatSystem"); }', self.text)
        self.assertIn("static const UE::CodeGen::FRegisterCompiledInObject "
                      "Z_Register_UCombatComponent(&UCombatComponent::StaticClass);", self.text)

    def test_initializer_constructor_and_empty_registration(self):
        for body in ["GENERATED_BODY()\n\tUThing(const FObjectInitializer& ObjectInitializer);",
                     "GENERATED_UCLASS_BODY()"]:
            with self.subTest(body=body):
                statics = block(generated_source(f"UCLASS()\nclass UThing : public UObject\n{{\n\t{body}\n}};"),
                                "struct Z_Construct_UClass_UThing_Statics")
                self.assertEqual(statics[2:6], [
                    "static void Construct(const FObjectInitializer& X) { new ((void*)X.GetObj()) UThing(X); }",
                    "static void Register(UClass*)", "{", "}"])


class AccessorSourceTest(unittest.TestCase):
    def test_setter_and_getter_are_called_through_wrappers_in_the_statics(self):
        text_ = generated_source("""\
            UCLASS() class UDial : public UObject
            {
            	GENERATED_BODY()
            public:
            	UPROPERTY(EditAnywhere, Setter, Getter) int32 Charge;
            	UPROPERTY(Setter = ApplyLabel) FString Label;
            	UPROPERTY(Getter = "ReadStats") FDialStats Stats;
            	void SetCharge(int32 NewCharge);
            	int32 GetCharge() const;
            	const FDialStats& ReadStats() const;
            private:
            	void ApplyLabel(const FString& NewLabel);
            };
            USTRUCT() struct FDialStats { GENERATED_BODY() UPROPERTY(Setter) int32 Armor; void SetArmor(int32 V); };
            """)
        statics = block(text_, "struct Z_Construct_UClass_UDial_Statics")
        self.assertEqual(statics[3:7], [
            "static void SetCharge_WrapperImpl(void* Object, const void* Value) "
            "{ static_cast<UDial*>(Object)->SetCharge(*static_cast<const decltype(UDial::Charge)*>(Value)); }",
            "static void GetCharge_WrapperImpl(const void* Object, void* Value) "
            "{ *static_cast<decltype(UDial::Charge)*>(Value) = static_cast<const UDial*>(Object)->GetCharge(); }",
            "static void SetLabel_WrapperImpl(void* Object, const void* Value) "
            "{ static_cast<UDial*>(Object)->ApplyLabel(*static_cast<const decltype(UDial::Label)*>(Value)); }",
            "static void GetStats_WrapperImpl(const void* Object, void* Value) "
            "{ *static_cast<decltype(UDial::Stats)*>(Value) = static_cast<const UDial*>(Object)->ReadStats(); }"])
        registrations = [line for line in statics if line.startswith("AddProperty")]
        endings = [", &SetCharge_WrapperImpl, &GetCharge_WrapperImpl});", ", &SetLabel_WrapperImpl, nullptr});",
                   ", nullptr, &GetStats_WrapperImpl});"]
        for line, ending in zip(registrations, endings, strict=True):
            self.assertTrue(line.endswith("}" + ending), line)
        struct_statics = block(text_, "struct Z_Construct_UScriptStruct_FDialStats_Statics")
        self.assertIn("static void SetArmor_WrapperImpl(void* Object, const void* Value) "
                      "{ static_cast<FDialStats*>(Object)->SetArmor(*static_cast<const decltype(FDialStats::Armor)*>(Value)); }",
                      struct_statics)
        self.assertTrue(any(line.endswith(", &SetArmor_WrapperImpl, nullptr});") for line in struct_statics))


class InterfaceSourceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = generated_source("""\
            UINTERFACE(Blueprintable)
            class UInteractable : public UInterface
            {
            	GENERATED_BODY()
            };
            class IInteractable
            {
            	GENERATED_BODY()
            public:
            	UFUNCTION(BlueprintNativeEvent) bool CanInteract(AActor* By, int32& OutCost) const;
            	UFUNCTION(BlueprintImplementableEvent) void OnFocused();
            	UFUNCTION(BlueprintCallable) virtual void Poke(int32 Times) = 0;
            	UFUNCTION(BlueprintPure) static int32 Count();
            };
            """)

    def test_execute_packs_parameters_and_runs_the_event_on_the_object(self):
        self.assertEqual(block(self.text, "bool IInteractable::Execute_CanInteract(const UObject* O, AActor* By, int32& OutCost)"), [
            "bool IInteractable::Execute_CanInteract(const UObject* O, AActor* By, int32& OutCost)", "{",
            "Interactable_eventCanInteract_Parms Parms{};", "Parms.By = By;", "Parms.OutCost = OutCost;",
            "static UFunction* const Function = UInteractable::StaticClass()->FindFunctionByName("
            "NAME_UInteractable_CanInteract);",
            "if (O != nullptr)", "{", "const_cast<UObject*>(O)->ProcessEvent(Function, &Parms);", "}",
            "OutCost = Parms.OutCost;", "return Parms.ReturnValue;", "}"])
        self.assertIn("O->ProcessEvent(Function, nullptr);", block(self.text, "void IInteractable::Execute_OnFocused(UObject* O)"))

    def test_event_members_forward_to_execute(self):
        self.assertEqual(block(self.text, "bool IInteractable::CanInteract(AActor* By, int32& OutCost) const")[2],
                         "return Execute_CanInteract(_getUObject(), By, OutCost);")
        self.assertEqual(block(self.text, "void IInteractable::OnFocused()")[2], "Execute_OnFocused(_getUObject());")

    def test_thunks_call_the_native_implementation_through_the_interface_pointer(self):
        self.assertEqual(block(self.text, "DEFINE_FUNCTION(UInteractable::execCanInteract)")[2:-1], [
            "auto& P = *static_cast<Interactable_eventCanInteract_Parms*>(Parms);",
            "if (IInteractable* Interface = static_cast<IInteractable*>("
            "Context->GetNativeInterfaceAddress(UInteractable::StaticClass())))",
            "{", "P.ReturnValue = Interface->CanInteract_Implementation(P.By, P.OutCost);", "}"])
        self.assertIn("Interface->Poke(P.Times);", block(self.text, "DEFINE_FUNCTION(UInteractable::execPoke)"))
        self.assertEqual(block(self.text, "DEFINE_FUNCTION(UInteractable::execCount)")[2:-1], [
            "auto& P = *static_cast<Interactable_eventCount_Parms*>(Parms);",
            "P.ReturnValue = IInteractable::Count();"])
        self.assertNotIn("execOnFocused", self.text)

    def test_functions_register_on_the_u_class_with_interface_flags(self):
        statics = block(self.text, "struct Z_Construct_UClass_UInteractable_Statics")
        self.assertTrue(any(line.startswith('if (UFunction* F = AddFunction(Class, {TEXT("CanInteract")')
                            for line in statics))
        self.assertIn("CLASS_Interface | CLASS_Abstract,", block(self.text, "UClass* UInteractable::StaticClass()"))
        self.assertIn("&UInterface::StaticClass,", block(self.text, "UClass* UInteractable::StaticClass()"))


class TypeSourceTest(unittest.TestCase):
    def test_struct(self):
        text_ = generated_source("""\
            USTRUCT(BlueprintType)
            struct FDamageInfo : public FTableRowBase
            {
            	GENERATED_BODY()
            	UPROPERTY(EditAnywhere, SaveGame) TMap<FName, TArray<int32>> Table;
            };
            USTRUCT() struct FEmpty { GENERATED_BODY() };
            """)
        self.assertIn('AddProperty<decltype(FDamageInfo::Table)>(Struct, {TEXT("Table"), offsetof(FDamageInfo, Table), '
                      'CPF_Edit | CPF_SaveGame, {{TEXT("EditAnywhere"), TEXT("")}, {TEXT("SaveGame"), TEXT("")}}});',
                      block(text_, "struct Z_Construct_UScriptStruct_FDamageInfo_Statics"))
        self.assertEqual(block(text_, "UScriptStruct* FDamageInfo::StaticStruct()"), [
            "UScriptStruct* FDamageInfo::StaticStruct()", "{",
            "static UScriptStruct* const Struct = UE::CodeGen::ConstructNativeStruct<FDamageInfo>({",
            'TEXT("DamageInfo"),', 'TEXT("/Script/CombatSystem"),', "&FTableRowBase::StaticStruct,",
            "&Z_Construct_UScriptStruct_FDamageInfo_Statics::Register,", '{{TEXT("BlueprintType"), TEXT("")}}});',
            "return Struct;", "}"])
        self.assertIn("nullptr,", block(text_, "UScriptStruct* FEmpty::StaticStruct()"))
        self.assertIn("static void Register(UScriptStruct*)", text_)
        self.assertIn("static const UE::CodeGen::FRegisterCompiledInObject Z_Register_FEmpty(&FEmpty::StaticStruct);", text_)

    def test_enums_register_qualified_names_and_max(self):
        text_ = generated_source("""\
            UENUM(BlueprintType)
            enum class EClimbingType : uint8 { None, Ledge = 4 UMETA(DisplayName = "Ledge Grab"), Wall = 2 };
            UENUM() enum ELegacy : int32 { Low = -3 };
            UENUM() enum class EEmpty : uint8 {};
            UENUM() enum class EHasMax : uint8 { A, EHasMax_MAX };
            """)
        self.assertEqual(block(text_, "template<> COMBATSYSTEM_API UEnum* StaticEnum<EClimbingType>()")[2:12], [
            "static UEnum* const Enum = UE::CodeGen::ConstructNativeEnum({",
            'TEXT("EClimbingType"),', 'TEXT("EClimbingType"),', 'TEXT("/Script/CombatSystem"),', "ECppForm::EnumClass,", "{",
            '{TEXT("EClimbingType::None"), 0, {}},',
            '{TEXT("EClimbingType::Ledge"), 4, {{TEXT("DisplayName"), TEXT("Ledge Grab")}}},',
            '{TEXT("EClimbingType::Wall"), 2, {}},',
            '{TEXT("EClimbingType::EClimbingType_MAX"), 5, {}},'])
        legacy = block(text_, "template<> COMBATSYSTEM_API UEnum* StaticEnum<ELegacy>()")
        self.assertIn("ECppForm::Regular,", legacy)
        self.assertIn('{TEXT("Low"), -3, {}},', legacy)
        self.assertIn('{TEXT("ELegacy_MAX"), -2, {}},', legacy)
        self.assertIn('{TEXT("EEmpty::EEmpty_MAX"), 0, {}},', text_)
        self.assertEqual(text_.count("EHasMax_MAX"), 1)
        self.assertIn("static const UE::CodeGen::FRegisterCompiledInObject "
                      "Z_Register_EClimbingType(&StaticEnum<EClimbingType>);", text_)

    def test_delegate_signatures(self):
        text_ = generated_source("""\
            DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAttackStarted, UAttackBase*, Attack);
            DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FCanUse, const FName&, What);
            DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDone);
            """)
        self.assertEqual(block(text_, "UFunction* FOnAttackStarted::GetDelegateSignature()")[2:10], [
            "static UFunction* const Function = UE::CodeGen::ConstructDelegateSignature({",
            'TEXT("OnAttackStarted__DelegateSignature"),', 'TEXT("/Script/CombatSystem"),', "nullptr,",
            "FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Public,",
            "sizeof(FOnAttackStarted_Parms), alignof(FOnAttackStarted_Parms),",
            "&Z_Construct_UDelegateFunction_OnAttackStarted__DelegateSignature_Statics::Register});",
            "return Function;"])
        self.assertIn('AddProperty<decltype(FOnAttackStarted_Parms::Attack)>(F, {TEXT("Attack"), '
                      'offsetof(FOnAttackStarted_Parms, Attack), CPF_Parm, {}});', text_)
        can_use = block(text_, "UFunction* FCanUse::GetDelegateSignature()")
        self.assertIn("FUNC_Delegate | FUNC_Public | FUNC_HasOutParms,", can_use)
        self.assertIn('AddProperty<decltype(FCanUse_Parms::What)>(F, {TEXT("What"), offsetof(FCanUse_Parms, What), '
                      'CPF_Parm | CPF_ConstParm | CPF_ReferenceParm, {}});', text_)
        self.assertIn("0, 1,", block(text_, "UFunction* FOnDone::GetDelegateSignature()"))
        self.assertIn("static const UE::CodeGen::FRegisterCompiledInObject "
                      "Z_Register_FOnDone(&FOnDone::GetDelegateSignature);", text_)

    def test_class_scoped_delegate_signature_is_registered_under_its_class(self):
        text_ = generated_source("""\
            UCLASS() class UTextBox : public UObject
            {
            	GENERATED_BODY()
            protected:
            	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCommitted, ETextCommit::Type, Method);
            };
            """)
        self.assertEqual(block(text_, "UFunction* UTextBox::FOnCommitted::GetDelegateSignature()")[2:10], [
            "static UFunction* const Function = UE::CodeGen::ConstructDelegateSignature({",
            'TEXT("OnCommitted__DelegateSignature"),', 'TEXT("/Script/CombatSystem"),', "&UTextBox::StaticClass,",
            "FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Protected,",
            "sizeof(UTextBox::FOnCommitted_Parms), alignof(UTextBox::FOnCommitted_Parms),",
            "&Z_Construct_UDelegateFunction_UTextBox_OnCommitted__DelegateSignature_Statics::Register});",
            "return Function;"])
        self.assertIn('AddProperty<decltype(UTextBox::FOnCommitted_Parms::Method)>(F, {TEXT("Method"), '
                      'offsetof(UTextBox::FOnCommitted_Parms, Method), CPF_Parm, {}});', text_)
        self.assertIn("static const UE::CodeGen::FRegisterCompiledInObject "
                      "Z_Register_UTextBox_FOnCommitted(&UTextBox::FOnCommitted::GetDelegateSignature);", text_)

    def test_namespaced_enum_registers_under_its_namespace(self):
        text_ = generated_source("UENUM()\nnamespace ETextCommit { enum Type : int { Default, OnEnter = 3 }; }\n")
        self.assertEqual(block(text_, "template<> COMBATSYSTEM_API UEnum* StaticEnum<ETextCommit::Type>()")[2:11], [
            "static UEnum* const Enum = UE::CodeGen::ConstructNativeEnum({",
            'TEXT("ETextCommit"),', 'TEXT("ETextCommit::Type"),', 'TEXT("/Script/CombatSystem"),',
            "ECppForm::Namespaced,", "{", '{TEXT("ETextCommit::Default"), 0, {}},', '{TEXT("ETextCommit::OnEnter"), 3, {}},',
            '{TEXT("ETextCommit::ETextCommit_MAX"), 4, {}},'])
        self.assertIn("static const UE::CodeGen::FRegisterCompiledInObject "
                      "Z_Register_ETextCommit(&StaticEnum<ETextCommit::Type>);", text_)

    def test_module_init_registers_the_package(self):
        self.assertEqual(emit_module_init("CombatSystem").splitlines()[-1],
                         "static const UE::CodeGen::FRegisterCompiledInPackage "
                         'Z_Register_Package_CombatSystem(TEXT("/Script/CombatSystem"));')

    def test_text_literals_are_escaped(self):
        self.assertEqual(text('Say "hi"\\ \n\tnow'), r'TEXT("Say \"hi\"\\ \n\011now")')


if __name__ == "__main__":
    unittest.main()
