#!/usr/bin/env bash
# ICU data cut to the game's 16 languages: their locale data (numbers, currency, case
# mapping, likely subtags), currency names, and the break rules the text layout uses (word
# for title case, line for wrapping). No collation, time zones, converters, units or
# transliterators, and no dictionary of Chinese and Japanese words (2 MB): line breaks
# between ideographs come from the line rules alone, and a word break inside a run of
# ideographs changes no title casing, as they have no case.
# Usage: make-icu-dat.sh ICU_NATIVE_BUILD ICU_SOURCE OUT.dat
set -euo pipefail
I=$1 S=$2 OUT_DAT=$3
export LD_LIBRARY_PATH=$I/lib
FULL=$(ls "$S"/source/data/in/icudt*l.dat)
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
mkdir -p "$W/items"
LANGS="en ar de es fr it ja ko nl no nb pt ro ru tr zh"
re=$(echo $LANGS | sed 's/ /|/g')
"$I/bin/icupkg" -l "$FULL" >"$W/all.txt"
{
  grep -E "^(${re})(_[A-Za-z0-9]+)*\.res$" "$W/all.txt"
  grep -E "^curr/(${re})(_[A-Za-z0-9]+)*\.res$" "$W/all.txt"
  grep -E "^brkitr/(${re})(_[A-Za-z0-9]+)*\.res$" "$W/all.txt"
  printf '%s\n' root.res pool.res likelySubtags.res supplementalData.res numberingSystems.res \
    currencyNumericCodes.res plurals.res pluralRanges.res metadata.res keyTypeData.res icuver.res \
    icustd.res langInfo.res curr/pool.res curr/root.res curr/supplementalData.res \
    brkitr/root.res brkitr/res_index.res brkitr/word.brk brkitr/char.brk brkitr/line.brk \
    brkitr/line_normal.brk brkitr/title.brk uemoji.res ulayout.icu \
    uprops.icu ucase.icu ubidi.icu unames.icu nfc.nrm nfkc.nrm
} | grep -v NO_NY | sort -u | grep -Fx -f "$W/all.txt" >"$W/list.txt"
# res_index.res lists the installed locales (Locale::getAvailableLocales): ours only.
{
  echo 'res_index:table(nofallback) {'
  echo '  InstalledLocales {'
  grep -E '^[a-z]{2,3}(_[A-Za-z0-9]+)*\.res$' "$W/list.txt" | grep -v '^root' | sed 's/\.res$//; s/.*/    & {""}/'
  echo '  }'
  echo '}'
} >"$W/res_index.txt"
"$I/bin/icupkg" -x "$W/list.txt" -d "$W/items" "$FULL"
"$I/bin/genrb" -q -d "$W/items" "$W/res_index.txt"
grep -qx res_index.res "$W/list.txt" || echo res_index.res >>"$W/list.txt"
name=$(basename "$FULL")
"$I/bin/icupkg" --ignore-deps -tl -s "$W/items" -a "$W/list.txt" new "$W/$name"
mkdir -p "$(dirname "$OUT_DAT")"
cp "$W/$name" "$OUT_DAT"
echo "icu data: $(wc -l <"$W/list.txt") of $(wc -l <"$W/all.txt") items, $(stat -c %s "$OUT_DAT") bytes"
