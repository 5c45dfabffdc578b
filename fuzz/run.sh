#!/usr/bin/env bash
# Builds the album reader fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it.
#   fuzz/run.sh [seconds]        default 180
# WAVELON_FUZZ_DIR: build and work folder (default build-fuzz in the repository).
# Crashing inputs land in $WAVELON_FUZZ_DIR/artifacts; keep them as reader cases in
# tests/core/data/album-crashes/.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-180}
work=${WAVELON_FUZZ_DIR:-$repo/build-fuzz}
mkdir -p "$work/corpus" "$work/artifacts"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -I "$repo" \
  "$repo/fuzz/AlbumReaderFuzz.cpp" "$repo/core/AlbumFile.cpp" "$repo/core/Playlist.cpp" \
  "$repo/core/PlaylistAddJob.cpp" \
  -o "$work/album_reader_fuzz"

"$work/album_reader_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=1024 -artifact_prefix="$work/artifacts/" \
  "$work/corpus" "$repo/fuzz/corpus"
