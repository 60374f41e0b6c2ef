import unittest

from checks import check_header, index_types
from diagnostics import HeaderError
from header_parser import parse_header

# A parent class from another header, as a dependency module declares it.
_PARENT = """UCLASS()
class UAttackBase : public UObject
{
	GENERATED_BODY()
public:
	UPROPERTY() TObjectPtr<AActor> Owner;
protected:
	UPROPERTY() float Damage = 0.f;
};
"""


def _check(source: str) -> None:
    model = parse_header("/abs/Child.h", source)
    check_header(model, index_types([parse_header("/abs/AttackBase.h", _PARENT), model]))


def _class(base: str, body: str) -> str:
    return f"UCLASS()\nclass UChild : public {base}\n{{\n\tGENERATED_BODY()\npublic:\n{body}\n}};\n"   # body on line 6


class ParameterNameTest(unittest.TestCase):
    def test_a_parameter_may_not_hide_a_reflected_property_of_its_class(self):
        cases = [
            ("own property", _class("UObject", "\tUPROPERTY() int32 Amount;\n\tUFUNCTION()\n\tvoid Add(int32 Amount);"),
             8, "parameter 'Amount' of UFUNCTION 'Add' shadows the property 'UChild::Amount': "
                "give the parameter another name"),
            ("property of a parent in another header",
             _class("UAttackBase", "\tUFUNCTION()\n\tvoid Init(AActor* InOwner,\n\t\tUObject* Owner);"), 8,
             "parameter 'Owner' of UFUNCTION 'Init' shadows the property 'UAttackBase::Owner': "
             "give the parameter another name"),
            ("protected property of a grandparent, names compared without case",
             "UCLASS() class UMiddle : public UAttackBase { GENERATED_BODY() };\n"
             + _class("UMiddle", "\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid OnHit(float damage);"), 8,
             "parameter 'damage' of UFUNCTION 'OnHit' shadows the property 'UAttackBase::Damage': "
             "give the parameter another name"),
            ("static function", _class("UAttackBase", "\tUFUNCTION()\n\tstatic void Make(AActor* Owner);"), 7,
             "parameter 'Owner' of UFUNCTION 'Make' shadows the property 'UAttackBase::Owner': "
             "give the parameter another name"),
        ]
        for name, source, line, message in cases:
            with self.subTest(name):
                with self.assertRaises(HeaderError) as caught:
                    _check(source)
                self.assertEqual((caught.exception.line, caught.exception.message), (line, message))

    def test_names_outside_the_reflected_scope_are_free(self):
        cases = [
            ("renamed parameters", _class("UAttackBase", "\tUFUNCTION()\n\tvoid Init(AActor* InOwner, float InDamage);")),
            ("a plain member of the same name",
             _class("UObject", "\tint32 Amount = 0;\n\tUFUNCTION()\n\tvoid Add(int32 Amount);")),
            ("a plain function", _class("UAttackBase", "\tvoid Init(AActor* Owner);")),
            ("a property of an unrelated class",
             _class("UObject", "\tUFUNCTION()\n\tvoid Follow(AActor* Owner);")),
            ("a parent the module cannot see", _class("UUnknownBase", "\tUFUNCTION()\n\tvoid Follow(AActor* Owner);")),
            ("a delegate parameter", "DECLARE_DYNAMIC_DELEGATE_OneParam(FOnOwner, AActor*, Owner);\n"
                                     + _class("UAttackBase", "")),
        ]
        for name, source in cases:
            with self.subTest(name):
                _check(source)


class AccessorTest(unittest.TestCase):
    def test_setter_and_getter_must_name_a_member_function(self):
        cases = [
            ("missing default setter", _class("UObject", "\tUPROPERTY(EditAnywhere, Setter)\n\tint32 Charge;"), 6,
             "'UChild' declares no function 'SetCharge' for the Setter of property 'Charge'"),
            ("missing named getter", _class("UObject", "\tUPROPERTY(Getter = ReadCharge)\n\tint32 Charge;\n"
                                                       "\tint32 GetCharge() const;"), 6,
             "'UChild' declares no function 'ReadCharge' for the Getter of property 'Charge'"),
            ("a call instead of a name", _class("UObject", "\tUPROPERTY(Setter = SetCharge())\n\tint32 Charge;"), 6,
             "the Setter of property 'Charge' must name a member function, found 'SetCharge()'"),
            ("a list instead of a name", _class("UObject", "\tUPROPERTY(Getter = (A, B))\n\tint32 Charge;"), 6,
             "the Getter of property 'Charge' must name a member function, found 'A, B'"),
            ("a struct's setter", "USTRUCT()\nstruct FStats\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Setter = \"Set Armor\")\n"
                                  "\tint32 Armor;\n};", 5,
             "the Setter of property 'Armor' must name a member function, found 'Set Armor'"),
        ]
        for name, source, line, message in cases:
            with self.subTest(name):
                with self.assertRaises(HeaderError) as caught:
                    _check(source)
                self.assertEqual((caught.exception.line, caught.exception.message), (line, message))

    def test_accessors_may_be_any_member_function_of_the_class_or_a_reflected_parent(self):
        cases = [
            ("plain and private functions", _class("UObject", "\tUPROPERTY(Setter, Getter = \"ReadCharge\") int32 Charge;\n"
                                                              "\tint32 ReadCharge() const { return Charge; }\n"
                                                              "private:\n\tvoid SetCharge(int32 NewCharge);")),
            ("a UFUNCTION", _class("UObject", "\tUPROPERTY(Setter) int32 Charge;\n"
                                             "\tUFUNCTION(BlueprintCallable) void SetCharge(int32 NewCharge);")),
            ("a parent's function", "UCLASS() class UMiddle : public UAttackBase { GENERATED_BODY()\n"
                                    "\tvoid SetCharge(int32 NewCharge); };\n"
                                    + _class("UMiddle", "\tUPROPERTY(Setter) int32 Charge;")),
        ]
        for name, source in cases:
            with self.subTest(name):
                _check(source)


class SetElementTest(unittest.TestCase):
    _UNHASHED = "USTRUCT()\nstruct FCell\n{\n\tGENERATED_BODY()\n\tUPROPERTY() int32 X = 0;\n};\n"   # 6 lines

    def test_a_set_of_a_reflected_struct_needs_its_hash(self):
        cases = [
            ("in a class", self._UNHASHED + _class("UObject", "\tUPROPERTY()\n\tTSet<FCell> Cells;"), 12),
            ("in a struct", self._UNHASHED + "USTRUCT()\nstruct FGrid\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n"
                                             "\tTSet< const FCell > Cells;\n};", 11),
        ]
        for name, source, line in cases:
            with self.subTest(name):
                with self.assertRaises(HeaderError) as caught:
                    _check(source)
                self.assertEqual((caught.exception.line, caught.exception.message),
                                 (line, "UPROPERTY 'Cells' is a TSet of 'FCell', which has no GetTypeHash: "
                                        "declare 'friend uint32 GetTypeHash(const FCell& Value)' in it"))

    def test_element_types_with_a_hash_or_unknown_to_the_tool_pass(self):
        cells = _class("UObject", "\tUPROPERTY()\n\tTSet<FCell> Cells;")
        cases = [
            ("friend hash", "USTRUCT()\nstruct FCell\n{\n\tGENERATED_BODY()\n"
                            "\tfriend uint32 GetTypeHash(const FCell& Cell) { return 0; }\n};\n" + cells),
            ("free hash", self._UNHASHED + "inline uint32 GetTypeHash(const FCell& Cell) { return 0; }\n" + cells),
            ("a type the tool cannot see", cells),
            ("pointers, enums and names", _class("UObject", "\tUPROPERTY() TSet<AActor*> Actors;\n"
                                                            "\tUPROPERTY() TSet<EMode> Modes;\n\tUPROPERTY() TSet<FName> Names;")),
        ]
        for name, source in cases:
            with self.subTest(name):
                _check(source)


if __name__ == "__main__":
    unittest.main()
