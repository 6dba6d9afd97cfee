#!/usr/bin/env bash
# The worked example on a dark GTK desktop (Qt's gtk3 platform theme, Adwaita dark, a window
# manager), read off a screenshot: the entries and drop-downs keep their white face with
# black text. The screenshot stays in the working folder as vantrelo-desktop-scuro.png.
# Skipped (77) when Xvfb, openbox, xdotool, ImageMagick or the gtk3 theme plugin is missing.
set -uo pipefail

eseguibile=${1:?percorso di Vantrelo}
for strumento in Xvfb openbox xdotool import convert; do
  command -v "$strumento" >/dev/null || { echo "manca $strumento: salto"; exit 77; }
done
compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null ||
  { echo "manca qt6-gtk-platformtheme: salto"; exit 77; }

lavoro=$(mktemp -d)
chmod 700 "$lavoro"
pid=()
chiudi() {
  for ((i = ${#pid[@]} - 1; i >= 0; i--)); do
    kill "${pid[i]}" 2>/dev/null && wait "${pid[i]}" 2>/dev/null
  done
  rm -rf "$lavoro"
}
trap chiudi EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$lavoro/schermo" 2>/dev/null &
pid+=($!)
for _ in $(seq 100); do [[ -s "$lavoro/schermo" ]] && break; sleep 0.05; done
[[ -s "$lavoro/schermo" ]] || { echo "Xvfb non parte: salto"; exit 77; }
export DISPLAY=":$(head -n1 "$lavoro/schermo")" XDG_RUNTIME_DIR="$lavoro"
openbox >/dev/null 2>&1 &
pid+=($!)

QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
  "$eseguibile" 2>"$lavoro/errori" &
pid+=($!)
finestra=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrelo$' | head -n1)
[[ -n "$finestra" ]] || { echo "nessuna finestra Vantrelo"; cat "$lavoro/errori"; exit 1; }
xdotool windowactivate --sync "$finestra" 2>/dev/null
sleep 0.3

# Typed as a user would: the rate, Tab through "Forma del dato" to "Confronto" (one down:
# "minori di"), the interval and k; then the centre button, and the column back to its top.
xdotool mousemove --window "$finestra" 184 354 click 1
xdotool type --delay 20 "6"
xdotool key Tab Tab Down Tab
xdotool type --delay 20 "30"
xdotool key Tab
xdotool type --delay 20 "2"
xdotool mousemove --window "$finestra" 192 535 click 1
sleep 0.2
xdotool mousemove --window "$finestra" 4 300
for _ in $(seq 30); do xdotool click 4; done
sleep 0.4
foto=$PWD/vantrelo-desktop-scuro.png
import -window "$finestra" "$foto"

esito=0
# area: WxH+X+Y inside the client area, clear of frames and arrows.
controlla() { # nome area
  read -r media minimo < <(convert "$foto" -crop "$2" +repage -colorspace Gray \
    -format '%[fx:mean] %[fx:minima]' info:)
  if ! awk -v m="$media" -v n="$minimo" 'BEGIN { exit !(m > 0.8 && n < 0.2) }'; then
    echo "$1: luminosità media $media, minima $minimo: non è testo scuro su fondo bianco"
    esito=1
  fi
}
# The column at its top shows the first drop-down, the first entry and most of the second.
controlla dato 240x40+40+264
controlla arrivi_TXT 148x40+110+334
controlla probabilita_TXT 148x26+110+462
[[ $esito -eq 0 ]] && echo "desktop scuro: campi ed elenchi bianchi con testo nero ($foto)"
exit $esito
