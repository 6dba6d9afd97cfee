# shellcheck shell=bash
# Jobs that mostly wait on the network and the disks, run in the background while the stages of
# a script (fase, in comune.sh) keep the processors busy: source it after comune.sh, do not run
# it. None outlives the script.

declare -A _sfondo_pid=() _sfondo_log=()

# Starts a command in the background, its output in a log of its own. If the script ends
# first, the command is sent TERM and waited for: a command that starts others must end them
# then (tests/avvio-minimo/verifica-avvio-minimo --prepara does).
in_sfondo() { # name command [arguments]
  local nome=$1
  shift
  _sfondo_log[$nome]=$(mktemp "${TMPDIR:-/tmp}/vantrelo-sfondo-$nome.XXXXXX")
  alla_fine "rm -f '${_sfondo_log[$nome]}'"
  "$@" </dev/null >"${_sfondo_log[$nome]}" 2>&1 &
  _sfondo_pid[$nome]=$!
  alla_fine "_ferma_sfondo '$nome'"
}

_ferma_sfondo() { # name
  local pid=${_sfondo_pid[$1]:-} corrente
  # Only a job still running: the number of one that has ended may be another process's now.
  for corrente in $(jobs -pr); do
    if [[ $corrente == "$pid" ]]; then
      kill -TERM "$pid"
      wait "$pid"
    fi
  done
}

# Waits for a job started by in_sfondo and shows its log; returns 1 if the job failed. Within
# fase the wait is counted apart from the stage's own time.
attendi_sfondo() { # name
  local nome=$1 inizio=$SECONDS stato=0
  wait "${_sfondo_pid[$nome]}" || stato=$?
  unset "_sfondo_pid[$nome]"
  _attesa_fase=$((${_attesa_fase:-0} + SECONDS - inizio))
  cat "${_sfondo_log[$nome]}"
  echo "-- $nome, in sottofondo: $((SECONDS - inizio)) s di attesa"
  if ((stato != 0)); then
    echo "$nome: il lavoro in sottofondo non è riuscito (stato $stato)" >&2
    return 1
  fi
}
