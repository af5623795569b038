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
  export ASAN_OPTIONS="detect_leaks=0" QT_QPA_PLATFORM=xcb
  "$CHENDU" --data "$DATA" >"$OUT/e2e.log" 2>&1 & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  wait_for() { # title seconds
    for _ in $(seq 1 $(( $2 * 10 ))); do
      id=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
      [ -n "$id" ] && { echo "$id"; return 0; }
      kill -0 $pid 2>/dev/null || return 1
      sleep 0.1
    done
    return 1
  }
  chooser=$(wait_for "年级设置——设置好后，请点击开始学习" 60) || { echo "FAIL: no grade chooser"; cat "$OUT/e2e.log"; exit 1; }
  echo "grade chooser shown"
  # On a first run the handwriting question comes over the chooser after a
  # second; Escape closes it without writing anything.
  if pad=$(wait_for "手写板启动设置" 4); then
    echo "handwriting question shown"
    import -window root "$OUT/e2e-handwriting-question.png"
    xdotool windowfocus --sync "$pad" key Escape 2>/dev/null || xdotool key Escape
    for _ in $(seq 1 50); do xdotool search --name "手写板启动设置" >/dev/null 2>&1 || break; sleep 0.1; done
  fi
  sleep 0.3
  import -window root "$OUT/e2e-grade-chooser.png"
  eval "$(xdotool getwindowgeometry --shell "$chooser")"
  xdotool mousemove $((X + 240)) $((Y + 192)) click 1
  for _ in $(seq 1 300); do xdotool search --name "年级设置" >/dev/null 2>&1 || break; sleep 0.1; done
  xdotool search --name "年级设置" >/dev/null 2>&1 && { echo "FAIL: the grade chooser stayed"; exit 1; }
  echo "grade chosen, first lesson selected"
  sleep 1
  if xdotool search --name "晨读乐园说明！" >/dev/null 2>&1; then
    import -window root "$OUT/e2e-notice.png"
    echo "FAIL: a notice came over the first lesson"; exit 1
  fi
  kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
  import -window root "$OUT/e2e-lesson-menu.png"
  echo "1 passed, 0 failed"
' _ "$CHENDU" "$DATA" "$OUT"
