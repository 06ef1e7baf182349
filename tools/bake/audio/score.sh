# Shared by the two audio bakers, which source it.

soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play_score SCORE WAVE: leaves the notes in $work/score.mid. A bar of the wrong length is an error, not a warning.
play_score() {
  local report
  report=$(abc2midi "$1" -o "$work/score.mid" 2>&1)
  if grep -E 'Error|Warning' <<<"$report" >&2; then
    echo "$1: the score has mistakes" >&2
    exit 1
  fi
  fluidsynth -qni -r $rate -g 0.3 -O float -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.7 \
    -o synth.reverb.level=0.8 -o synth.chorus.active=0 -F "$2" "$soundfont" "$work/score.mid" </dev/null 2>"$work/log" ||
    { cat "$work/log" >&2; exit 1; }
}
