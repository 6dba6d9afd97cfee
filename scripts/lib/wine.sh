# shellcheck shell=bash
# Wine for the project's scripts: source it after comune.sh, do not run it.

# The Wine loader that a Windows build folder was configured with (Debian's wine64, whose
# /usr/bin/wine wrapper would look for a 32-bit Wine first), and its server: sets wine and
# wineserver.
wine_della_build() { # build-folder
  wine=$(voce_cache "$1" VANTRELO_WINE 2>/dev/null || true)
  if [[ -z "$wine" ]]; then
    echo "nessun Wine nella build $1: prima la build per Windows (scripts/windows)" >&2
    return 1
  fi
  wineserver=$(dirname "$wine")/wineserver
}

# Makes the Windows programs started after this run in the Wine prefix given, quietly, set up
# now if it is new (the first program would time out waiting for it), without entries in the
# host's menus, and on DISPLAY or on no screen at all, never Wayland. Exports WINEPREFIX; the
# prefix's server ends with the script. Returns with no server running, so that the prefix
# can be copied; with --server, with one persistent server running instead, so that each
# program started after does not start and stop one of its own (which stops a few seconds after
# its last program, and would reset whoever connects just then).
prefisso_wine() { # folder [--server]
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
  unset WAYLAND_DISPLAY
  alla_fine "WINEPREFIX='$1' '$wineserver' -k"
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    "$wine" wineboot --init </dev/null >/dev/null 2>&1 ||
      { echo "Wine non ha preparato il prefisso $1" >&2; return 1; }
  fi
  # Windows not handed to an X window manager: there is none, and waiting for one would make
  # each window take seconds to close.
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
  if [[ "${2:-}" != --server ]]; then
    "$wineserver" -w </dev/null >/dev/null 2>&1
    return 0
  fi
  # A server left by an earlier run, or by the set-up, is replaced; it is started with the
  # display that its programs will use.
  "$wineserver" -k </dev/null >/dev/null 2>&1 || true
  "$wineserver" -w </dev/null >/dev/null 2>&1 || true
  "$wineserver" -p </dev/null >/dev/null 2>&1 ||
    { echo "il server di Wine non è partito per $1" >&2; return 1; }
  # The server's helper processes live as long as it does: started here with nothing open,
  # else they would hold the output pipe of the first program that started them, and the
  # caller waiting on it.
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1
}
