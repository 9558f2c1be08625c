# The voices that recipes are made of; tools/assets/render_sound.sh mixes their layers.
# Each voice begins with AT DB LENGTH: its start in ms, its peak in dB (0 at most) and its length
# in ms. A struck voice falls by 100 dB over its length, so about the first third of it is heard.
# Pitches are whole Hz.

layers=0
samples() { echo "$(($1 * 441 / 10))s"; }

# layer AT DB SOX EFFECTS
layer() {
  sox -r 44100 -c 1 -n -b 32 "$work/layer$((++layers)).wav" \
    "${@:3}" gain -n "$(($2 - 1))" pad "$(samples "$1")"
}

# struck AT DB LENGTH WAVE [SOX EFFECTS]: starts at once and dies away.
struck() {
  local length=$(samples "$3")
  layer "$1" "$2" synth "$length" $4 gain -12 "${@:5}" fade l 0 -0 "$(samples $(($3 - 1)))" fade t 0.0007
}

# tone AT DB LENGTH PITCH: one partial. A PITCH of FROM/TO glides.
tone() { struck "$1" "$2" "$3" "sine $4"; }

# burst AT DB LENGTH PITCH: the noise of two things meeting.
burst() { struck "$1" "$2" "$3" whitenoise bandpass "$4" 1.2q lowpass $(($4 < 3000 ? $4 * 3 : 9000)); }

# thump AT DB LENGTH PITCH: a drum or a body. The overdrive lets small speakers carry it.
thump() {
  struck "$1" "$2" "$3" "sine $4/$(($4 / 5))" overdrive 14 0 lowpass $(($4 * 6))
  burst "$1" $(($2 - 3)) $(($3 * 2 / 3)) $(($4 * 4))
}

# body AT DB LENGTH PITCH PERCENT...: something that rings at these percentages of PITCH,
# each partial softer and shorter than the one before.
body() {
  local at=$1 db=$2 length=$3 pitch=$4 percent
  for percent in "${@:5}"; do
    tone "$at" "$db" "$length" $((pitch * percent / 100))
    db=$((db - 2)) length=$((length * 85 / 100))
  done
}

# wood, steel, coin, chime AT DB LENGTH PITCH
wood() {
  body "$@" 100 158 247 391
  burst "$1" $(($2 - 1)) 45 $(($4 * 3))
}
steel() {
  body "$@" 100 147 103 209 276 343
  burst "$1" "$2" 90 $(($4 * 2))
}
coin() {
  body "$@" 100 173 101 233
  burst "$1" $(($2 - 4)) 25 6000
}
chime() { body "$@" 100 276 540; }

# string AT DB LENGTH PITCH: a bowstring or a rope let go.
string() { struck "$1" "$2" "$3" "pluck $4" lowpass 2600; }

# whoosh AT DB LENGTH FROM/TO WIDTH: a band of noise, WIDTH Hz to either side, that swells, glides
# and fades. sox cannot sweep a filter, so low noise is multiplied by a gliding tone.
whoosh() {
  local length=$(samples "$3") slope=$(samples $(($3 / 2 - 1)))
  layer "$1" "$2" synth "$length" whitenoise gain -6 lowpass "$5" \
    synth "$length" sine fmod "$4" fade h "$slope" -0 "$slope"
}

# grains AT DB LENGTH PITCH COUNT: ticks scattered unevenly around PITCH, each softer: gravel, frost.
grains() {
  local i
  for ((i = 0; i < $5; i++)); do
    burst $(($1 + $3 * (10 * i + i * i * 7 % 13) / (10 * $5))) $(($2 - 14 * i / $5)) 110 \
      $(($4 * (6 + i * 5 % 9) / 10))
  done
}
