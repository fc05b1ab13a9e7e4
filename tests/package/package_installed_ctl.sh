#!/usr/bin/env bash
# kr3950ctl and kr3950-update of the unpacked package, with HOME and the XDG folders in scratch space.
# usage: package_installed_ctl.sh DEB SOURCE_DIR BUILD_DIR BUILT_CTL
. "$(dirname "$0")/common.sh"
built_ctl=$4
unpack
ctl=$root/usr/bin/kr3950ctl
demo=$scratch/demo
copy_demo "$demo"

# The installed tool prints what the build's prints (the build's run from a folder of its own, so
# that its ini file stays out of the build).
mkdir "$scratch/built"
cp "$built_ctl" "$scratch/built/kr3950ctl"
for library in libkr3950.so libzenetdll.so libgpsdll.so; do
    ln -s "$(dirname "$built_ctl")/$library" "$scratch/built/$library"
done
installed_days=$("$ctl" --root "$demo" history days) || fail "installed history days ended with $?"
built_days=$("$scratch/built/kr3950ctl" --root "$demo" history days)
[[ -n $installed_days && $installed_days == "$built_days" ]] ||
    fail "history days differs from the build's: '$installed_days'"

# The ini file is the user's own, the program folder stays untouched.
[[ -f $XDG_CONFIG_HOME/kr3950/kr3950.ini ]] || fail "no ini file in $XDG_CONFIG_HOME/kr3950"
[[ ! -e $root/usr/lib/kr3950/kr3950.ini ]] || fail "an ini file in the program folder"
folder=$("$ctl" --root "$demo" config | awk -F '\t' '$1 == "programFolder" { print $2 }')
[[ $folder == "$root/usr/lib/kr3950/" ]] || fail "programFolder '$folder'"

# The language packs of the installation: the German text of string 182, when the tool has the
# text command.
if "$ctl" --help | grep -q '^  text '; then
    german=$(python3 - "$source_dir/resources/translations/res_de.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).getroot().iter("message"):
    if (m.findtext("comment") or "").strip() == "182":
        print(m.findtext("translation"))
PY
)
    text=$("$ctl" --language 2 text 182)
    [[ -n $german && $text == *"$german"* ]] || fail "text 182 in German: '$text', expected '$german'"
else
    echo "kr3950ctl has no text command: the German text check is left out"
fi

# The instrument library is the unpacked one.
LD_DEBUG=files "$ctl" --root "$demo" history days 2>"$scratch/ld-debug" >/dev/null
if ! grep -qF "file=$root/usr/lib/kr3950/libkr3950.so " "$scratch/ld-debug"; then
    fail "libkr3950.so not loaded from $root/usr/lib/kr3950"
fi

# Without --root the demo instrument is copied from the installed image.
env -u KR3950_ROOT "$ctl" history days >"$scratch/days" || fail "history days on the demo instrument ended with $?"
[[ -s $scratch/days ]] || fail "history days on the demo instrument printed nothing"
diff -r -x .emulator.log "$root/usr/share/kr3950/demo-instrument" "$XDG_DATA_HOME/kr3950/demo-instrument" >/dev/null ||
    fail "the demo instrument in $XDG_DATA_HOME differs from the installed image"

# The updater's early error: three arguments wanted.
"$root/usr/bin/kr3950-update" </dev/null 2>"$scratch/update.err"
status=$?
((status == 255)) || fail "kr3950-update without arguments ended with $status"
grep -qF "not enough parameters!!! params count:1" "$scratch/update.err" ||
    fail "kr3950-update said: $(cat "$scratch/update.err")"
finish
