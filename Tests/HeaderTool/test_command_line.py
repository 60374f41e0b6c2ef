import contextlib
import io
import os
import tempfile
import unittest

import HeaderTool

_GOOD = "#include \"Good.generated.h\"\nUCLASS()\nclass UGood : public UObject\n{\n\tGENERATED_BODY()\n};\n"
_BAD = "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 bFlag : 1;\n};\n"


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.out = os.path.join(self.root, "Intermediate", "Game")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name: str, content: str) -> str:
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(content)
        return path

    def run_tool(self, headers: list[str], dependency_headers: list[str] = ()) -> tuple[int, str]:
        listing = self.write("headers.txt", "\n".join(headers) + "\n\n")
        dependency_listing = self.write("dependency-headers.txt", "\n".join(dependency_headers) + "\n")
        stderr = io.StringIO()
        with contextlib.redirect_stderr(stderr):
            code = HeaderTool.main(["--module", "Game", "--output", self.out, "--headers", listing,
                                    "--dependency-headers", dependency_listing])
        return code, stderr.getvalue()

    def outputs(self) -> list[str]:
        return sorted(os.listdir(self.out)) if os.path.isdir(self.out) else []

    def test_writes_every_output_and_leaves_unchanged_files_alone(self):
        good = self.write("Public/Good.h", _GOOD)
        other = self.write("Private/Other.h", "USTRUCT()\nstruct FOther\n{\n\tGENERATED_BODY()\n};\n")
        self.assertEqual(self.run_tool([good, other]), (0, ""))
        self.assertEqual(self.outputs(), ["Game.init.gen.cpp", "Good.gen.cpp", "Good.generated.h",
                                          "Other.gen.cpp", "Other.generated.h"])
        with open(os.path.join(self.out, "Good.generated.h"), encoding="utf-8") as file:
            self.assertIn("#define FID_Game_Good_h_5_GENERATED_BODY \\", file.read())
        for name in self.outputs():
            os.utime(os.path.join(self.out, name), ns=(1_000_000_000, 1_000_000_000))
        self.write("Private/Other.h", "USTRUCT()\nstruct FOther\n{\n\tGENERATED_BODY()\n\tUPROPERTY() int32 X;\n};\n")
        self.assertEqual(self.run_tool([good, other]), (0, ""))
        rewritten = [name for name in self.outputs()
                     if os.stat(os.path.join(self.out, name)).st_mtime_ns != 1_000_000_000]
        self.assertEqual(rewritten, ["Other.gen.cpp"])

    def test_dependency_headers_are_read_for_the_checks_and_not_generated(self):
        base = self.write("Engine/Public/Base.h", "UCLASS()\nclass UBase : public UObject\n{\n\tGENERATED_BODY()\n"
                                                  "public:\n\tUPROPERTY() int32 Level;\n};\n")
        child = self.write("Public/Child.h", "UCLASS()\nclass UChild : public UBase\n{\n\tGENERATED_BODY()\n"
                                            "\tUFUNCTION() void SetLevel(int32 Level);\n};\n")
        self.assertEqual(self.run_tool([child], [base]), (1, f"{child}:5: error: parameter 'Level' of UFUNCTION "
                                                              f"'SetLevel' shadows the property 'UBase::Level': "
                                                              f"give the parameter another name\n"))
        self.write("Public/Child.h", "UCLASS()\nclass UChild : public UBase\n{\n\tGENERATED_BODY()\n"
                                     "\tUFUNCTION() void SetLevel(int32 NewLevel);\n};\n")
        self.assertEqual(self.run_tool([child], [base]), (0, ""))
        self.assertEqual(self.outputs(), ["Child.gen.cpp", "Child.generated.h", "Game.init.gen.cpp"])

    def test_an_empty_module_still_gets_its_init_file(self):
        self.assertEqual(self.run_tool([]), (0, ""))
        self.assertEqual(self.outputs(), ["Game.init.gen.cpp"])

    def test_failures_print_one_located_error_and_write_nothing(self):
        good = self.write("Public/Good.h", _GOOD)
        bad = self.write("Public/Bad.h", _BAD)
        twin = self.write("Private/Good.h", _GOOD)
        missing = os.path.join(self.root, "Public", "Missing.h")
        deep = self.write("Public/Deep.h", "UENUM() enum class E : uint8 { A = " + "(" * 5000 + "1" + ")" * 5000 + " };")
        cases = [
            ([good, bad], f"{bad}:6: error: UPROPERTY 'bFlag' cannot be a bitfield: declare it as 'bool bFlag'\n"),
            ([good, twin], f"{twin}: error: module Game already has a reflected header named 'Good.h'\n"),
            ([missing], f"{missing}: error: cannot read the header: "),
            ([deep], f"{deep}: error: brackets are nested too deeply to read\n"),
        ]
        for headers, message in cases:
            with self.subTest(message=message):
                code, stderr = self.run_tool(headers)
                self.assertEqual(code, 1)
                self.assertTrue(stderr.startswith(message), stderr)
                self.assertEqual(self.outputs(), [])


if __name__ == "__main__":
    unittest.main()
