#!/usr/bin/env bash
# The shipped desktop entry, AppStream metainfo, manual pages and icons pass their validators, and
# lintian finds no error in the package.
. "$(dirname "$0")/common.sh"
unpack
share=$root/usr/share

desktop-file-validate "$share/applications/org.kr3950.kr3950.desktop" >"$scratch/desktop" 2>&1
[[ $? -eq 0 && ! -s $scratch/desktop ]] || fail "desktop-file-validate: $(cat "$scratch/desktop")"

appstreamcli validate --no-net "$share/metainfo/org.kr3950.kr3950.metainfo.xml" >"$scratch/metainfo" 2>&1 ||
    fail "appstreamcli validate: $(cat "$scratch/metainfo")"
if grep -E '^[EW]:' "$scratch/metainfo" >&2; then fail "appstreamcli reports errors or warnings"; fi

for page in "$share"/man/man1/*.1.gz; do
    zcat "$page" | groff -man -ww -z 2>"$scratch/groff" || fail "groff failed on $(basename "$page")"
    [[ ! -s $scratch/groff ]] && continue
    fail "groff warns on $(basename "$page"): $(cat "$scratch/groff")"
done

# PNG sizes from the IHDR header: width and height, 4 bytes each, at offset 16.
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/kr3950.png
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
    [[ $width == "$size" && $height == "$size" ]] || fail "${size}x${size} icon is ${width}x${height}"
done

lintian --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1
if grep '^E:' "$scratch/lintian" >&2; then fail "lintian reports errors"; fi
cat "$scratch/lintian"
finish
