#!/usr/bin/env python3
"""The window-text check of make_translations.py --check fails on a copy of src/ where a window text
has no row in the table or a row no longer has its text in the sources, and passes on an unchanged
copy.

    window_texts_check_test.py REPO_DIR LUPDATE
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def edit_append(path, text):
    with open(path, "a", encoding="utf-8") as source:
        source.write(text)


def edit_replace(path, old, new):
    source = path.read_text(encoding="utf-8")
    if old not in source:
        raise AssertionError(f"{old!r} is no longer in {path.name}; pick another text for this test")
    path.write_text(source.replace(old, new, 1), encoding="utf-8")


# (what the copy shows, file under src/, edit, exit code wanted, text the message must hold)
CASES = [
    ("unchanged sources", None, None, 0, ""),
    (
        "a tr() text without a row",
        "history/historyfilterdialog.cpp",
        lambda path: edit_append(
            path,
            '\nnamespace kr3950 {\nQString CHistoryFilter::HiddenTitle() { return tr("Show Hidden Events:"); }\n}\n',
        ),
        1,
        "no row for [kr3950::CHistoryFilter] 'Show Hidden Events:'",
    ),
    (
        "a QT_TRANSLATE_NOOP text without a row",
        "settings/devsetpower.cpp",
        lambda path: edit_append(path, '\nconst char *const kExtra = QT_TRANSLATE_NOOP("CDevSetPower", "Charging:");\n'),
        1,
        "no row for [CDevSetPower] 'Charging:'",
    ),
    (
        "a row whose text left the sources",
        "history/kr2840mainframe.cpp",
        lambda path: edit_replace(path, 'addToolBar(tr("Standard"))', 'addToolBar(QStringLiteral("Standard"))'),
        1,
        "row for [kr3950::CKR2840MainFrame] 'Standard', a text no source has",
    ),
]


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    repo = Path(arguments[0])
    lupdate = arguments[1]
    failures = []
    for name, relative, edit, wanted_code, wanted_text in CASES:
        with tempfile.TemporaryDirectory(prefix="tmp") as scratch:
            sources = Path(scratch) / "src"
            shutil.copytree(repo / "src", sources)
            if edit is not None:
                edit(sources / relative)
            run = subprocess.run(
                [
                    sys.executable,
                    str(repo / "tools" / "make_translations.py"),
                    "--check",
                    "--lupdate",
                    lupdate,
                    "--sources",
                    str(sources),
                ],
                stdout=subprocess.PIPE,
                stderr=subprocess.PIPE,
                text=True,
            )
        if run.returncode != wanted_code or wanted_text not in run.stderr:
            failures.append(f"{name}: exit {run.returncode} (wanted {wanted_code}), stderr:\n{run.stderr}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
