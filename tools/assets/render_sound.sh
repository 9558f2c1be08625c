#!/usr/bin/env bash
# Turns one score (.abc) or recipe (.sox) into Ogg at 44.1 kHz.
# usage: render_sound.sh SOURCE OUTPUT      (OUTPUT without its extension)
#
# A recipe calls the voices of Assets/Sound/voices.sh and ends in "finish PEAK [SOX EFFECTS]".
# A score has the same line as a comment, "%finish ...", and music also has "%loop SECONDS".
# PEAK is in dB below full scale. The game plays every clip as it is, so the peaks are the mix.
set -euo pipefail
source=$1 output=$2
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
export SOX_OPTS="-R -V2" # the same noise on every run; warnings and errors only
export LC_ALL=C

fail() {
  echo "$source: $*" >&2
  exit 1
}

# The rest of the score's line "%NAME ...".
directive() { sed -n "s/^%$1 //p" "$source"; }

perform_score() {
  local log
  log=$(abc2midi "$source" -o "$work/score.mid") || fail "$log"
  # abc2midi reports a bar of the wrong length but still succeeds.
  [[ ! $log =~ Error|Warning ]] || fail "$log"
  [[ -f $soundfont ]] || fail "needs $soundfont"
  fluidsynth -niq -r 44100 -O s32 -F "$work/raw.wav" --reverb 0 --chorus 0 \
    -o synth.dynamic-sample-loading=1 "$soundfont" "$work/score.mid"
}

# Pressing the spikes down makes a blow louder for the same peak; the padding is room for reverb.
mix_layers() {
  sox -m "$work"/layer*.wav "$work/raw.wav" gain -n -1 compand 0,0.02 -70,-70,-15,-15,0,-11 pad 0 1
}

# finish PEAK [SOX EFFECTS]: turns raw.wav, or else the layers of a recipe, into the output.
finish() {
  local peak=${1:?"$source: finish needs a peak"} loop
  shift
  [[ -f $work/raw.wav ]] || mix_layers
  sox "$work/raw.wav" "$work/wet.wav" gain -n -12 highpass 35 "$@"
  loop=$(directive loop)
  if [[ $loop ]]; then
    # What rings on after the last bar sounds under the first, as it would if the band played on.
    sox "$work/wet.wav" "$work/tail.wav" trim "$loop"
    sox -m "$work/wet.wav" "$work/tail.wav" "$work/cut.wav" trim 0 "$loop"
  else
    sox "$work/wet.wav" "$work/cut.wav" gain -n -1 silence 1 1s -50d \
      reverse silence 1 1s -46d fade t 0.02 reverse
  fi
  mkdir -p "$(dirname "$output")"
  sox "$work/cut.wav" -C 5 "$output.ogg" gain -n "$peak"
  finished=yes
}

finished=
case $source in
*.abc)
  perform_score
  read -ra settings <<<"$(directive finish)"
  finish "${settings[@]}"
  ;;
*.sox)
  . "$(dirname "${BASH_SOURCE[0]}")/../../Assets/Sound/voices.sh"
  . "$(realpath "$source")"
  ;;
esac
[[ $finished ]] || fail "is neither a score nor a recipe that ends in finish"
