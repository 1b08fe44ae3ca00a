#!/bin/sh
# Makes a working copy of one of the independent SWF checkers in
# shared/tools (read-only there) in DIR and installs its npm packages; npm ci
# runs again only when the lock file changed or the packages are missing.
# The Python and JavaScript files are refreshed every time.
# Usage: scripts/setup-checker.sh TOOL DIR [SHARED]
#   TOOL    swfcheck (Ruffle) or awaycheck (AwayFL)
#   SHARED  defaults to ../shared beside the source tree.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 TOOL DIR [SHARED]" >&2; exit 2; }
tool=$1
dir=$2
root=$(cd "$(dirname "$0")/.." && pwd)
shared=${3:-"$root/../shared"}
src="$shared/tools/$tool"
[ -f "$src/package-lock.json" ] || { echo "setup-$tool: no checker at $src" >&2; exit 1; }

if ! cmp -s "$src/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  cp -r "$src" "$dir"
  chmod -R u+w "$dir"
  (cd "$dir" && npm ci --no-audit --no-fund)
else
  cp "$src/"*.py "$src/"*.mjs "$dir/"
fi
