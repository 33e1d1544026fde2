#!/usr/bin/env bash
# Configures and builds Kalumo into ./build (BUILD_DIR overrides, JOBS limits the parallel jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DKALUMO_WERROR=ON); fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${extra[@]}"
cmake --build "$BUILD_DIR" --parallel "$JOBS"
