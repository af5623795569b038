#!/usr/bin/env bash
# `chendu --version` and `chendu --help` from a terminal with no display: they
# answer and exit 0, where the windowed start cannot even begin.
# usage: e2e_terminal.sh CHENDU
set -u
CHENDU="$1"
unset DISPLAY WAYLAND_DISPLAY
# xcb, so that anything that needs the window system fails here.
export QT_QPA_PLATFORM=xcb
failures=0 cases=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect NAME PATTERN ARGS...: exit status 0 and output matching PATTERN.
expect() {
  local name="$1" pattern="$2"; shift 2
  cases=$((cases + 1))
  local out rc
  out=$(timeout 30 "$CHENDU" "$@" 2>&1); rc=$?
  [ $rc -eq 0 ] || { fail "$name: exit status $rc: $out"; return; }
  [[ "$out" =~ $pattern ]] || fail "$name: said \"$out\""
}

expect "--version" '^chendu [0-9]+\.[0-9]+\.[0-9]+$' --version
expect "-v" '^chendu [0-9]+\.[0-9]+\.[0-9]+$' -v
expect "--help" 'Usage: .*chendu \[options\].*--version.*--data <DIR>' --help
expect "-h" 'Usage: .*--data <DIR>' -h
expect "--help after --data" 'Usage: .*--data <DIR>' --data /nowhere --help
expect "--help beside Qt's own options" 'Usage: .*--data <DIR>' -platform xcb --help

# Without them the program needs the display it does not have: this proves
# the checks above ran where no window system could answer.
cases=$((cases + 1))
out=$(timeout 30 "$CHENDU" --data /nowhere 2>&1); rc=$?
[ $rc -ne 0 ] || fail "the windowed start succeeded without a display: $out"

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
