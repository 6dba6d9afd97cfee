#!/usr/bin/env bash
# Both real windows under a window manager (openbox) on virtual X screens of 1366 x 768 and
# 1920 x 1080, at scale factors 1, 1.5 and 2: each window's whole frame, title bar and borders
# included, lies on the screen. Prints each frame as x,y width x height. Skipped (77) when
# Xvfb, openbox or the X tools are missing.
set -uo pipefail

eseguibile=${1:?percorso di Vantrelo}
for strumento in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$strumento" >/dev/null || { echo "manca $strumento: salto"; exit 77; }
done

lavoro=$(mktemp -d)
xvfb=""
wm=""
app=""
ferma() {
  for pid in "$app" "$wm" "$xvfb"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  app=""
  wm=""
  xvfb=""
}
trap 'ferma; rm -rf "$lavoro"' EXIT

# The frame of a window, as "x y width height": its client area widened by the frame's
# extents that the window manager states (left, right, top, bottom).
cornice() {
  local estensioni
  estensioni=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  xwininfo -id "$1" | awk -v e="${estensioni:-0,0,0,0}" '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2}
    END {split(e, m, ","); print x - m[1], y - m[3], w + m[1] + m[2], h + m[3] + m[4]}'
}

# Waits until the window's frame stops changing, then checks it against the screen.
verifica() {
  local nome=$1 finestra=$2 larghezza=$3 altezza=$4 prima="" ora
  for _ in $(seq 40); do
    sleep 0.25
    ora=$(cornice "$finestra")
    [[ "$ora" == "$prima" ]] && break
    prima=$ora
  done
  read -r x y w h <<<"$ora"
  printf '%-12s %s,%s %sx%s' "$nome" "$x" "$y" "$w" "$h"
  if ((x < 0 || y < 0 || x + w > larghezza || y + h > altezza)); then
    echo "  FUORI DALLO SCHERMO"
    return 1
  fi
  echo
}

esito=0
for schermo in 1366x768 1920x1080; do
  for scala in 1 1.5 2; do
    rm -f "$lavoro/schermo"
    Xvfb -displayfd 3 -screen 0 "${schermo}x24" -nolisten tcp 3>"$lavoro/schermo" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [[ -s "$lavoro/schermo" ]] && break; sleep 0.05; done
    [[ -s "$lavoro/schermo" ]] || { echo "Xvfb non parte: salto"; exit 77; }
    export DISPLAY=":$(head -n1 "$lavoro/schermo")"
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$lavoro"
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 200); do
      xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
      sleep 0.05
    done
    sleep 0.2

    echo "schermo $schermo, scala $scala"
    QT_SCALE_FACTOR=$scala "$eseguibile" 2>"$lavoro/errori" &
    app=$!
    principale=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrelo$' | head -n1)
    if [[ -z "$principale" ]]; then
      echo "nessuna finestra Vantrelo"
      cat "$lavoro/errori"
      exit 1
    fi
    verifica principale "$principale" "${schermo%x*}" "${schermo#*x}" || esito=1
    # From the first entry, Shift+Tab twice reaches the information button.
    xdotool windowactivate --sync "$principale" key --clearmodifiers shift+Tab shift+Tab space
    informazioni=$(timeout 30 xdotool search --sync --onlyvisible --name '^Informazioni$' | head -n1)
    if [[ -z "$informazioni" ]]; then
      echo "la finestra Informazioni non si apre"
      esito=1
    else
      verifica informazioni "$informazioni" "${schermo%x*}" "${schermo#*x}" || esito=1
    fi
    ferma
  done
done
exit $esito
