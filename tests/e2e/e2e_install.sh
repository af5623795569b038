#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as a package would, checks the
# installed files (menu entry, software-centre description, icons, licences,
# manual pages), answers --version from the installed program, and starts it
# without --data on a virtual display: it must find its installed sample
# content and show the grade chooser, writing nothing into the installed tree.
# usage: e2e_install.sh BUILD_DIR OUT_DIR
set -u
BUILD="$1" OUT="$2"
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$OUT"
STAGE="$(mktemp -d)"
trap 'chmod -R u+w "$STAGE" 2>/dev/null; rm -rf "$STAGE"' EXIT
DEST="$STAGE/root"

DESTDIR="$DEST" cmake --install "$BUILD" >"$OUT/install.log" 2>&1 || { cat "$OUT/install.log"; fail "cmake --install"; }
PREFIX="$DEST$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD/CMakeCache.txt")"
APP=example.chendu.Chendu
LIBDIR="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$BUILD/CMakeCache.txt")"
case "$LIBDIR" in
  /*) SOUND_MODULE="$DEST$LIBDIR/chendu/libchendu-sound.so" ;;
  *) SOUND_MODULE="$PREFIX/${LIBDIR:-lib}/chendu/libchendu-sound.so" ;;
esac
[ -f "$SOUND_MODULE" ] || fail "not installed: the sound module $SOUND_MODULE"

for file in bin/chendu bin/chendu-content \
            share/chendu/sample/Data/systxt/Set.ini \
            share/chendu/sample/Data/hzbs/rj/ARPHICPL.TXT \
            share/applications/$APP.desktop share/metainfo/$APP.metainfo.xml \
            share/icons/hicolor/scalable/apps/$APP.svg \
            share/icons/hicolor/48x48/apps/$APP.png share/icons/hicolor/256x256/apps/$APP.png \
            share/doc/chendu/copyright share/doc/chendu/ARPHICPL.TXT share/doc/chendu/CC-CEDICT.txt \
            share/man/man1/chendu.1.gz share/man/man1/chendu-content.1.gz; do
  [ -e "$PREFIX/$file" ] || fail "not installed: $file"
done
echo "installed files present"

desktop-file-validate "$PREFIX/share/applications/$APP.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$APP.metainfo.xml" >"$OUT/appstream.log" 2>&1 \
  || { cat "$OUT/appstream.log"; fail "appstreamcli validate"; }
echo "menu entry and metainfo valid"

# Nothing here may reach the build tree or other content.
unset CHENDU_DATA
export HOME="$STAGE/home" XDG_CONFIG_HOME="$STAGE/home/.config"
mkdir -p "$HOME"
version=$(cd / && env -u DISPLAY "$PREFIX/bin/chendu" --version 2>&1) || fail "chendu --version: $version"
case "$version" in *"$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")"*) ;; *) fail "version: $version" ;; esac
echo "installed chendu --version: $version"

touch "$STAGE/before"
sleep 0.01
command -v xvfb-run >/dev/null || fail "xvfb-run missing"
xvfb-run -a -e "$OUT/xvfb.log" -s "-screen 0 1280x800x24" bash -c '
  set -u
  CHENDU="$1" OUT="$2" SOUND_MODULE="$3"
  export ASAN_OPTIONS="detect_leaks=0" QT_QPA_PLATFORM=xcb
  # The program dies with this script, also when a timeout kills the script.
  (cd / && exec setpriv --pdeathsig KILL -- "$CHENDU") >"$OUT/installed.log" 2>&1 & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  for _ in $(seq 1 600); do
    xdotool search --name "年级设置——设置好后，请点击开始学习" >/dev/null 2>&1 && break
    kill -0 $pid 2>/dev/null || { echo "FAIL: the installed program ended"; cat "$OUT/installed.log"; exit 1; }
    sleep 0.1
  done
  xdotool search --name "年级设置" >/dev/null 2>&1 || { echo "FAIL: no grade chooser"; cat "$OUT/installed.log"; exit 1; }
  # The chooser is painted once its part of the screen holds more than a
  # few colours (a window not yet drawn is one black box). A first run asks
  # about the handwriting pad over it; Escape closes the question without
  # writing anything.
  chooser=$(xdotool search --name "年级设置" | head -n 1)
  shot="$OUT/installed-grade-chooser.png"
  for _ in $(seq 1 100); do
    pad=$(xdotool search --name "手写板启动设置" 2>/dev/null | head -n 1)
    [ -n "$pad" ] && { xdotool windowfocus --sync "$pad" key Escape 2>/dev/null || xdotool key Escape; }
    eval "$(xdotool getwindowgeometry --shell "$chooser")"
    import -window root "$shot"
    colours=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format %k info:)
    [ -z "$pad" ] && [ "$colours" -gt 50 ] && break
    sleep 0.3
  done
  [ -z "$pad" ] && [ "$colours" -gt 50 ] || { echo "FAIL: the grade chooser was never drawn"; exit 1; }
  # The sound diagnosis, right after the main window showed, loads the sound
  # module: the installed one, found from the installed program.
  module=$(readlink -f "$SOUND_MODULE")
  for _ in $(seq 1 100); do
    grep -qF "$module" /proc/$pid/maps 2>/dev/null && exit 0
    sleep 0.1
  done
  echo "FAIL: the installed program did not load $module:"
  grep -F libchendu-sound /proc/$pid/maps; cat "$OUT/installed.log"; exit 1
' _ "$PREFIX/bin/chendu" "$OUT" "$SOUND_MODULE" || exit 1
echo "installed program found its sample content and its sound module, and showed the grade chooser"

written=$(find "$DEST" -newer "$STAGE/before" | head)
[ -z "$written" ] || fail "the program wrote into the installed tree: $written"
echo "1 passed, 0 failed"
