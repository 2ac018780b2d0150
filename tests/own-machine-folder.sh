#!/usr/bin/env bash
# Runs a command with a machine-wide sets folder of its own: in a private mount namespace /var/lib is an
# overlay whose writes land in a scratch folder, removed afterwards. The real /var/lib/krossword of this
# machine is neither read for what the command writes nor changed. Needs root, as the tests do.
# Usage: own-machine-folder.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch="$(mktemp -d /tmp/krossword-varlib.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/upper" "$scratch/work"
set +e
unshare --mount --propagation private -- sh -c '
  mount -t overlay overlay -o "lowerdir=/var/lib,upperdir=$1/upper,workdir=$1/work" /var/lib || exit 97
  rm -rf /var/lib/krossword
  shift
  exec "$@"' sh "$scratch" "$@"
status=$?
set -e
exit "$status"
