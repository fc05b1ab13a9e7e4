#!/usr/bin/env bash
# The commands and sub-commands that kr3950ctl --help lists, that its manual page describes and that
# its completion offers are the same set.
. "$(dirname "$0")/common.sh"
unpack
ctl=$root/usr/bin/kr3950ctl
script=$root/usr/share/bash-completion/completions/kr3950ctl

# --help: the first word of each command line; a sub-command (or kind) is a word right after the
# command or after a "|" word, such as "days" or "dose|dose-number".
"$ctl" --help | python3 -c '
import re, sys
lines = sys.stdin.read().split("commands:\n", 1)[1].splitlines()
for line in lines:
    tokens = line.split()
    command = tokens[0]
    print(command)
    for before, token in zip(tokens, tokens[1:]):
        if (before == command or before == "|") and re.fullmatch(r"[a-z][a-z0-9-]*(\|[a-z][a-z0-9-]*)*", token):
            for word in token.split("|"):
                print(command, word)
' | sort -u >"$scratch/help"

# The manual page: a ".SS" per command under COMMANDS, a ".TP" tag for each sub-command (options,
# which begin with \-, aside).
zcat "$root/usr/share/man/man1/kr3950ctl.1.gz" | python3 -c '
import sys
section = command = None
tag_next = False
for line in sys.stdin.read().splitlines():
    if line.startswith(".SH "):
        section = line[4:].strip().strip("\"")
        command = None
    elif section == "COMMANDS" and line.startswith(".SS "):
        command = line[4:].strip().strip("\"")
        print(command)
    elif line.startswith(".TP"):
        tag_next = True
        continue
    elif tag_next and command and line.split()[0] in (".B", ".BI", ".BR"):
        word = line.split(None, 1)[1].strip().strip("\"").split()[0].strip("\"")
        if not word.startswith("\\-"):
            print(command, word)
    tag_next = False
' | sort -u >"$scratch/man"

# The completion: the words offered after "kr3950ctl" and after each command (options aside).
bash -c '
    source "$1"
    offer() {
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _kr3950ctl kr3950ctl "" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | grep -v "^-" | sed "/^$/d"
    }
    for command in $(offer kr3950ctl ""); do
        echo "$command"
        for word in $(offer kr3950ctl "$command" ""); do echo "$command $word"; done
    done
' _ "$script" 2>/dev/null | sort -u >"$scratch/completion"

[[ -s $scratch/help ]] || fail "no commands in kr3950ctl --help"
for source in man completion; do
    if ! diff -u "$scratch/help" "$scratch/$source" >"$scratch/diff"; then
        fail "--help (-) and the $source (+) differ:"
        grep '^[-+][^-+]' "$scratch/diff" >&2
    fi
done
finish
