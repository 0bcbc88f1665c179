#!/usr/bin/env bash
# Makes the game's sounds under assets/Sounds/: the effects and the background loop are
# synthesised with sox, the spoken food names and connecting words are spoken by espeak-ng
# and fitted with sox to the lengths the food catalogue waits for. The files are committed,
# so neither tool is needed to build or play; this script only remakes them, and makes the
# same bytes each time (sox runs repeatable and undithered, espeak-ng has no randomness).
# Usage: tools/make-sounds.sh   (needs sox with Ogg Vorbis and espeak-ng:
#        tools/install-deps.sh sounds)
set -euo pipefail

cd "$(dirname "$0")/.."
out=assets/Sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/Names"

for tool in sox espeak-ng; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: tools/install-deps.sh sounds" >&2; exit 1; }
done

rate=22050
# -R: fixed seeds (noise, the Ogg stream number); -D: no dither. Mono, Vorbis quality 2.
sx() { sox -R -D -V1 "$@"; }
enc=(-C 2 -r "$rate" -c 1)

# --- effects ----------------------------------------------------------------------------
# Sizzles: filtered noise with a crackle, three variants the pan picks from at random.
sizzle() { # file, seconds, highpass, tremolo speed
  sx -n -r "$rate" -c 1 "$work/s.wav" synth "$2" pinknoise highpass "$3" lowpass 7000 \
    tremolo "$4" 60 fade q 0.03 "$2" 0.4 gain -n -6
  sx "$work/s.wav" "${enc[@]}" "$1"
}
sizzle "$out/fry_1.ogg" 1.1 1800 23
sizzle "$out/fry_2.ogg" 0.9 2400 31
sizzle "$out/fry_3.ogg" 1.3 1500 17

# A new order: a bright two-note bell.
sx -n -r "$rate" -c 1 "$work/a.wav" synth 0.18 sine 880 fade l 0 0.18 0.16
sx -n -r "$rate" -c 1 "$work/b.wav" synth 0.35 sine 1320 fade l 0 0.35 0.3
sx "$work/a.wav" "$work/b.wav" "$work/bell.wav" gain -n -4
sx "$work/bell.wav" "${enc[@]}" "$out/new_plate.ogg"

# An order done: a rising major arpeggio.
for n in 0 1 2; do
  f=$((660 + n * 220))
  sx -n -r "$rate" -c 1 "$work/n$n.wav" synth 0.12 triangle "$f" fade l 0 0.12 0.1
done
sx -n -r "$rate" -c 1 "$work/n3.wav" synth 0.4 triangle 1320 fade l 0 0.4 0.35
sx "$work/n0.wav" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/done.wav" gain -n -4
sx "$work/done.wav" "${enc[@]}" "$out/plate_done.ogg"

# Into the bin: a dull thud with a short rattle.
sx -n -r "$rate" -c 1 "$work/thud.wav" synth 0.25 sine 110-50 fade l 0 0.25 0.2
sx -n -r "$rate" -c 1 "$work/rattle.wav" synth 0.25 brownnoise lowpass 1200 fade q 0 0.25 0.22 gain -8
sx -m "$work/thud.wav" "$work/rattle.wav" "$work/trash.wav" gain -n -3
sx "$work/trash.wav" "${enc[@]}" "$out/trash.ogg"

# Hurry up: two alarm beeps, then the words.
sx -n -r "$rate" -c 1 "$work/beep.wav" synth 0.12 square 988 gain -14 pad 0 0.08
espeak-ng -v en -s 190 -p 60 -w "$work/hurry_raw.wav" "Hurry up!"
sx "$work/hurry_raw.wav" -r "$rate" -c 1 "$work/hurry.wav" gain -n -3
sx "$work/beep.wav" "$work/beep.wav" "$work/hurry.wav" "$work/hurry_all.wav"
sx "$work/hurry_all.wav" "${enc[@]}" "$out/hurry_up.ogg"

# The last seconds before an order meets a full rail: one short woodblock-like tick a
# second, no words, so it says the same in every language.
sx -n -r "$rate" -c 1 "$work/tick_hi.wav" synth 0.07 sine 1760 fade l 0 0.07 0.065
sx -n -r "$rate" -c 1 "$work/tick_lo.wav" synth 0.07 square 880 lowpass 2500 fade l 0 0.07 0.065 gain -10
sx -m "$work/tick_hi.wav" "$work/tick_lo.wav" "$work/tick.wav" gain -n -6
sx "$work/tick.wav" "${enc[@]}" "$out/rail_warning.ogg"

# Game over: a falling three-note line.
i=0
for f in 523 415 311; do
  len=$([ $i -eq 2 ] && echo 0.9 || echo 0.3)
  sx -n -r "$rate" -c 1 "$work/g$i.wav" synth "$len" sawtooth "$f" lowpass 1800 fade l 0.01 "$len" 0.2
  i=$((i + 1))
done
sx "$work/g0.wav" "$work/g1.wav" "$work/g2.wav" "$work/over.wav" gain -n -5
sx "$work/over.wav" "${enc[@]}" "$out/game_over.ogg"

# --- spoken words -----------------------------------------------------------------------
# Spoken, trimmed of silence, then stretched or squeezed to exactly the given seconds.
speak() { # file, seconds, words
  espeak-ng -v en -s 170 -w "$work/raw.wav" "$3"
  sx "$work/raw.wav" -r "$rate" -c 1 "$work/trim.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  local have factor
  have=$(soxi -D "$work/trim.wav")
  # A little room at the end, so the next word never runs into this one.
  factor=$(awk -v h="$have" -v t="$2" 'BEGIN { printf "%.4f", h / (t * 0.92) }')
  sx "$work/trim.wav" "$work/fit.wav" tempo -s "$factor" gain -n -2 pad 0 "$2" trim 0 "$2"
  sx "$work/fit.wav" "${enc[@]}" "$1"
}
# The lengths are the catalogue's (Game::InitFoodData) and the waits of the spoken order.
while read -r name seconds words; do
  speak "$out/Names/$name.ogg" "$seconds" "$words"
done <<'EOF'
tomato 0.775 tomato
potato 0.85 potato
mushroom 0.81 mushroom
cabbage 0.68 cabbage
chicken_leg 0.72 chicken leg
chicken_wing 0.8 chicken wing
pork 0.46 pork
beef 0.64 beef
sausages 0.85 sausages
meatballs 0.8 meatballs
egg 0.42 egg
cheese 0.56 cheese
fish 0.46 fish
shrimp 0.56 shrimp
bread 0.46 bread
with 0.28 with
and 0.33 and
EOF

# --- background loop --------------------------------------------------------------------
# Eight bars of a plucked bass and a soft chord, 120 beats a minute, seamless at the join.
bars=""
b=0
for chord in "220 277 330" "196 247 294" "175 220 262" "196 247 294"; do
  set -- $chord
  for half in 0 1; do
    sx -n -r "$rate" -c 1 "$work/bass.wav" synth 0.5 pluck $(awk -v f="$1" 'BEGIN{print f/2}') \
      fade l 0 0.5 0.4 pad 0 0.5
    sx -n -r "$rate" -c 1 "$work/pad.wav" synth 1 sine "$1" sine "$2" sine "$3" remix - \
      fade h 0.1 1 0.3 gain -16
    sx -m "$work/bass.wav" "$work/pad.wav" "$work/bar_$b.wav"
    bars="$bars $work/bar_$b.wav"
    b=$((b + 1))
  done
done
# shellcheck disable=SC2086
sx $bars "$work/loop.wav" gain -n -8
sx "$work/loop.wav" "${enc[@]}" "$out/music.ogg"

du -ch "$out"/*.ogg "$out"/Names/*.ogg | tail -1
