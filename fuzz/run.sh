#!/usr/bin/env bash
# Builds the project-file fuzzer with clang (ASan + UBSan + libFuzzer) and runs it.
#   fuzz/run.sh [seconds=600] [more libFuzzer options]
# The corpus grows in build-fuzz/corpus (seeded from the test data); crashes land in
# build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKALUMO_FUZZ=ON \
    -DKALUMO_BUILD_TESTS=OFF -DKALUMO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j3 --target fuzz_projectfile
mkdir -p "$build/corpus" "$build/artifacts"
cp -n resources/default.kmo tests/data/projectfile/*.kmo tests/data/projectfile/broken/* "$build/corpus/"
exec "$build/fuzz/fuzz_projectfile" "$build/corpus" -dict=fuzz/projectfile.dict \
    -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@"
