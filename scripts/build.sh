#!/usr/bin/env bash
# Configures and builds Kalumo into ./build (BUILD_DIR overrides, JOBS limits the parallel jobs).
# SANITIZE=1 builds with AddressSanitizer and UBSan into ./build-asan instead.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
if [ "${SANITIZE:-}" = "1" ]; then
  BUILD_DIR=${BUILD_DIR:-build-asan}
  extra+=(-DKALUMO_SANITIZE=ON -DKALUMO_BUILD_BENCH=OFF)
fi
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
if [ "${CI:-}" = "true" ]; then extra+=(-DKALUMO_WERROR=ON); fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${extra[@]}"
cmake --build "$BUILD_DIR" --parallel "$JOBS"
