#!/bin/sh
# Makes a working copy of the second SWF player check (shared/tools/awaycheck,
# read-only, AwayFL) in DIR and installs its npm packages there
# (scripts/setup-checker.sh). It finds swfcheck beside it, so DIR's folder
# must also hold the copy that scripts/setup-swfcheck.sh makes
# (DIR/../swfcheck).
# Usage: scripts/setup-awaycheck.sh DIR [SHARED]
#   SHARED defaults to ../shared beside the source tree.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 DIR [SHARED]" >&2; exit 2; }
exec "$(dirname "$0")/setup-checker.sh" awaycheck "$@"
