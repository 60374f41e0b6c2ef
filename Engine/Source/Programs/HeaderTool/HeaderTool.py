#!/usr/bin/env python3
"""Reflection code generator: reads a module's headers and writes the code the engine would generate.

    HeaderTool.py --module <Name> --output <dir> --headers <file listing header paths, one per line>
                  [--dependency-headers <file listing the reflected headers of the modules it uses>]

Writes <Stem>.generated.h and <Stem>.gen.cpp per header and <Name>.init.gen.cpp. Files whose content
did not change are left untouched so the build does not redo work. On a header it cannot understand it
prints 'path:line: error: message' and writes nothing for the module.
"""
import argparse
import os
import sys
from collections.abc import Sequence

from checks import check_header, index_types
from diagnostics import HeaderError
from emit_header import emit_generated_header
from emit_source import emit_generated_source, emit_module_init
from header_parser import parse_header
from model import HeaderModel


class ModuleError(Exception):
    pass


def _read(path: str, what: str) -> str:
    try:
        with open(path, encoding="utf-8-sig") as file:
            return file.read()
    except (OSError, UnicodeDecodeError) as error:
        raise ModuleError(f"{path}: error: cannot read {what}: {error}") from None


def _read_list(path: str) -> list[str]:
    listed = _read(path, "the header list").splitlines()
    return [os.path.abspath(line.strip()) for line in listed if line.strip()]


def _parse(path: str) -> HeaderModel:
    try:
        return parse_header(path, _read(path, "the header"))
    except HeaderError as error:
        raise ModuleError(error.format(path)) from None
    except RecursionError:
        raise ModuleError(f"{path}: error: brackets are nested too deeply to read") from None


def generate_module(module: str, headers: list[str], dependency_headers: Sequence[str] = ()) -> dict[str, str]:
    """Returns the content of every output file, keyed by file name. The dependency headers are
    the reflected headers of the modules this one builds on: read for the checks, not generated."""
    outputs = {f"{module}.init.gen.cpp": emit_module_init(module)}
    stems: dict[str, HeaderModel] = {}
    for path in headers:
        stem = os.path.splitext(os.path.basename(path))[0]
        if stem in stems:
            raise ModuleError(f"{path}: error: module {module} already has a reflected header named '{stem}.h'")
        stems[stem] = _parse(path)
    types = index_types([_parse(path) for path in dependency_headers] + list(stems.values()))
    for stem, model in stems.items():
        try:
            check_header(model, types)
        except HeaderError as error:
            raise ModuleError(error.format(model.path)) from None
        outputs[f"{stem}.generated.h"] = emit_generated_header(model, module, stem)
        outputs[f"{stem}.gen.cpp"] = emit_generated_source(model, module)
    return outputs


def write_if_changed(path: str, content: str) -> None:
    data = content.encode("utf-8")
    try:
        with open(path, "rb") as file:
            if file.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as file:
        file.write(data)


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description="Generates reflection code for one module.")
    parser.add_argument("--module", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--headers", required=True, help="file listing the module's reflected headers")
    parser.add_argument("--dependency-headers", help="file listing the reflected headers of the modules it uses")
    args = parser.parse_args(argv)
    try:
        headers = _read_list(args.headers)
        dependency_headers = _read_list(args.dependency_headers) if args.dependency_headers else []
        outputs = generate_module(args.module, headers, dependency_headers)
    except ModuleError as error:
        print(error, file=sys.stderr)
        return 1
    try:
        os.makedirs(args.output, exist_ok=True)
        for name, content in outputs.items():
            write_if_changed(os.path.join(args.output, name), content)
    except OSError as error:
        print(f"{args.output}: error: cannot write the generated files: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
