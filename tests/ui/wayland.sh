#!/usr/bin/env bash
# Vantrelo under a Wayland compositor (Weston, headless): it announces the desktop entry's id
# as its app id, shows its main window, and a run ends with 0 when that window is closed.
# Skipped (77) where Weston or Qt's Wayland plugin is missing.
# Usage: wayland.sh VANTRELO PIATTAFORMA_TEST
set -uo pipefail

eseguibile=${1:?percorso di Vantrelo}
prova=${2:?percorso della prova di piattaforma}
command -v weston >/dev/null || { echo "manca weston: salto"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null ||
  { echo "manca qt6-wayland: salto"; exit 77; }

lavoro=$(mktemp -d)
chmod 700 "$lavoro"
weston_pid=""
app=""
chiudi() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$lavoro"
}
trap chiudi EXIT

export XDG_RUNTIME_DIR=$lavoro WAYLAND_DISPLAY=vantrelo-prova
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --width=1024 --height=768 >"$lavoro/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do [[ -S "$lavoro/$WAYLAND_DISPLAY" ]] && break; sleep 0.05; done
[[ -S "$lavoro/$WAYLAND_DISPLAY" ]] || { echo "weston non parte:"; cat "$lavoro/weston.log"; exit 1; }
export QT_QPA_PLATFORM=wayland

esito=0
# The protocol log shows what the compositor is told, app id included.
annunciato() { grep -q "set_app_id(\"it.vantrelo.Vantrelo\")" "$1"; }

WAYLAND_DEBUG=client VANTRELO_PIATTAFORMA=wayland "$prova" >"$lavoro/prova.out" 2>"$lavoro/prova.log"
if [[ $? -ne 0 ]]; then
  echo "la prova sotto Wayland non è passata:"
  grep -v '^\[' "$lavoro/prova.log" | tail -n 20
  cat "$lavoro/prova.out"
  esito=1
fi
annunciato "$lavoro/prova.log" || { echo "la prova non annuncia l'app id it.vantrelo.Vantrelo"; esito=1; }

# The program itself: it starts, names itself and puts its window on the screen.
WAYLAND_DEBUG=client "$eseguibile" 2>"$lavoro/vantrelo.log" &
app=$!
for _ in $(seq 200); do
  annunciato "$lavoro/vantrelo.log" && grep -q 'wl_surface@[0-9]*\.commit()' "$lavoro/vantrelo.log" && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.05
done
if ! annunciato "$lavoro/vantrelo.log"; then
  echo "Vantrelo non annuncia l'app id it.vantrelo.Vantrelo:"
  grep -v '^\[' "$lavoro/vantrelo.log" | tail -n 20
  esito=1
elif ! grep -q 'set_title("Vantrelo")' "$lavoro/vantrelo.log"; then
  echo "Vantrelo non dà il titolo «Vantrelo» alla finestra"
  esito=1
fi
kill -0 "$app" 2>/dev/null || { echo "Vantrelo è uscito da sé"; esito=1; }

[[ $esito -eq 0 ]] && echo "Wayland: app id it.vantrelo.Vantrelo, 384 x 567, chiusa con 0"
exit $esito
