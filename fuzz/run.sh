#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for the given time on a seed corpus made
# here and on what earlier runs found.
#   fuzz/run.sh [seconds per target] [target...]    default 180, every target
# WAVELON_FUZZ_DIR: build and work folder (default build-fuzz in the repository).
# A target that finds a fault stops the script and shows its report; its input lands
# in $WAVELON_FUZZ_DIR/artifacts/<target>/ - keep it as a test case of that reader.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-180}
shift || true
work=${WAVELON_FUZZ_DIR:-$repo/build-fuzz}
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  # every target the build defines, so that none is built and never run
  mapfile -t targets < <(sed -n 's/^fuzz_target(\([a-z_]*\).*/\1/p' "$repo/fuzz/CMakeLists.txt")
fi

cmake -S "$repo/fuzz" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$work/build" -j "${WAVELON_FUZZ_JOBS:-4}" --target "${targets[@]}"
python3 "$repo/fuzz/make_corpus.py" "$work/seeds"

# libFuzzer looks for leaks after each input that allocates more than it frees; the
# check at exit would only find what the system libraries keep from their loading on
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:leak_check_at_exit=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$work/logs"
for target in "${targets[@]}"; do
  mkdir -p "$work/corpus/$target" "$work/artifacts/$target"
  log=$work/logs/$target.log
  if "$work/build/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -rss_limit_mb=1024 -print_final_stats=0 -artifact_prefix="$work/artifacts/$target/" \
      "$work/corpus/$target" "$work/seeds/$target" >"$log" 2>&1; then
    echo "fuzz: $target: $(grep -m1 '^Done' "$log")"
  else
    tail -n 80 "$log"
    echo "fuzz: $target found a fault; its input is in $work/artifacts/$target/"
    exit 1
  fi
done
