#!/usr/bin/env bash
# Installs what building, running and testing Kalumo needs on Debian; skips what is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxkbcommon-dev
  # A test unmaps and maps a window as a window manager does when it minimises and restores it.
  qt6-base-private-dev
  xvfb xauth fonts-dejavu-core
  chromium
  # The server-side fragments are checked and run with PHP's command-line interpreter.
  php-cli
  # npm fetches the browser test's library over HTTPS; a bare system has no certificates.
  ca-certificates
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js may come from another source that bundles npm; only add Debian's when absent.
if ! command -v node >/dev/null 2>&1; then missing+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser test's driver library, from its lock file (skipped when already current).
if [ -f "$(dirname "$0")/../tests/browser/package-lock.json" ]; then
  "$(dirname "$0")/../tests/browser/install-deps.sh"
fi
