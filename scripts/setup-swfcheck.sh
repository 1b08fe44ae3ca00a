#!/bin/sh
# Makes a working copy of the independent SWF checker (shared/tools/swfcheck,
# read-only) in DIR and installs its npm packages there; npm ci runs again
# only when the lock file changed or the packages are missing. The Python and
# JavaScript files are refreshed every time.
# Usage: scripts/setup-swfcheck.sh DIR [SHARED]
#   SHARED defaults to ../shared beside the source tree.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 DIR [SHARED]" >&2; exit 2; }
dir=$1
root=$(cd "$(dirname "$0")/.." && pwd)
shared=${2:-"$root/../shared"}
src="$shared/tools/swfcheck"
[ -f "$src/package-lock.json" ] || { echo "setup-swfcheck: no checker at $src" >&2; exit 1; }

if ! cmp -s "$src/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  cp -r "$src" "$dir"
  chmod -R u+w "$dir"
  (cd "$dir" && npm ci --no-audit --no-fund)
else
  cp "$src/"*.py "$src/"*.mjs "$dir/"
fi
