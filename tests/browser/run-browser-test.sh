#!/usr/bin/env bash
# Generates the fixture pages and drives them in headless Chromium.
# usage: run-browser-test.sh <fixture program> <resources folder> <page folder> <artifact folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fixture_program=$1 resources=$2 pages=$3 artifacts=$4

chromium=${KALUMO_CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ]; then
  echo "Chromium is missing at $chromium (scripts/setup.sh installs it)" >&2
  exit 1
fi
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "node and npm are missing (scripts/setup.sh installs them)" >&2
  exit 1
fi

# Install playwright-core from the lock file unless node_modules already matches it.
# The library only drives the browser; it never downloads one.
stamp="$here/node_modules/.kalumo-lock"
if [ ! -f "$stamp" ] || ! cmp -s "$stamp" "$here/package-lock.json"; then
  (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --no-update-notifier --loglevel=error)
  cp "$here/package-lock.json" "$stamp"
fi

rm -rf "$pages"
mkdir -p "$pages" "$artifacts"
"$fixture_program" "$resources" "$pages"
cp "$pages"/*.htm "$artifacts"/
KALUMO_CHROMIUM="$chromium" node "$here/order-page.test.js" "$pages" "$artifacts"
