#!/bin/sh
# Makes a working copy of the independent SWF checker (shared/tools/swfcheck,
# Ruffle) in DIR and installs its npm packages there (scripts/setup-checker.sh).
# Usage: scripts/setup-swfcheck.sh DIR [SHARED]
#   SHARED defaults to ../shared beside the source tree.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 DIR [SHARED]" >&2; exit 2; }
exec "$(dirname "$0")/setup-checker.sh" swfcheck "$@"
