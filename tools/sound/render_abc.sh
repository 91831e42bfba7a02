#!/bin/sh
# Renders an ABC score to Ogg Vorbis.
#   render_abc.sh music  <score.abc> <out.ogg> <soundfont>
#   render_abc.sh effect <score.abc> <out.ogg> <soundfont>
# A music track loops: the score is played twice and the second pass is kept, so the release and reverb of the
# last bar already ring over the first one, exactly as they will when the player jumps back to the start.
# An effect plays once: it keeps its natural release and is cut where that has died away.
set -eu

kind=$1
score=$2
out=$3
soundfont=$4
here=$(dirname "$0")
# shellcheck source=tools/sound/level.sh
. "$here/level.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
# Everything up to the first voice line is the header; the voices after it are the body that repeats.
awk -v h="$work/head" -v b="$work/body" '
  !body && /^V:/ { body = 1 }
  { print > (body ? b : h) }' "$score"
cat "$work/head" "$work/body" > "$work/one.abc"

render() {
  abc2midi "$1" -o "$2" -silent > "$work/abc2midi.log" 2>&1 || {
    cat "$work/abc2midi.log" >&2
    exit 1
  }
  # The synthesiser's chorus and reverb modulate themselves and would not line up across the loop point, so it
  # renders dry and sox adds a steady reverb. Float output keeps the sum unclipped.
  fluidsynth -ni -q -C no -R no -g 0.4 -r "$rate" -O float -F "$3" "$soundfont" "$2" > /dev/null
}

# The last event of all tracks, in MIDI ticks.
last_tick() {
  mftext "$1" | awk -F'[= ]+' '/end of track/ { if ($2 > m) m = $2 } END { print m }'
}

if [ "$kind" = music ]; then
  cat "$work/head" "$work/body" "$work/body" > "$work/two.abc"
  render "$work/two.abc" "$work/two.mid" "$work/two.wav"
  abc2midi "$work/one.abc" -o "$work/one.mid" -silent > /dev/null 2>&1
  ppqn=$(midistats "$work/one.mid" | awk '$1 == "ppqn" { print $2; exit }')
  bpm=$(midistats "$work/one.mid" | awk '$1 == "tempo" { print $2; exit }')
  # One pass is the difference between two passes and one, which cancels the small offsets abc2midi adds.
  loop=$(awk -v a="$(last_tick "$work/two.mid")" -v b="$(last_tick "$work/one.mid")" -v q="$ppqn" -v t="$bpm" \
    -v r="$rate" 'BEGIN { printf "%d", (a - b) * 60 / (q * t) * r + 0.5 }')
  # The synthesiser starts notes on whole milliseconds and on 64-sample blocks. A pass lasting a multiple of both
  # (0.64 s) starts every note of the second pass on the same sample as in the first, so the seam is exact.
  grid=28224
  if [ $((loop % grid)) -ne 0 ]; then
    echo "$score: one pass is $loop samples, not a multiple of $grid (0.64 s); adjust tempo or bar count" >&2
    exit 1
  fi
  # The compressor runs over both passes before the cut, so its state at the end matches its state at the start.
  sox -V1 "$work/two.wav" -e floating-point "$work/cut.wav" \
    compand 0.02,0.25 6:-40,-40,-24,-20,0,-10 -4 -90 0.02 \
    reverb 40 50 70 100 10 -4 trim "${loop}s" "${loop}s"
  level "$work/cut.wav" "$out" "$MUSIC_RMS_DB" "$MUSIC_PEAK_DB"
else
  render "$work/one.abc" "$work/one.mid" "$work/one.wav"
  # The same room as the music, then cut the tail once it is 40 dB down, then let it fade so the end does not tick.
  sox -V1 "$work/one.wav" -e floating-point "$work/ring.wav" \
    reverb 40 50 70 100 10 -4 reverse silence 1 0.005 -40d reverse
  sox "$work/ring.wav" "$work/cut.wav" fade q 0 -0 0.12
  level "$work/cut.wav" "$out" "$EFFECT_RMS_DB" "$EFFECT_PEAK_DB"
fi
