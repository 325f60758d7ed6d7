# The start that the scripts which run the game on a demo copy of their own share, sourced once the
# script has set $datakit, $source and $work, and $label, the name its failures are told under:
# - fail MESSAGE... tells a failure on standard error and counts it in $failures;
# - $work is made afresh (writable again first, should a run have left it read-only) and holds
#   $work/demo, the demo data built by the datakit with the golden runs' settings.
failures=0
fail() {
  echo "$label: $*" >&2
  failures=$((failures + 1))
}

chmod -R u+w "$work" 2>/dev/null || true
rm -rf "$work"
mkdir -p "$work"
"$datakit" demo "$source/demo" "$work/demo" >/dev/null
cp "$source/tests/golden/input.ini" "$work/demo/data/velmorath.ini"
