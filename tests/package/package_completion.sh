#!/usr/bin/env bash
# The installed bash completion of kr3950ctl, case by case: bash with the script sourced,
# COMP_WORDS and COMP_CWORD set, COMPREPLY (sorted) compared. DEMO stands for a copy of the
# installed demo instrument, with two extra files in SPECTRUM/.
. "$(dirname "$0")/common.sh"
unpack
demo=$scratch/demo
copy_demo "$demo"
: >"$demo/SPECTRUM/CS_UPPER.XML"
: >"$demo/SPECTRUM/CS_notes.txt"
script=$root/usr/share/bash-completion/completions/kr3950ctl
export PATH=$root/usr/bin:$PATH
cd "$scratch" || exit 1

# words before "=>", the expected replies after it; '' is the empty word at the cursor.
cases=$(cat <<'CASES'
kr3950ctl ''                                    => calendar config firmware format gps history nuclides online report restore settings spectrum text update zenet
kr3950ctl hi                                    => history
kr3950ctl --techno s                            => settings spectrum
kr3950ctl -                                     => --help --language --root --techno --version
kr3950ctl settings write --u                    => --unchecked
kr3950ctl --language ''                         => 0 1 2 3 4
kr3950ctl --language 2 history ''               => clear days export print show track
kr3950ctl format ''                             => count dose dose-number lat lon neutron
kr3950ctl format dose 1 --units ''              => r sv
kr3950ctl history show 09JUN09.LOG --g          => --gps
kr3950ctl history print 09JUN09.LOG --p         => --pdf
kr3950ctl --root demo history show 09J          => 09JUN09.LOG
kr3950ctl --root demo history export 15JUN09.LOG dem => demo
kr3950ctl --root demo history show 2009         => 
kr3950ctl --root demo settings page CDevSetG    => CDevSetGeneral
kr3950ctl --root demo settings page CDevSetGeneral '' => 
kr3950ctl --root demo nuclides remove ''        => ansi test user
kr3950ctl --root demo nuclides remove ansi Co   => Co-57 Co-60
kr3950ctl --root dem                            => demo
kr3950ctl spectrum info demo/SPECTRUM/CS        => demo/SPECTRUM/CS137_CHECK.xml demo/SPECTRUM/CS_UPPER.XML
kr3950ctl spectrum delete demo/SPECTRUM/SP1001  => demo/SPECTRUM/SP100102_02 demo/SPECTRUM/SP100102_02.xml
kr3950ctl restore ''                            => 
CASES
)

complete_line() {
    bash -c '
        source "$1"
        shift
        [[ $(complete -p kr3950ctl) == "complete -F _kr3950ctl kr3950ctl" ]] || echo "not registered"
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        _kr3950ctl kr3950ctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sed "/^$/d" | sort | tr "\n" " "
    ' _ "$script" "$@" 2>/dev/null
}

while IFS= read -r line; do
    left=${line%%=>*}
    expected=$(echo "${line#*=>}" | xargs)
    eval "words=($left)"
    got=$(complete_line "${words[@]}" | xargs)
    [[ $got == "$expected" ]] || fail "[$left]: '$got', expected '$expected'"
done <<<"$cases"
finish
