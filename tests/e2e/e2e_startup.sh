#!/usr/bin/env bash
# Starts the built program on the sample content on a virtual display, as a
# family would: the grade chooser appears, "开始学习" builds the catalogue and
# selects the first lesson (天地人, which has characters: no notice comes),
# and the lesson menu stays on screen. Saves screenshots beside the build.
# usage: e2e_startup.sh CHENDU SAMPLE_DATA OUT_DIR
set -u
CHENDU="$1" DATA="$2" OUT="$3"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 1; }
mkdir -p "$OUT"
exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -u
  CHENDU="$1" DATA="$2" OUT="$3"
  # A settings folder and a record of the child of their own: a first run,
  # whatever this account has set or learnt.
  export ASAN_OPTIONS="detect_leaks=0" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$(mktemp -d)"
  export XDG_DATA_HOME="$XDG_CONFIG_HOME/data"
  "$CHENDU" --data "$DATA" >"$OUT/e2e.log" 2>&1 & pid=$!
  trap "kill $pid 2>/dev/null; rm -rf \"$XDG_CONFIG_HOME\"" EXIT
  wait_for() { # title seconds: the first window on screen with the title
    for _ in $(seq 1 $(( $2 * 10 ))); do
      id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
      [ -n "$id" ] && { echo "$id"; return 0; }
      kill -0 $pid 2>/dev/null || return 1
      sleep 0.1
    done
    return 1
  }
  gone() { # title seconds: true once no window has the title, shown or not
    for _ in $(seq 1 $(( $2 * 10 ))); do
      xdotool search --name "$1" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
    return 1
  }
  chooser=$(wait_for "年级设置——设置好后，请点击开始学习" 120) || { echo "FAIL: no grade chooser"; cat "$OUT/e2e.log"; exit 1; }
  echo "grade chooser shown"
  # On a first run the handwriting question comes over the chooser (its
  # timer fires while the chooser waits); Escape closes it without writing
  # anything. Once it has gone, the chooser takes clicks again.
  pad=$(wait_for "手写板启动设置" 120) || { echo "FAIL: no handwriting question on a first run"; exit 1; }
  echo "handwriting question shown"
  import -window root "$OUT/e2e-handwriting-question.png"
  xdotool windowfocus --sync "$pad" key Escape
  gone "手写板启动设置" 120 || { echo "FAIL: the handwriting question stayed"; exit 1; }
  import -window root "$OUT/e2e-grade-chooser.png"
  eval "$(xdotool getwindowgeometry --shell "$chooser")"
  xdotool mousemove $((X + 240)) $((Y + 192)) click 1
  # The chooser'"'"'s window goes when the program is back in its event loop
  # after handling the choice; a notice about the first lesson is opened
  # before that, so by then it would be there.
  gone "年级设置" 120 || { echo "FAIL: the grade chooser stayed"; exit 1; }
  echo "grade chosen, first lesson selected"
  if xdotool search --name "晨读乐园说明！" >/dev/null 2>&1; then
    import -window root "$OUT/e2e-notice.png"
    echo "FAIL: a notice came over the first lesson"; exit 1
  fi
  kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
  import -window root "$OUT/e2e-lesson-menu.png"
  echo "1 passed, 0 failed"
' _ "$CHENDU" "$DATA" "$OUT"
