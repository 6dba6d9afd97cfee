#!/usr/bin/env bash
# Started without a display, or with a platform plugin that cannot be loaded, Vantrelo ends
# with exit code 1 and says in Italian, on the first line of standard error, that there is no
# screen and that vantrelo-calc does the calculations from a terminal.
set -uo pipefail

eseguibile=${1:?percorso di Vantrelo}
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

esito=0
prova() {
  local descrizione=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$eseguibile" 2>"$lavoro/errori" </dev/null
  local uscita=$?
  local prima
  prima=$(head -n1 "$lavoro/errori")
  if [[ $uscita -ne 1 ]]; then
    echo "$descrizione: codice d'uscita $uscita, atteso 1"
    esito=1
  elif [[ "$prima" != "Vantrelo: non c'è uno schermo su cui aprire la finestra;"*"vantrelo-calc"* ]]; then
    echo "$descrizione: prima riga «$prima»"
    esito=1
  elif (($(wc -l <"$lavoro/errori") > 2)); then
    echo "$descrizione: più di due righe"
    cat "$lavoro/errori"
    esito=1
  else
    echo "$descrizione: 1, «$prima» / «$(sed -n 2p "$lavoro/errori")»"
  fi
}

prova "senza display" QT_QPA_PLATFORM=
prova "piattaforma inesistente" QT_QPA_PLATFORM=nonexistent
prova "piattaforma xcb senza display" QT_QPA_PLATFORM=xcb
exit $esito
