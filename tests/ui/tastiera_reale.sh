#!/usr/bin/env bash
# The windows driven by keys alone, under a window manager (openbox) on a virtual X screen:
# after a message box closed with Return, Calcola still shows its focus mark; after the worked
# example, Page Down from Calcola brings the result into view; the information window opened
# with Space shows its button's mark, which a mouse press hides. Skipped (77) when Xvfb,
# openbox, the X tools or ImageMagick are missing.
set -uo pipefail

eseguibile=${1:?percorso di Vantrelo}
for strumento in Xvfb openbox xdotool xprop import convert compare; do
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
}
trap 'ferma; rm -rf "$lavoro"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$lavoro/schermo" 2>/dev/null &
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

"$eseguibile" 2>"$lavoro/errori" &
app=$!
principale=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrelo$' | head -n1)
[[ -n "$principale" ]] || { echo "nessuna finestra Vantrelo"; cat "$lavoro/errori"; exit 1; }
xdotool windowactivate --sync "$principale"
sleep 0.5

tasti() {
  for tasto in "$@"; do
    xdotool key "$tasto"
    sleep 0.05
  done
  sleep 0.5
}
# The button band of a window (its last 64 pixels), as a picture.
banda() {
  import -window "$1" "$lavoro/intera.png"
  convert "$lavoro/intera.png" -gravity south -crop x64+0+0 +repage "$2"
}
diverse() {
  [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" != "0" ]]
}
# Pixels of the result's colour in the window.
verdi() {
  import -window "$principale" "$lavoro/intera.png"
  convert "$lavoro/intera.png" -fill black +opaque '#ADFF2F' -fill white -opaque '#ADFF2F' \
    -format '%[fx:round(mean*w*h)]' info:
}

esito=0
banda "$principale" "$lavoro/senza.png"
xdotool type --delay 30 abc
tasti Tab Tab Tab Tab Tab Tab Tab Tab space
xdotool key Return
sleep 0.8
banda "$principale" "$lavoro/dopo.png"
if diverse "$lavoro/senza.png" "$lavoro/dopo.png"; then
  echo "dopo il riquadro Calcola è segnato"
else
  echo "dopo il riquadro Calcola non mostra il fuoco"
  esito=1
fi

# The worked example: lambda 6 in 30 minutes, fewer than 2.
tasti Tab ctrl+a
xdotool type --delay 30 6
tasti Tab Tab Down Tab
xdotool type --delay 30 30
tasti Tab
xdotool type --delay 30 2
tasti Tab Tab Tab Tab space
prima=$(verdi)
tasti Next
dopo=$(verdi)
if ((prima == 0 && dopo > 100)); then
  echo "Pagina giù mostra il risultato ($dopo pixel)"
else
  echo "Pagina giù: pixel del risultato $prima prima, $dopo dopo"
  esito=1
fi

tasti shift+Tab space
informazioni=$(timeout 30 xdotool search --sync --onlyvisible --name '^Informazioni$' | head -n1)
if [[ -z "$informazioni" ]]; then
  echo "la finestra Informazioni non si apre"
  esito=1
else
  sleep 0.5
  banda "$informazioni" "$lavoro/da_tastiera.png"
  xdotool mousemove --window "$informazioni" 190 30 click 1
  sleep 0.5
  banda "$informazioni" "$lavoro/dopo_clic.png"
  if diverse "$lavoro/da_tastiera.png" "$lavoro/dopo_clic.png"; then
    echo "Informazioni aperta con Spazio: il pulsante è segnato, un clic toglie il segno"
  else
    echo "Informazioni aperta con Spazio: il segno del fuoco non cambia con un clic"
    esito=1
  fi
fi
exit $esito
