# Sourced by the packaging tests: checks that count their failures instead of stopping at the
# first, and the end that reports them.

failures=0
# fail WHAT: one failed check, told on standard error.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect WHAT EXPECTED ACTUAL
expect() {
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}
# finish MESSAGE: exit status 1 after counting the failures, else MESSAGE and exit status 0.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "$1"
  exit 0
}
