#!/usr/bin/env python3
"""Writes the language packs' sources resources/translations/res_*.ts.

The numbers and English texts come from src/app/englishstrings.cpp, the translations from
translation_table.py beside this script. Each numbered text becomes one message of the context
"kr3950" with the English text as source and its number as comment (the disambiguation Text(id)
looks it up with). Each window text (tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP) becomes one message of its
own context, without comment.

    make_translations.py          write the four .ts files
    make_translations.py --check [--lupdate PATH] [--sources DIR]
                                  answer 1 when a .ts file is not what the tables give, or when the
                                  window texts lupdate finds in DIR (default src/) and the table's
                                  window texts differ

Fails when a number has no translation, when the table has a number the program does not know, or
when a translation's placeholders or line structure differ from the English text.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

TOOLS_DIR = Path(__file__).resolve().parent
REPO_DIR = TOOLS_DIR.parent
ENGLISH_SOURCE = REPO_DIR / "src" / "app" / "englishstrings.cpp"
OUTPUT_DIR = REPO_DIR / "resources" / "translations"
CONTEXT = "kr3950"

sys.path.insert(0, str(TOOLS_DIR))
from translation_table import KEEP, TRANSLATIONS, WINDOW_TEXTS  # noqa: E402

# (pack file name, Qt language code, plural forms of a "%n" text), in the column order of the tables.
PACKS = [
    ("res_russ", "ru_RU", 3),
    ("res_de", "de_DE", 2),
    ("res_fr", "fr_FR", 2),
    ("res_ja", "ja_JP", 1),
]

SOURCE_DIR = REPO_DIR / "src"
LUPDATE_CANDIDATES = ["/usr/lib/qt6/bin/lupdate", "/usr/lib/qt6/libexec/lupdate"]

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


def message_lines(source, comment, translation, numerus):
    lines = ['    <message numerus="yes">' if numerus else "    <message>", f"        <source>{xml_text(source)}</source>"]
    if comment is not None:
        lines.append(f"        <comment>{comment}</comment>")
    if numerus:
        lines.append("        <translation>")
        lines += [f"            <numerusform>{xml_text(form)}</numerusform>" for form in translation]
        lines.append("        </translation>")
    else:
        lines.append(f"        <translation>{xml_text(translation)}</translation>")
    lines.append("    </message>")
    return lines


def window_translation(key, column, language, plural_forms):
    """The translation of a window text in one column (a list of forms for a "%n" text), checked."""
    context, english = key
    translation = WINDOW_TEXTS[key][column]
    where = f"[{context}] {english!r}"
    if "%n" not in english:
        if translation is KEEP:
            translation = english
        if not isinstance(translation, str):
            raise TableError(f"{language} {where}: one text expected")
        check_translation(where, english, translation, language)
        return translation, False
    if translation is KEEP or isinstance(translation, str) or len(translation) != plural_forms:
        raise TableError(f"{language} {where}: {plural_forms} plural forms expected")
    for form in translation:
        check_translation(where, english, form, language)
        if "%n" not in form:
            raise TableError(f"{language} {where}: a plural form without %n")
    return list(translation), True


def ts_document(entries, column, language, plural_forms):
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        f'<TS version="2.1" language="{language}" sourcelanguage="en_US">',
    ]
    contexts = sorted({context for context, _ in WINDOW_TEXTS} | {CONTEXT})
    for context in contexts:
        lines += ["<context>", f"    <name>{xml_text(context)}</name>"]
        if context == CONTEXT:
            for number, english in entries:
                translation = TRANSLATIONS[number][column]
                if translation is KEEP:
                    translation = english
                check_translation(number, english, translation, language)
                lines += message_lines(english, number, translation, False)
        for key in sorted(key for key in WINDOW_TEXTS if key[0] == context):
            translation, numerus = window_translation(key, column, language, plural_forms)
            lines += message_lines(key[1], None, translation, numerus)
        lines.append("</context>")
    lines += ["</TS>", ""]
    return "\n".join(lines)


def find_lupdate(given):
    if given:
        return given
    for candidate in [os.environ.get("LUPDATE", "")] + LUPDATE_CANDIDATES:
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    found = shutil.which("lupdate")
    if found is None:
        raise TableError("lupdate not found (qt6-l10n-tools); name it with --lupdate")
    return found


def source_window_texts(lupdate, source_dir):
    """{(context, English): numerus} of every tr()/QT_TR_NOOP/QT_TRANSLATE_NOOP text under
    source_dir, as lupdate files them."""
    with tempfile.TemporaryDirectory(prefix="tmp") as scratch:
        ts_path = Path(scratch) / "sources.ts"
        run = subprocess.run(
            [lupdate, "-silent", "-extensions", "cpp,h", str(source_dir), "-ts", str(ts_path)],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
        )
        if run.returncode != 0 or not ts_path.exists():
            raise TableError(f"lupdate over {source_dir} failed: {run.stderr.strip()}")
        root = ElementTree.parse(ts_path).getroot()
    texts = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            comment = message.findtext("comment")
            if comment:
                raise TableError(f"[{name}] {message.findtext('source')!r}: a window text with a disambiguation")
            texts[(name, message.findtext("source"))] = message.get("numerus") == "yes"
    return texts


def check_window_texts(lupdate, source_dir):
    found = source_window_texts(find_lupdate(lupdate), source_dir)
    problems = []
    for context, english in sorted(found.keys() - WINDOW_TEXTS.keys()):
        problems.append(f"no row for [{context}] {english!r}")
    for context, english in sorted(WINDOW_TEXTS.keys() - found.keys()):
        problems.append(f"row for [{context}] {english!r}, a text no source has")
    for key in sorted(found.keys() & WINDOW_TEXTS.keys()):
        if found[key] != ("%n" in key[1]):
            problems.append(f"[{key[0]}] {key[1]!r}: plural use in the sources and %n in the text disagree")
    if problems:
        raise TableError("window texts and sources differ:\n  " + "\n  ".join(problems))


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
    for key, row in WINDOW_TEXTS.items():
        if len(row) != len(PACKS):
            raise TableError(f"{key}: {len(row)} columns instead of {len(PACKS)}")
    return {
        OUTPUT_DIR / f"{name}.ts": ts_document(entries, column, language, plural_forms)
        for column, (name, language, plural_forms) in enumerate(PACKS)
    }


def parse_arguments(arguments):
    options = {"check": False, "lupdate": None, "sources": SOURCE_DIR}
    rest = list(arguments)
    while rest:
        argument = rest.pop(0)
        if argument == "--check":
            options["check"] = True
        elif argument in ("--lupdate", "--sources") and rest:
            options[argument[2:]] = rest.pop(0)
        else:
            return None
    if not options["check"] and (options["lupdate"] or arguments.count("--sources")):
        return None
    return options


def main(arguments):
    options = parse_arguments(arguments)
    if options is None:
        print(__doc__, file=sys.stderr)
        return 2
    check_only = options["check"]
    try:
        documents = build_documents()
        if check_only:
            check_window_texts(options["lupdate"], Path(options["sources"]))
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
