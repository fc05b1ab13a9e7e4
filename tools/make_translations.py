#!/usr/bin/env python3
"""Writes the language packs' sources resources/translations/res_*.ts.

The numbers and English texts come from src/app/englishstrings.cpp, the translations from
translation_table.py beside this script. Each text becomes one message of the context "kr3950" with
the English text as source and its number as comment (the disambiguation Text(id) looks it up with).

    make_translations.py          write the four .ts files
    make_translations.py --check  answer 1 when a .ts file is not what the tables give

Fails when a number has no translation, when the table has a number the program does not know, or
when a translation's placeholders or line structure differ from the English text.
"""

import re
import sys
from pathlib import Path

TOOLS_DIR = Path(__file__).resolve().parent
REPO_DIR = TOOLS_DIR.parent
ENGLISH_SOURCE = REPO_DIR / "src" / "app" / "englishstrings.cpp"
OUTPUT_DIR = REPO_DIR / "resources" / "translations"
CONTEXT = "kr3950"

sys.path.insert(0, str(TOOLS_DIR))
from translation_table import KEEP, TRANSLATIONS  # noqa: E402

# (pack file name, Qt language code), in the column order of TRANSLATIONS.
PACKS = [
    ("res_russ", "ru_RU"),
    ("res_de", "de_DE"),
    ("res_fr", "fr_FR"),
    ("res_ja", "ja_JP"),
]

C_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


class TableError(Exception):
    pass


def tokens_of(code):
    """Numbers, string literals (decoded) and the punctuation { } , of C++ source; comments skipped."""
    i = 0
    while i < len(code):
        ch = code[i]
        if ch.isspace():
            i += 1
        elif code.startswith("//", i):
            end = code.find("\n", i)
            i = len(code) if end < 0 else end
        elif code.startswith("/*", i):
            i = code.index("*/", i) + 2
        elif ch == '"':
            i += 1
            text = []
            while code[i] != '"':
                if code[i] == "\\":
                    escape = code[i + 1]
                    if escape not in C_ESCAPES:
                        raise TableError(f"unsupported escape \\{escape} in {ENGLISH_SOURCE.name}")
                    text.append(C_ESCAPES[escape])
                    i += 2
                else:
                    text.append(code[i])
                    i += 1
            i += 1
            yield ("string", "".join(text))
        elif ch.isdigit():
            end = i
            while end < len(code) and code[end].isdigit():
                end += 1
            yield ("number", int(code[i:end]))
            i = end
        elif ch in "{},":
            yield ("punct", ch)
            i += 1
        else:
            raise TableError(f"unexpected character {ch!r} in the string table")


def read_english_strings(path):
    """[(id, text)] in table order, from the `{id, "text"}` entries of kEnglishStrings."""
    source = path.read_text(encoding="utf-8")
    start = re.search(r"kEnglishStrings\[\]\s*=\s*\{", source)
    if start is None:
        raise TableError(f"no kEnglishStrings table in {path}")
    end = source.index("\n};", start.end())
    tokens = list(tokens_of(source[start.end() : end]))
    entries = []
    i = 0
    while i < len(tokens):
        if tokens[i] != ("punct", "{") or tokens[i + 1][0] != "number" or tokens[i + 2] != ("punct", ","):
            raise TableError(f"malformed entry after id {entries[-1][0] if entries else None}")
        number = tokens[i + 1][1]
        i += 3
        parts = []
        while tokens[i][0] == "string":
            parts.append(tokens[i][1])
            i += 1
        if not parts or tokens[i] != ("punct", "}"):
            raise TableError(f"malformed entry {number}")
        i += 1
        if i < len(tokens) and tokens[i] == ("punct", ","):
            i += 1
        entries.append((number, "".join(parts)))
    if len({number for number, _ in entries}) != len(entries):
        raise TableError("duplicate id in the string table")
    return entries


ARG_MARKER = re.compile(r"%\d{1,2}")
PRINTF_CONVERSION = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?l*[diouxXfFeEgGcs]")


def structure_of(text):
    """What a translation must keep of its English text."""
    without_percent_pairs = text.replace("%%", "")
    conversions = PRINTF_CONVERSION.findall(without_percent_pairs)
    args = sorted(ARG_MARKER.findall(PRINTF_CONVERSION.sub("", without_percent_pairs)))
    fields = text.split("|")
    return {
        "arguments %1, %2": args,
        "printf conversions": conversions,
        "percent signs": text.count("%"),
        "line breaks": text.count("\n"),
        "CR": text.count("\r"),
        "tabs": text.count("\t"),
        "menu accelerators": len(re.findall(r"&(?=\S)", text.replace("&&", ""))),
        "filter patterns": fields[1::2] if len(fields) > 1 else [],
    }


def check_translation(number, english, translation, language):
    wanted = structure_of(english)
    found = structure_of(translation)
    for key, value in wanted.items():
        if found[key] != value:
            raise TableError(f"{language} {number}: {key} {found[key]!r}, English has {value!r}")


def xml_text(text):
    """TS element text. CR and tab become character references: an XML reader turns a literal CR LF
    into LF, and a reference survives any editor that re-indents the file."""
    replacements = {
        "&": "&amp;",
        "<": "&lt;",
        ">": "&gt;",
        '"': "&quot;",
        "'": "&apos;",
        "\r": "&#xd;",
        "\t": "&#x9;",
    }
    out = []
    for ch in text:
        if ch in replacements:
            out.append(replacements[ch])
        elif ord(ch) < 0x20 and ch != "\n":
            raise TableError(f"control character U+{ord(ch):04X} in {text!r}")
        else:
            out.append(ch)
    return "".join(out)


def ts_document(entries, column, language):
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        f'<TS version="2.1" language="{language}" sourcelanguage="en_US">',
        "<context>",
        f"    <name>{CONTEXT}</name>",
    ]
    for number, english in entries:
        translation = TRANSLATIONS[number][column]
        if translation is KEEP:
            translation = english
        check_translation(number, english, translation, language)
        lines += [
            "    <message>",
            f"        <source>{xml_text(english)}</source>",
            f"        <comment>{number}</comment>",
            f"        <translation>{xml_text(translation)}</translation>",
            "    </message>",
        ]
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def build_documents():
    entries = read_english_strings(ENGLISH_SOURCE)
    known = {number for number, _ in entries}
    missing = sorted(known - TRANSLATIONS.keys())
    if missing:
        raise TableError(f"no translation for ids {missing}")
    unknown = sorted(TRANSLATIONS.keys() - known)
    if unknown:
        raise TableError(f"translations for ids the program does not have: {unknown}")
    for number, row in TRANSLATIONS.items():
        if len(row) != len(PACKS):
            raise TableError(f"id {number}: {len(row)} columns instead of {len(PACKS)}")
    return {
        OUTPUT_DIR / f"{name}.ts": ts_document(entries, column, language)
        for column, (name, language) in enumerate(PACKS)
    }


def main(arguments):
    check_only = arguments == ["--check"]
    if arguments and not check_only:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        documents = build_documents()
    except TableError as error:
        print(f"make_translations: {error}", file=sys.stderr)
        return 1
    stale = []
    for path, text in documents.items():
        current = path.read_text(encoding="utf-8") if path.exists() else None
        if current == text:
            continue
        if check_only:
            stale.append(path.name)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8", newline="\n")
    if stale:
        print(f"make_translations: out of date: {', '.join(stale)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
