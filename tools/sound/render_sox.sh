#!/bin/sh
# Renders a sound-effect recipe to Ogg Vorbis.
#   render_sox.sh <recipe.sox> <out.ogg>
# A recipe is a text file of layers, one per line: each line is the effect chain sox applies to silence to
# make that layer (usually starting with `synth`), and the layers are mixed. `#` starts a comment.
# sox computes in fixed point and `synth` makes full scale, so a layer turns itself down (`gain -12`) before a
# filter that could ring over the top; the level is set afterwards for the whole clip anyway.
# One directive: `loop <length> <crossfade>` makes a seamless loop of <length> seconds; the layers must then run
# for <length> + <crossfade> seconds, and the overhang is faded into the start so the end meets the beginning.
set -eu

recipe=$1
out=$2
here=$(dirname "$0")
# shellcheck source=tools/sound/level.sh
. "$here/level.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
loop_length=
crossfade=
layers=0
inputs=

# Recipe lines are sox arguments: split on blanks, never glob.
set -f
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%%#*}
  # shellcheck disable=SC2086 # splitting into words is the point; globbing is off
  set -- $line
  [ $# -eq 0 ] && continue
  if [ "$1" = loop ]; then
    loop_length=$2
    crossfade=$3
    continue
  fi
  layers=$((layers + 1))
  sox -n -r "$rate" -c 1 -e floating-point "$work/layer$layers.wav" "$@"
  inputs="$inputs -v 0.5 $work/layer$layers.wav"
done < "$recipe"
set +f

if [ "$layers" -eq 0 ]; then
  echo "$recipe: no layers" >&2
  exit 1
fi
if [ "$layers" -eq 1 ]; then
  cp "$work/layer1.wav" "$work/mix.wav"
else
  # shellcheck disable=SC2086 # one word per input, paths made here without blanks
  sox -m $inputs -e floating-point "$work/mix.wav"
fi

if [ -n "$loop_length" ]; then
  sox "$work/mix.wav" "$work/body.wav" trim "$crossfade" "=$loop_length"
  sox "$work/mix.wav" "$work/head.wav" trim 0 "$crossfade" fade q "$crossfade"
  sox "$work/mix.wav" "$work/tail.wav" trim "$loop_length" "$crossfade" fade q 0 -0 "$crossfade"
  sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/join.wav"
  sox "$work/join.wav" "$work/body.wav" "$work/cut.wav"
else
  # A few milliseconds of fade at both ends keep a layer that stops mid-cycle from ticking.
  sox "$work/mix.wav" "$work/cut.wav" fade q 0.001 -0 0.004
fi
level "$work/cut.wav" "$out" "$EFFECT_RMS_DB" "$EFFECT_PEAK_DB"
