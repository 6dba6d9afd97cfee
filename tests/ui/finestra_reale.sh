#!/usr/bin/env bash
# The real main window on a virtual X display: client area 384 x 567, caption "Vantrelo",
# the information window not shown at start, and a click on the close button ending the
# program with exit code 0. Skipped (77) when Xvfb or the X tools are missing.
set -uo pipefail

eseguibile=${1:?percorso di Vantrelo}
for strumento in Xvfb xdotool xwininfo xprop; do
  command -v "$strumento" >/dev/null || { echo "manca $strumento: salto"; exit 77; }
done

lavoro=$(mktemp -d)
xvfb=""
app=""
chiudi() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$lavoro"
}
trap chiudi EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$lavoro/schermo" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$lavoro/schermo" ]] && break; sleep 0.05; done
[[ -s "$lavoro/schermo" ]] || { echo "Xvfb non parte: salto"; exit 77; }
export DISPLAY=":$(head -n1 "$lavoro/schermo")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$lavoro"

"$eseguibile" 2>"$lavoro/errori" &
app=$!
finestra=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrelo$' | head -n1)
[[ -n "$finestra" ]] || { echo "nessuna finestra Vantrelo"; cat "$lavoro/errori"; exit 1; }

esito=0
larghezza=$(xwininfo -id "$finestra" | awk '/Width:/ {print $2}')
altezza=$(xwininfo -id "$finestra" | awk '/Height:/ {print $2}')
if [[ "$larghezza x $altezza" != "384 x 567" ]]; then
  echo "area client $larghezza x $altezza, attesa 384 x 567"
  esito=1
fi
titolo=$(xprop -id "$finestra" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p')
if [[ "$titolo" != "Vantrelo" ]]; then
  echo "titolo «$titolo», atteso «Vantrelo»"
  esito=1
fi
if xdotool search --onlyvisible --name '^Informazioni$' >/dev/null; then
  echo "la finestra Informazioni è visibile all'avvio"
  esito=1
fi

# The close button sits at the left of the bottom band.
xdotool mousemove --window "$finestra" 50 535 click 1
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app" 2>/dev/null; then
  echo "il pulsante Chiudi non ha chiuso l'applicazione"
  esito=1
else
  wait "$app"
  uscita=$?
  app=""
  if [[ $uscita -ne 0 ]]; then
    echo "codice d'uscita $uscita, atteso 0"
    esito=1
  fi
fi
[[ $esito -eq 0 ]] && echo "finestra reale: 384 x 567, «Vantrelo», chiusa con 0"
exit $esito
