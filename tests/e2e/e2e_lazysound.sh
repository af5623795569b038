#!/usr/bin/env bash
# The program does not link Qt Multimedia, and its sound module (which does)
# is not loaded before the main window is shown: none of the libraries behind
# sound stand in the way of the start.
# usage: e2e_lazysound.sh CHENDU SAMPLE_DATA
set -u
CHENDU="$1" DATA="$2"
fail() { echo "FAIL: $*"; exit 1; }

needed=$(readelf -d "$CHENDU" | grep NEEDED) || fail "readelf -d $CHENDU"
case "$needed" in *libQt6Widgets*) ;; *) fail "readelf lists no Qt libraries: $needed" ;; esac
case "$needed" in *Multimedia*) fail "the program links Qt Multimedia: $needed" ;; esac
echo "the program does not link Qt Multimedia"

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
export HOME="$STAGE" XDG_CONFIG_HOME="$STAGE/.config"
# The dynamic loader names every library as it loads it, on the same output
# as the program's "shown" (said right after the main window is shown).
log=$(cd / && LD_DEBUG=files ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
      CHENDU_EXIT_WHEN_SHOWN=1 timeout 120 "$CHENDU" --data "$DATA" 2>&1)
before=$(printf '%s\n' "$log" | sed '/^shown$/q')
printf '%s\n' "$before" | grep -q '^shown$' || fail "the main window was never shown: $(printf '%s\n' "$log" | tail -n 5)"
printf '%s\n' "$before" | grep -q 'file=[^ ]*libQt6Widgets' || fail "the loader named no libraries"
early=$(printf '%s\n' "$before" | grep -E 'file=[^ ]*(libchendu-sound|libQt6Multimedia)')
[ -z "$early" ] || fail "loaded before the main window was shown: $early"
echo "nothing of sound loaded before the main window was shown"
echo "1 passed, 0 failed"
