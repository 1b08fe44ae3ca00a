#!/bin/sh
# Says whether the Ruffle player check can run here: headless Chromium must
# start, and the player harness (playwright-core) needs Node.js 20 or later.
# Debian 12's own nodejs is 18, so a machine without a newer Node.js skips
# the Ruffle comparison (the structure checks still run).
# Exit 0 when it can; otherwise prints the reason and exits 1.
chromium=${CHROMIUM:-/usr/bin/chromium}
if ! "$chromium" --headless --no-sandbox --disable-gpu --dump-dom about:blank >/dev/null 2>&1; then
  echo "Chromium ($chromium) cannot start on this machine"
  exit 1
fi
major=$(node -p 'process.versions.node.split(".")[0]' 2>/dev/null || echo 0)
if [ "${major:-0}" -lt 20 ]; then
  echo "the player harness needs Node.js 20 or later (this machine has $(node --version 2>/dev/null || echo none))"
  exit 1
fi
exit 0
