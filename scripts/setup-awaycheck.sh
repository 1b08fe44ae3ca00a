#!/bin/sh
# Makes a working copy of the second SWF player check (shared/tools/awaycheck,
# read-only, AwayFL) in DIR and installs its npm packages there. It finds
# swfcheck beside it, so DIR's folder must also hold the copy that
# scripts/setup-swfcheck.sh makes (DIR/../swfcheck). npm ci runs again only
# when the lock file changed or the packages are missing.
# Usage: scripts/setup-awaycheck.sh DIR [SHARED]
#   SHARED defaults to ../shared beside the source tree.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 DIR [SHARED]" >&2; exit 2; }
dir=$1
root=$(cd "$(dirname "$0")/.." && pwd)
shared=${2:-"$root/../shared"}
src="$shared/tools/awaycheck"
[ -f "$src/package-lock.json" ] || { echo "setup-awaycheck: no checker at $src" >&2; exit 1; }

if ! cmp -s "$src/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  cp -r "$src" "$dir"
  chmod -R u+w "$dir"
  (cd "$dir" && npm ci --no-audit --no-fund)
else
  cp "$src/"*.py "$src/"*.mjs "$dir/"
fi
