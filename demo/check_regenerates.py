#!/usr/bin/env python3
"""Check that the committed demo image is exactly what the generator makes.

Regenerates demo/instrument and resources/material.dat into a temporary
folder and compares them byte for byte with the committed copies.  Exit 0 on
a match; otherwise list every difference and exit 1.

Usage: python3 demo/check_regenerates.py [REPO_DIR]
(REPO_DIR defaults to the folder above this script.)
"""

import os
import subprocess
import sys
import tempfile


def tree(root):
    """Relative paths of all files and of all folders below root."""
    files, dirs = set(), set()
    for here, subdirs, names in os.walk(root):
        rel = os.path.relpath(here, root)
        for d in subdirs:
            dirs.add(os.path.normpath(os.path.join(rel, d)))
        for n in names:
            files.add(os.path.normpath(os.path.join(rel, n)))
    return files, dirs


def read(path):
    with open(path, "rb") as f:
        return f.read()


def compare_trees(expected_root, actual_root, label):
    problems = []
    exp_files, exp_dirs = tree(expected_root)
    act_files, act_dirs = tree(actual_root)
    for d in sorted(exp_dirs - act_dirs):
        problems.append("%s: folder missing from the committed image: %s" % (label, d))
    for d in sorted(act_dirs - exp_dirs):
        problems.append("%s: folder not produced by the generator: %s" % (label, d))
    for f in sorted(exp_files - act_files):
        problems.append("%s: file missing from the committed image: %s" % (label, f))
    for f in sorted(act_files - exp_files):
        problems.append("%s: file not produced by the generator: %s" % (label, f))
    for f in sorted(exp_files & act_files):
        if read(os.path.join(expected_root, f)) != read(os.path.join(actual_root, f)):
            problems.append("%s: contents differ: %s" % (label, f))
    return problems


def main(argv):
    repo = os.path.abspath(argv[1]) if len(argv) > 1 else \
        os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    generator = os.path.join(repo, "demo", "generate_demo.py")
    committed_image = os.path.join(repo, "demo", "instrument")
    committed_material = os.path.join(repo, "resources", "material.dat")
    with tempfile.TemporaryDirectory(prefix="kr3950-demo-") as tmp:
        fresh_image = os.path.join(tmp, "instrument")
        fresh_material = os.path.join(tmp, "material.dat")
        run = subprocess.run([sys.executable, "-B", generator, "--out", fresh_image,
                              "--material", fresh_material],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print("generator failed (exit %d):\n%s" % (run.returncode, run.stdout))
            return 1
        problems = []
        if not os.path.isdir(committed_image):
            problems.append("committed image missing: %s" % committed_image)
        else:
            problems += compare_trees(fresh_image, committed_image, "demo/instrument")
        if not os.path.isfile(committed_material):
            problems.append("committed materials list missing: %s" % committed_material)
        elif read(committed_material) != read(fresh_material):
            problems.append("resources/material.dat: contents differ")
    if problems:
        print("The demo image does not match its generator "
              "(run python3 demo/generate_demo.py and commit the result):")
        for p in problems:
            print("  " + p)
        return 1
    print("demo image matches its generator")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
