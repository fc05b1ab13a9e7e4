#!/usr/bin/env bash
# The package's control fields, and its files and links against the table beside this script
# (with the demo instrument's files from the source tree).
# usage: package_contents.sh DEB SOURCE_DIR BUILD_DIR VERSION
. "$(dirname "$0")/common.sh"
version=$4

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local value
    value=$(field "$1")
    [[ $value == "$2" ]] || fail "$1: '$value', expected '$2'"
}
expect_field Package kr3950
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section science
expect_field Recommends "qt6-translations-l10n, qt6-wayland, fonts-dejavu-core, fonts-liberation2, fonts-ipafont-gothic | fonts-noto-cjk, xdg-utils"
maintainer=$(field Maintainer)
[[ $maintainer == "KR3950 companion team <"*">" ]] || fail "Maintainer: '$maintainer'"

# Depends: what dpkg-shlibdeps found (Qt, curl, inih, the C and C++ libraries) and libqt6svg6.
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libcurl4 libinih1 libc6 libstdc++6; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

# Every file and link, "path" or "path -> target", against the table.
dpkg-deb -c "$deb" | grep -v "^d" | sed -E "s/^([^ ]+ +){5}//" |
    sed 's|^\./||' | sort >"$scratch/actual"
{
    grep -v '^#' "$(dirname "$0")/contents.txt" | sed '/^$/d'
    (cd "$source_dir/demo/instrument" && find . -type f | sed 's|^\./|usr/share/kr3950/demo-instrument/|')
} | sort >"$scratch/expected"
if ! diff -u "$scratch/expected" "$scratch/actual" >"$scratch/diff"; then
    fail "package contents differ from the table (- expected, + packaged):"
    grep '^[-+][^-+]' "$scratch/diff" >&2
fi

# Stripped programs and libraries, well below Software Update's 32,000,000-byte limit.
unpack
for file in "$root"/usr/lib/kr3950/*; do
    if readelf -S "$file" | grep -qE '\.(symtab|debug_info)'; then
        fail "${file#"$root"/} is not stripped"
    fi
done
size=$(stat -c %s "$root/usr/lib/kr3950/kr3950")
((size < 32000000)) || fail "kr3950 is $size bytes"
finish
