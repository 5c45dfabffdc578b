#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite, then the whole
# suite again (unit and end-to-end) built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
jobs=$(nproc)
# The end-to-end scripts drive a real desktop (X server, sound server, accessibility
# bus, streaming servers) and wait for what they check, so each runs once, loaded
# machine or not.
suite() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs" -LE e2e
  ctest --test-dir "$1" --output-on-failure -j "$jobs" -L e2e
}
suite build

# -O1 keeps the sanitized suite quick; benchmarks measure nothing under sanitizers
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DWAVELON_SANITIZE=ON -DWAVELON_BENCH=OFF >/dev/null
cmake --build build-sanitize
# the system libraries' one-time allocations, still held at exit, are not leaks of ours
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
suite build-sanitize
