# shellcheck shell=bash
# What the project's scripts share: source it, do not run it. It sets the EXIT trap: a script
# that sources it says what to undo with alla_fine instead of a trap of its own.

_alla_fine=()
_fasi=()
_fase=""

# Runs a command when the script ends, however it ends; the last one registered runs first.
alla_fine() {
  _alla_fine+=("$1")
}

_vantrelo_fine() {
  local i
  # A stage that did not finish: named, and in the list of times with those before it.
  if [[ -n "$_fase" ]]; then
    echo "== $_fase: non riuscita dopo $((SECONDS - _inizio_fase)) s" >&2
    _fasi+=("$(printf '%5d s  %s: NON RIUSCITA' $((SECONDS - _inizio_fase)) "$_fase")")
    riepilogo_fasi
  fi
  for ((i = ${#_alla_fine[@]} - 1; i >= 0; i--)); do
    eval "${_alla_fine[i]}" 2>/dev/null || true
  done
}
trap _vantrelo_fine EXIT

# Ends a process of the script's own, and waits for it, when the script ends.
termina_alla_fine() { # pid
  alla_fine "kill $1 && wait $1"
}

# A private working folder, removed when the script ends: sets `lavoro`.
crea_lavoro() {
  crea_lavoro_in "${TMPDIR:-/tmp}"
}

# The same, in the folder given: for work too big for a temporary folder that may be a tmpfs.
crea_lavoro_in() { # folder
  lavoro=$(mktemp -d -p "$1")
  chmod 700 "$lavoro"
  alla_fine "rm -rf '$lavoro'"
}

# A virtual X screen (Xvfb) of the given size on a free display number, ended with the
# script (or earlier by killing SCHERMO_PID); exports DISPLAY. Returns 1, saying why on
# stderr, if Xvfb does not start.
schermo_virtuale() { # WxHxD
  local numero
  numero=$(mktemp)
  # -displayfd: Xvfb picks a free display number itself and writes it here.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$numero" 2>"$numero.log" &
  SCHERMO_PID=$!
  termina_alla_fine $SCHERMO_PID
  alla_fine "rm -f '$numero' '$numero.log'"
  for _ in $(seq 200); do
    [[ -s "$numero" ]] && break
    sleep 0.05
  done
  if [[ ! -s "$numero" ]]; then
    echo "Xvfb non è partito:" >&2
    cat "$numero.log" >&2
    return 1
  fi
  DISPLAY=":$(head -n1 "$numero")"
  export DISPLAY
}

# A window manager (openbox) on DISPLAY, ended with the script (or earlier by killing
# GESTORE_PID); returns once it has said what it supports, or 1 if it never does.
gestore_finestre() {
  local tentativi=0
  openbox >"${lavoro:-/tmp}/openbox.log" 2>&1 &
  GESTORE_PID=$!
  termina_alla_fine $GESTORE_PID
  # A busy machine may take seconds.
  for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; then
      sleep 0.2 # its first decorations
      return 0
    fi
    # On a loaded machine a new X server has now and then refused openbox's first connection
    # ("Failed to open the display"): openbox then ends, and is started again, twice at most.
    if ! kill -0 "$GESTORE_PID" 2>/dev/null && ((tentativi++ < 2)); then
      openbox >"${lavoro:-/tmp}/openbox.log" 2>&1 &
      GESTORE_PID=$!
      termina_alla_fine $GESTORE_PID
    fi
    sleep 0.05
  done
  echo "openbox non è partito:" >&2
  cat "${lavoro:-/tmp}/openbox.log" >&2
  return 1
}

# A value from a CMake build folder's cache, by name: the project's version, a tool's path.
voce_cache() { # build-folder NAME
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

versione_progetto() { # build-folder
  voce_cache "$1" CMAKE_PROJECT_VERSION
}

# What ccache did for the compilations since registro_cache was made: " (cache: N %)", the
# share of them found in the cache, or nothing if none went through it. Each stage counts in a
# log of its own (ccache's stats_log, passed down to the compilations through the environment),
# so that another build on the machine, sharing the cache, does not mix its figures in.
registro_cache() {
  command -v ccache >/dev/null || return 0
  if [[ -z ${_registro_cache:-} ]]; then
    _registro_cache=$(mktemp)
    alla_fine "rm -f '$_registro_cache'"
  fi
  : >"$_registro_cache"
  export CCACHE_STATSLOG=$_registro_cache
}
resa_cache() {
  [[ -n ${CCACHE_STATSLOG:-} && -s $CCACHE_STATSLOG ]] || return 0
  local trovate mancate
  trovate=$(grep -cxE '(direct|preprocessed)_cache_hit' "$CCACHE_STATSLOG" || true)
  mancate=$(grep -cx 'cache_miss' "$CCACHE_STATSLOG" || true)
  ((trovate + mancate > 0)) || return 0
  printf ' (cache: %d %%)' $((100 * trovate / (trovate + mancate)))
}

# Runs one named stage of a longer script that stops at the first failure (set -e), and says
# how long it took, and for a stage that compiled, what the compiler cache found; a failed
# stage is named when the script ends, and listed there after those run before it.
# riepilogo_fasi lists the stages run so far with their times.
fase() { # name command [arguments]
  _fase=$1
  _inizio_fase=$SECONDS
  _attesa_fase=0
  shift
  echo "== $_fase"
  registro_cache
  "$@"
  # Time spent waiting for a job in the background (sfondo.sh) is not the stage's own work.
  local durata=$((SECONDS - _inizio_fase - _attesa_fase)) attesa="" cache
  ((_attesa_fase == 0)) || attesa=" (+ $_attesa_fase s di attesa del lavoro in sottofondo)"
  cache=$(resa_cache)
  _fasi+=("$(printf '%5d s  %s%s%s' "$durata" "$_fase" "$cache" "$attesa")")
  echo "== $_fase: $durata s$cache$attesa"
  _fase=""
}

riepilogo_fasi() {
  echo "== tempi delle fasi"
  printf '%s\n' "${_fasi[@]}"
}
