#!/usr/bin/env bash
# The frame comparison itself: a run whose frames all match, then one pixel of one captured frame
# changed, must fail and name that frame, or a golden run could let a change of a single pixel pass.
#   changed_pixel.sh DATAKIT REPLAY SOURCE WORK
set -euo pipefail
datakit=$1 replay=$2 source=$3 work=$4
golden=$source/tests/golden
# Never a rewrite of the checksums from a frame this test has changed.
unset GOLDEN_UPDATE

cmake -DDATAKIT="$datakit" -DREPLAY="$replay" -DSOURCE="$source" -DWORK="$work" \
  -DSCRIPT="$golden/demo_start.script" -DEXPECT="$golden/demo_start.expected" \
  -DIGNORED="$golden/ignored_lines" -DFRAMES="$golden/demo_start.frames" -P "$golden/run_replay.cmake"

frame=$(find "$work/frames" -name 'frame-*.argb' | sort | tail -n 1)
# The red byte of the pixel in the middle of the 800 by 600 frame, turned into another value.
offset=$(((300 * 800 + 400) * 4 + 1))
old=$(od -An -tu1 -j "$offset" -N1 "$frame" | tr -d ' ')
printf "\\$(printf '%03o' $(((old + 1) % 256)))" | dd of="$frame" bs=1 seek="$offset" conv=notrunc status=none

if report=$(cmake -DFRAMES="$golden/demo_start.frames" -DCAPTURED="$work/frames" \
  -P "$golden/compare_frames.cmake" 2>&1); then
  echo "a frame with one pixel changed passed the comparison" >&2
  exit 1
fi
name=$(basename "$frame" .argb)
if ! grep -q "frame ${name#frame-}: " <<<"$report"; then
  echo "the comparison failed without naming the changed frame:" >&2
  echo "$report" >&2
  exit 1
fi
echo "the changed pixel of $name was seen"
