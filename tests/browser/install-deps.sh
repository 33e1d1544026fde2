#!/usr/bin/env bash
# Installs playwright-core from the lock file unless node_modules already matches it.
# The library only drives the system's Chromium; no browser is ever downloaded.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
stamp="$here/node_modules/.kalumo-lock"
if [ -f "$stamp" ] && cmp -s "$stamp" "$here/package-lock.json"; then
  exit 0
fi
cd "$here"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --no-update-notifier --loglevel=error
cp "$here/package-lock.json" "$stamp"
