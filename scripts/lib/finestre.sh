# shellcheck shell=bash
# What the checks of Vantrelo's real windows on an X screen share: source it after comune.sh,
# do not run it.

# Skips the check (status 77, which CTest reports as skipped) unless each command is installed.
salta_senza() { # command...
  local strumento
  for strumento in "$@"; do
    command -v "$strumento" >/dev/null || { echo "manca $strumento: salto"; exit 77; }
  done
}

# The id of the first visible window with exactly this title on DISPLAY, waiting up to 30 s
# for it; nothing if none shows.
finestra_visibile() { # title
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

# Starts Vantrelo on DISPLAY, ended with the script (or earlier by killing VANTRELO_PID), and
# waits for its main window: sets VANTRELO_PID and FINESTRA, the window's id. NAME=VALUE
# arguments before the program are set for it alone, as with env. Its standard error goes to
# $lavoro/errori (crea_lavoro), shown if no window shows, and then it returns 1.
avvia_vantrelo() { # [NAME=VALUE...] program
  env "$@" 2>"${lavoro:?crea_lavoro prima}/errori" &
  VANTRELO_PID=$!
  termina_alla_fine "$VANTRELO_PID"
  FINESTRA=$(finestra_visibile Vantrelo)
  if [[ -z "$FINESTRA" ]]; then
    echo "nessuna finestra Vantrelo"
    cat "$lavoro/errori"
    return 1
  fi
}
