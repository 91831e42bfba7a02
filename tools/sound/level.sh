# Shared loudness rule for every clip, sourced by the render scripts.
# shellcheck shell=sh disable=SC2034 # the variables are read by the scripts that source this file
# The game plays music at half volume and effects at full, so music sits 6 dB above effects here and the two
# meet at the ear. The peak ceilings leave room for the Vorbis encoder, whose output can overshoot its input.
MUSIC_RMS_DB=-17
MUSIC_PEAK_DB=-1.5
EFFECT_RMS_DB=-23
EFFECT_PEAK_DB=-3

# level <in.wav> <out.ogg> <rms dB> <peak ceiling dB>: one gain that brings the RMS to its target, lowered where
# that would push the peak over the ceiling.
level() {
  stats=$(sox "$1" -n stat 2>&1)
  peak=$(printf '%s\n' "$stats" | awk '/Maximum amplitude/ { a = $3 } /Minimum amplitude/ { b = -$3 }
    END { print (a > b ? a : b) }')
  rms=$(printf '%s\n' "$stats" | awk '/RMS     amplitude/ { print $3 }')
  gain=$(awk -v p="$peak" -v r="$rms" -v t="$3" -v c="$4" 'BEGIN {
    g = t - 20 * log(r) / log(10); h = c - 20 * log(p) / log(10); printf "%.2f", (g < h ? g : h) }')
  sox "$1" -C 5 "$2" gain "$gain"
}
