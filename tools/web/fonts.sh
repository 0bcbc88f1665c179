#!/usr/bin/env bash
# The page's fonts into OUT_DIR: DejaVu Sans whole (a typed name may use any letter), and
# WenQuanYi Micro Hei cut to the characters the language files use, which takes the CJK
# font from megabytes to a few hundred kilobytes. Usage: fonts.sh OUT_DIR
set -euo pipefail
. "$(dirname "$0")/env.sh"
OUT=$1
mkdir -p "$OUT"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$OUT/"
text=$(mktemp)
trap 'rm -f "$text"' EXIT
cat "$ROOT"/assets/Languages/* >"$text"
# Printable ASCII and the full-width forms too, for names typed in a CJK language.
python3 -c 'print("".join(map(chr, range(0x20, 0x7f))) + "".join(map(chr, range(0xff01, 0xff5f))))' >>"$text"
/usr/bin/python3 -m fontTools.subset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0 --text-file="$text" \
  --layout-features='*' --output-file="$OUT/wqy-microhei.ttf" 2>/dev/null
