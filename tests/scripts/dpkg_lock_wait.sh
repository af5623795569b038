#!/usr/bin/env bash
# The wait for the package manager's lock in scripts/common.sh, on fake lock
# files held with flock (and, where python3 is, with the fcntl lock that apt
# and dpkg take): it says once that it waits, goes on when the lock is
# released, gives up with a message after its limit, and is silent when
# nothing holds the locks.
set -u
source "$(dirname "$0")/../../scripts/common.sh"
set +e
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
cases=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export CHENDU_DPKG_LOCKS="$dir/lock-frontend $dir/missing-lock $dir/lock"
: >"$dir/lock-frontend"
: >"$dir/lock"

# Nothing held: no message, no wait.
cases=$((cases + 1))
out=$(wait_for_dpkg_lock 2>&1); rc=$?
[ $rc -eq 0 ] || fail "free locks: returned $rc"
[ -z "$out" ] || fail "free locks: said \"$out\""

# Held, then released once the wait has said that it waits, however long the
# wait takes to start.
cases=$((cases + 1))
exec 9>"$dir/lock"
flock -n 9 || fail "could not take the fake lock"
( CHENDU_DPKG_LOCK_WAIT=120 wait_for_dpkg_lock >"$dir/said" 2>&1 9>&-
  echo $? >"$dir/rc"
  [ -e "$dir/released" ] && touch "$dir/went-on-after" ) &
waiter=$!
for _ in $(seq 1 600); do [ -s "$dir/said" ] && break; sleep 0.1; done
touch "$dir/released"
flock -u 9
exec 9>&-
wait $waiter
out=$(cat "$dir/said") rc=$(cat "$dir/rc")
[ $rc -eq 0 ] || fail "released lock: returned $rc ($out)"
[ -e "$dir/went-on-after" ] || fail "went on while the lock was still held"
case "$out" in
  "waiting for the package manager: $dir/lock is held by "*) ;;
  *) fail "released lock: no waiting message, said \"$out\"" ;;
esac
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "the waiting message came more than once: \"$out\""

# Held for good: gives up after the limit, with the message, and fails.
cases=$((cases + 1))
exec 9>"$dir/lock-frontend"
flock -n 9 || fail "could not take the fake lock"
out=$(CHENDU_DPKG_LOCK_WAIT=1 wait_for_dpkg_lock 2>&1); rc=$?
[ $rc -ne 0 ] || fail "held lock: went on"
case "$out" in
  *"gave up after 1 s: $dir/lock-frontend is still held by "*) ;;
  *) fail "held lock: no giving-up message, said \"$out\"" ;;
esac
exec 9>&-

# The kind of lock apt and dpkg hold (fcntl), held for good.
python=$(command -v /usr/bin/python3 python3 | head -n 1)
if [ -n "$python" ]; then
  "$python" -c 'import fcntl, sys, time
f = open(sys.argv[1], "w")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(30)' "$dir/lock" "$dir/posix-held" &
  holder=$!
  cases=$((cases + 1))
  for _ in $(seq 1 600); do [ -e "$dir/posix-held" ] && break; sleep 0.1; done
  [ -e "$dir/posix-held" ] || fail "the fcntl holder did not take its lock"
  out=$(CHENDU_DPKG_LOCK_WAIT=0 wait_for_dpkg_lock 2>&1); rc=$?
  kill $holder; wait $holder 2>/dev/null
  [ $rc -ne 0 ] || fail "fcntl lock: went on"
  case "$out" in
    *"gave up after 0 s: $dir/lock is still held by python3 ($holder)"*) ;;
    *) fail "fcntl lock: not seen, said \"$out\"" ;;
  esac
fi

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
