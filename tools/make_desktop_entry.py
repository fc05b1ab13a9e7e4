#!/usr/bin/env python3
"""Writes the desktop entry from its template: Name is the application title (string 57344) in
English, Name[ru], [de], [fr], [ja] the title from the language packs' translation sources.

usage: make_desktop_entry.py TEMPLATE OUTPUT res_russ.ts res_de.ts res_fr.ts res_ja.ts
"""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

TITLE = "57344"
LOCALES = {"res_russ": "ru", "res_de": "de", "res_fr": "fr", "res_ja": "ja"}


def title_of(ts_file):
    """(English title, translated title) of one translation source."""
    for message in ElementTree.parse(ts_file).getroot().iter("message"):
        if (message.findtext("comment") or "").strip() == TITLE:
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text if translation is not None else None
            if translation is not None and translation.get("type") in ("unfinished", "obsolete", "vanished"):
                text = None
            return source, text or source
    raise SystemExit(f"{ts_file}: no string {TITLE}")


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    template, output, ts_files = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:]
    english = None
    localized = []
    for ts_file in sorted(ts_files, key=lambda f: list(LOCALES).index(Path(f).stem)):
        source, translated = title_of(ts_file)
        english = english or source
        localized.append(f"Name[{LOCALES[Path(ts_file).stem]}]={translated}\n")
    text = template.read_text(encoding="utf-8")
    text = text.replace("@NAME@", english).replace("@LOCALIZED_NAMES@", "".join(localized))
    output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
