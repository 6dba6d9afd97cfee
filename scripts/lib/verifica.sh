# shellcheck shell=sh
# What the checks of what is built share (the package, the manual pages): source it, do not
# run it. Plain POSIX sh, for the checks written in sh as for those in bash. A check counts its
# failures with errore instead of stopping at the first, so that one run shows them all, and
# decides at its end. lavoro_di_verifica sets the EXIT trap.

# A private working folder under TMPDIR, removed however the check ends; an interrupted check
# fails. Sets `lavoro`.
lavoro_di_verifica() { # name, in the folder's
  lavoro=$(mktemp -d "${TMPDIR:-/tmp}/vantrelo-$1.XXXXXX")
  trap 'rm -rf "$lavoro"' EXIT
  trap 'exit 1' INT TERM
}

errori=0
errore() {
  echo "FAIL: $*" >&2
  errori=$((errori + 1))
}
