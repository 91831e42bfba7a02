#!/bin/sh
# Checks the rendered clips: every clip the game loads exists, music runs at least 45 s, no clip reaches full
# scale, and every clip that loops joins its end to its start without a click.
#   check_sounds.sh <folder of .ogg clips>
set -u

dir=$1
music="field_0 dungeon_0 boss_0 underground_0 basecamp_0 dungeon_1"
effects="click_0 click_1 cancel_0 beep_0 complete_0 recover_0 footstep_0 axe_0 dig_0 doing_0 jump_0 attack_0
damage_0 hammer_0 swing_0 mining_0 flying_0 ripples_0 smoke_0 select_0 coin_0 earthsound_0 gameover_0
ascendwater_0 drum_0 bomb_0 critical_0 warp_0 dropcoin_0 coincreate_0 lucky_0 reel_0"
# Effects the game repeats on a looping source.
loops="doing_0 ripples_0 reel_0"
min_music_seconds=45
# Full scale is 1.0; a decoded peak this close to it means the encoder clipped.
max_peak=0.99
failures=0

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

peak_of() {
  sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ { a = $3 } /Minimum amplitude/ { b = -$3 }
    END { print (a > b ? a : b) }'
}

# The seam as played: the last 10 ms followed by the first 10 ms. The step across the join must look like the
# steps beside it; a click is a step several times larger than anything around it.
seam_ok() {
  { sox "$1" -t dat - trim -0.01; sox "$1" -t dat - trim 0 0.01; } | awk '
    /^;/ { next }
    { for (c = 2; c <= NF; c++) v[n, c] = $c; cols = NF; n++ }
    END {
      join = n / 2
      for (c = 2; c <= cols; c++) {
        around = 0
        for (i = 1; i < n; i++) {
          d = v[i, c] - v[i - 1, c]; if (d < 0) d = -d
          if (i == join) step = d; else if (d > around) around = d
        }
        if (step > 2 * around + 0.002) { printf "step %.4f beside %.4f\n", step, around; exit 1 }
      }
    }'
}

for name in $music; do
  f=$dir/bgm_$name.ogg
  if [ ! -f "$f" ]; then fail "missing bgm_$name.ogg"; continue; fi
  seconds=$(soxi -D "$f")
  awk -v s="$seconds" -v m="$min_music_seconds" 'BEGIN { exit !(s >= m) }' || fail "bgm_$name runs $seconds s"
  seam_ok "$f" > /dev/null || fail "bgm_$name clicks at its loop point"
done
for name in $effects; do
  f=$dir/se_$name.ogg
  [ -f "$f" ] || fail "missing se_$name.ogg"
done
for name in $loops; do
  f=$dir/se_$name.ogg
  [ -f "$f" ] && { seam_ok "$f" > /dev/null || fail "se_$name clicks at its loop point"; }
done
for f in "$dir"/*.ogg; do
  [ -f "$f" ] || continue
  p=$(peak_of "$f")
  awk -v p="$p" -v m="$max_peak" 'BEGIN { exit !(p < m) }' || fail "$(basename "$f") peaks at $p"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures sound check(s) failed"
  exit 1
fi
echo "all sounds present, long enough, below full scale and seamless where they loop"
