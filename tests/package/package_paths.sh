#!/usr/bin/env bash
# No installed file holds the source or the build folder's path, and no program or library has an
# RPATH or RUNPATH: the installation finds its files by relative paths only.
. "$(dirname "$0")/common.sh"
unpack
for path in "$(realpath "$source_dir")" "$(realpath "$build_dir")"; do
    if matches=$(grep -rlF -- "$path" "$root"); then
        fail "files holding $path: ${matches//"$root"\//}"
    fi
done
for file in "$root"/usr/lib/kr3950/*; do
    if readelf -d "$file" | grep -qE 'RPATH|RUNPATH'; then
        fail "${file#"$root"/} has an RPATH or RUNPATH"
    fi
done
finish
