import unittest

from diagnostics import HeaderError
from header_parser import parse_header

_CLASS = "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n"   # body starts on line 5


class ErrorMessageTest(unittest.TestCase):
    def assert_error(self, source: str, line: int, message: str):
        with self.assertRaises(HeaderError) as caught:
            parse_header("/abs/Thing.h", source)
        self.assertEqual((caught.exception.line, caught.exception.message), (line, message))

    def test_rules_the_build_enforces(self):
        cases = [
            ("bitfield", _CLASS + "\tUPROPERTY()\n\tuint8 bReady : 1;\n};", 6,
             "UPROPERTY 'bReady' cannot be a bitfield: declare it as 'bool bReady'"),
            ("missing GENERATED_BODY", "\nUCLASS()\nclass UThing : public UObject\n{\n};", 3,
             "UCLASS 'UThing' has no GENERATED_BODY()"),
            ("missing GENERATED_BODY in a struct", "USTRUCT()\nstruct FThing\n{\n\tint32 X;\n};", 2,
             "USTRUCT 'FThing' has no GENERATED_BODY()"),
            ("missing GENERATED_BODY in an I-class",
             "UINTERFACE()\nclass UUsable : public UInterface { GENERATED_BODY() };\nclass IUsable\n{\n};", 3,
             "interface class 'IUsable' has no GENERATED_BODY()"),
            ("unbalanced parentheses", _CLASS + "\tUPROPERTY(EditAnywhere, meta=(ClampMin=0)\n\tint32 X;\n};", 5,
             "unbalanced parentheses in UPROPERTY(...)"),
            ("unbalanced parentheses in a declaration", _CLASS + "\tUFUNCTION()\n\tvoid Go(int32 X;\n};", 5,
             "unbalanced parentheses in the declaration of UFUNCTION 'Go'"),
            ("unknown UPROPERTY specifier", _CLASS + "\tUPROPERTY(EditAnywhere,\n\t\tBlueprintReadWirte)\n\tint32 X;\n};",
             6, "unknown UPROPERTY specifier 'BlueprintReadWirte'"),
            ("unknown UFUNCTION specifier", _CLASS + "\tUFUNCTION(BlueprintCallabel)\n\tvoid Go();\n};", 5,
             "unknown UFUNCTION specifier 'BlueprintCallabel'"),
            ("unknown UCLASS specifier", "UCLASS(Blueprintabel)\nclass UThing : public UObject { GENERATED_BODY() };",
             1, "unknown UCLASS specifier 'Blueprintabel'"),
            ("unknown UPARAM specifier", _CLASS + "\tUFUNCTION()\n\tvoid Go(UPARAM(rf) int32& X);\n};", 6,
             "unknown UPARAM specifier 'rf'"),
            ("delegate in a plain class", "struct FHolder\n{\n\tDECLARE_DYNAMIC_DELEGATE(FOnDone);\n};", 3,
             "declare dynamic delegates at file scope or in a UCLASS"),
            ("delegate in a USTRUCT", "USTRUCT()\nstruct FHolder\n{\n\tGENERATED_BODY()\n\tDECLARE_DYNAMIC_DELEGATE(FOnDone);\n};",
             5, "declare dynamic delegates at file scope or in a UCLASS"),
            ("delegate in a function body of a UCLASS",
             _CLASS + "\tvoid Go()\n\t{\n\t\tDECLARE_DYNAMIC_DELEGATE(FOnDone);\n\t}\n};", 7,
             "declare dynamic delegates at file scope or in a UCLASS"),
            ("enum without underlying type", "UENUM()\nenum class EMode\n{\n\tA,\n};", 2,
             "UENUM 'EMode' needs an explicit underlying type, e.g. 'enum class EMode : uint8'"),
            ("UPROPERTY before a function", _CLASS + "\tUPROPERTY()\n\tvoid Go();\n};", 5,
             "UPROPERTY must be followed by a member variable declaration"),
            ("UPROPERTY at the end of the class", _CLASS + "\tUPROPERTY()\n};", 5,
             "UPROPERTY must be followed by a member variable declaration"),
            ("UPROPERTY before another macro", _CLASS + "\tUPROPERTY()\n\tUPROPERTY()\n\tint32 X;\n};", 5,
             "UPROPERTY must be followed by a member variable declaration"),
            ("unterminated class", _CLASS + "\tUPROPERTY()\n\tint32 X;\n\tvoid Go() { if (X) { } }\n", 2,
             "class 'UThing' is not terminated: missing '};'"),
            ("missing semicolon after class", _CLASS + "}\nint32 X;", 5, "expected ';' after the definition of 'UThing'"),
            ("stray closing brace", "int32 X;\n}\n", 2, "unbalanced '}'"),
        ]
        for name, source, line, message in cases:
            with self.subTest(name):
                self.assert_error(source, line, message)

    def test_declarations_the_generated_code_cannot_handle(self):
        cases = [
            ("C-style array", _CLASS + "\tUPROPERTY()\n\tint32 Slots[4];\n};", 6,
             "UPROPERTY 'Slots' cannot be a C-style array: use TArray"),
            ("static property", _CLASS + "\tUPROPERTY()\n\tstatic int32 Count;\n};", 6, "UPROPERTY 'Count' cannot be static"),
            ("two variables", _CLASS + "\tUPROPERTY()\n\tint32 A, B;\n};", 6,
             "UPROPERTY declares more than one variable: declare 'A' on its own"),
            ("unnamed parameter", _CLASS + "\tUFUNCTION()\n\tvoid Go(int32);\n};", 6,
             "every parameter of UFUNCTION 'Go' needs a type and a name"),
            ("reserved parameter name", _CLASS + "\tUFUNCTION()\n\tvoid Go(int32 Parms);\n};", 6,
             "parameter name 'Parms' of UFUNCTION 'Go' is reserved for generated code"),
            ("event with a body", _CLASS + "\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid OnGo() {}\n};", 5,
             "event 'OnGo' must not have a body: it is generated"),
            ("static event", _CLASS + "\tUFUNCTION(BlueprintNativeEvent)\n\tstatic void OnGo();\n};", 5,
             "event 'OnGo' cannot be static"),
            ("event returning a reference", _CLASS + "\tUFUNCTION(BlueprintImplementableEvent)\n\tFString& Name();\n};", 5,
             "event 'Name' cannot return a reference"),
            ("overloaded function", _CLASS + "\tUFUNCTION()\n\tvoid Go();\n\tUFUNCTION()\n\tvoid Go(int32 X);\n};", 7,
             "UFUNCTION 'Go' is declared twice in 'UThing'"),
            ("function in a struct", "USTRUCT()\nstruct FThing\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Go();\n};", 5,
             "USTRUCT 'FThing' cannot have UFUNCTIONs"),
            ("property outside a reflected type", "struct FThing\n{\n\tUPROPERTY()\n\tint32 X;\n};", 3,
             "UPROPERTY must be inside a UCLASS, USTRUCT or UINTERFACE"),
            ("UCLASS without a base", "UCLASS()\nclass UThing\n{\n\tGENERATED_BODY()\n};", 2,
             "UCLASS 'UThing' must derive from a UObject class"),
            ("UCLASS before a forward declaration", "UCLASS()\nclass UThing;", 1,
             "UCLASS must be followed by a class definition"),
            ("interface without its I-class", "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};", 2,
             "UINTERFACE 'UUsable' must be followed by class 'IUsable'"),
            ("function on the U-class of an interface",
             "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Use();\n};", 5,
             "declare the functions of 'UUsable' in 'IUsable'"),
            ("property on an interface",
             "UINTERFACE()\nclass UUsable : public UInterface { GENERATED_BODY() };\n"
             "class IUsable\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 X;\n};", 6,
             "interface 'IUsable' cannot have UPROPERTYs"),
            ("unknown delegate macro", "DECLARE_DYNAMIC_MULTICAST_DELEGATE_RetVal(bool, FOnAsk);", 1,
             "unknown delegate macro 'DECLARE_DYNAMIC_MULTICAST_DELEGATE_RetVal'"),
            ("wrong delegate arity", "\nDECLARE_DYNAMIC_DELEGATE_TwoParams(FOnHit, int32, A, float);", 2,
             "DECLARE_DYNAMIC_DELEGATE_TwoParams expects 5 arguments, found 4"),
            ("namespaced enum without underlying type", "UENUM()\nnamespace ETextCommit\n{\n\tenum Type { Default };\n}", 4,
             "UENUM 'ETextCommit' needs an explicit underlying type, e.g. 'enum Type : uint8'"),
            ("enum class in a UENUM namespace", "UENUM()\nnamespace ETextCommit\n{\n\tenum class Type : int { A };\n}", 2,
             "UENUM namespace 'ETextCommit' must hold one plain enum, e.g. 'enum Type : uint8 { ... };'"),
            ("more than the enum in a UENUM namespace",
             "UENUM()\nnamespace ETextCommit\n{\n\tenum Type : int { A };\n\tint32 Count;\n}", 2,
             "UENUM namespace 'ETextCommit' must hold nothing but its enum"),
            ("unnamed UENUM namespace", "UENUM()\nnamespace\n{\n\tenum Type : int { A };\n}", 1,
             "UENUM namespace must be followed by its name and '{'"),
            ("unreadable enumerator", "UENUM()\nenum class EMode : uint8\n{\n\tA,\n\tB = Missing + 1,\n};", 5,
             "cannot read the value of 'EMode::B'"),
            ("enumerator shifted too far", "UENUM()\nenum class EMode : uint8 { A = 1 << 64 };", 2,
             "shift out of range in the value of 'EMode::A'"),
            ("GENERATED_BODY twice", _CLASS + "\tGENERATED_BODY()\n};", 5, "GENERATED_BODY() appears twice in 'UThing'"),
        ]
        for name, source, line, message in cases:
            with self.subTest(name):
                self.assert_error(source, line, message)


    def test_constructs_that_would_only_fail_in_generated_code(self):
        cases = [
            ("UCLASS in a namespace", "namespace Game\n{\nUCLASS()\nclass UThing : public UObject { GENERATED_BODY() };\n}", 3,
             "UCLASS must be declared at file scope, not inside a namespace: the generated code names the type "
             "without one"),
            ("USTRUCT in a nested namespace", "namespace Game::Stats\n{\n\tUSTRUCT()\n\tstruct FThing { GENERATED_BODY() };\n}", 3,
             "USTRUCT must be declared at file scope, not inside a namespace: the generated code names the type "
             "without one"),
            ("GENERATED_BODY under #if 0", "UCLASS()\nclass UThing : public UObject\n{\n#if 0\n\tGENERATED_BODY()\n#endif\n};", 5,
             "GENERATED_BODY() of 'UThing' is in a block the build compiles out (#if 0 or editor-only)"),
            ("GENERATED_BODY of a struct in an editor-only block",
             "USTRUCT()\nstruct FThing\n{\n#if WITH_EDITOR\n\tGENERATED_BODY()\n#endif\n};", 5,
             "GENERATED_BODY() of 'FThing' is in a block the build compiles out (#if 0 or editor-only)"),
            ("reference property", _CLASS + "\tUPROPERTY()\n\tFString& Name;\n};", 6,
             "UPROPERTY 'Name' cannot be a reference: reflection needs an object to hold the value, so store the "
             "value or a pointer"),
            ("const reference property", _CLASS + "\tUPROPERTY()\n\tconst TArray<int32>&\n\t\tValues;\n};", 7,
             "UPROPERTY 'Values' cannot be a reference: reflection needs an object to hold the value, so store the "
             "value or a pointer"),
            ("property named Super", _CLASS + "\tUPROPERTY()\n\tint32 Super;\n};", 5,
             "member 'Super' of 'UThing' clashes with the 'Super' that GENERATED_BODY() declares: give it another name"),
            ("UFUNCTION named ThisClass", _CLASS + "\tUFUNCTION()\n\tvoid ThisClass();\n};", 5,
             "member 'ThisClass' of 'UThing' clashes with the 'ThisClass' that GENERATED_BODY() declares: "
             "give it another name"),
            ("plain function named StaticClass", _CLASS + "\tstatic UClass* StaticClass();\n};", 5,
             "member 'StaticClass' of 'UThing' clashes with the 'StaticClass' that GENERATED_BODY() declares: "
             "give it another name"),
            ("struct function named StaticStruct",
             "USTRUCT()\nstruct FThing\n{\n\tGENERATED_BODY()\n\tstatic UScriptStruct* StaticStruct();\n};", 5,
             "member 'StaticStruct' of 'FThing' clashes with the 'StaticStruct' that GENERATED_BODY() declares: "
             "give it another name"),
        ]
        for name, source, line, message in cases:
            with self.subTest(name):
                self.assert_error(source, line, message)

    def test_generated_names_used_rather_than_declared_are_accepted(self):
        cases = [
            ("a default from another class's StaticClass",
             _CLASS + "\tUPROPERTY()\n\tUClass* Type = UObject::StaticClass();\n};"),
            ("a call in an inline body", _CLASS + "\tUClass* Type() const { return StaticClass(); }\n};"),
            ("a namespace around plain code", "namespace Game { struct FPlain { int32 Super; }; }\n" + _CLASS + "};"),
            ("a skipped GENERATED_BODY with an active one",
             "UCLASS()\nclass UThing : public UObject\n{\n#if 0\n\tGENERATED_BODY()\n#else\n\tGENERATED_BODY()\n#endif\n};"),
        ]
        for name, source in cases:
            with self.subTest(name):
                parse_header("/abs/Thing.h", source)


if __name__ == "__main__":
    unittest.main()
