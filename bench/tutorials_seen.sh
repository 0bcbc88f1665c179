# Sourced by the bench scripts: a data folder whose store says both tutorials were seen, so
# a run measures ordinary play (a fresh folder's first game of a mode plays its tutorial).
#   tutorials_seen GAME FOLDER
# The game makes its store in one tick; the two flags go in as the game keeps integers.
tutorials_seen() {
  command -v sqlite3 >/dev/null || {
    echo "bench: marking the tutorials seen needs sqlite3" >&2
    return 2
  }
  "$1" --headless --frames 1 --data-dir "$2" >/dev/null 2>&1
  sqlite3 "$2/store.db" "INSERT OR REPLACE INTO kv(key, type, ivalue, svalue)
    VALUES('RegT', 0, 1, NULL), ('AdvT', 0, 1, NULL);"
}
