# Shared by the package tests: arguments, a scratch folder with its own HOME and XDG folders, the
# package unpacked into a scratch root (then renamed, so that nothing can depend on where it was
# unpacked), and the reporting of failed checks.
#
# Every test takes: DEB SOURCE_DIR BUILD_DIR
set -uo pipefail

deb=$1
source_dir=$2
build_dir=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
    exit 0
}

[[ -f $deb ]] || {
    echo "no package $deb (the package_deb test writes it)" >&2
    exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kr3950-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home
export XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_HOME=$scratch/home/.local/share
export XDG_CACHE_HOME=$scratch/home/.cache
export XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset KR3950_ROOT

# Unpacks the package; sets root to the folder that holds usr/.
unpack() {
    dpkg -x "$deb" "$scratch/unpacked" || {
        echo "dpkg -x failed" >&2
        exit 1
    }
    mv "$scratch/unpacked" "$scratch/root"
    root=$scratch/root
}

# A writable copy of the installed demo instrument at $1.
copy_demo() {
    cp -r "$root/usr/share/kr3950/demo-instrument" "$1"
    chmod -R u+w "$1"
}
