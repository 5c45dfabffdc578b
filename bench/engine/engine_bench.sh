#!/usr/bin/env bash
# Runs engine_bench under a private PulseAudio null sink with generated media:
#   WAVELON_BUILD_DIR=... WAVELON_SOURCE_DIR=... bash engine_bench.sh [benchmark options]
# BENCH_SECONDS sets the play time of the CPU figures (default 60; the song is 120 s).
set -euo pipefail
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/session.sh"
source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"

session_init
session_start_pulse
media="$SESSION_DIR/media"
mkdir -p "$media"
for extension in mp3 wav wma mid; do
    media_tone "$media/tone.$extension" 2
    media_tone "$media/short.$extension" 0.3
done
for extension in mp3 wma mid; do media_tone "$media/song.$extension" 120; done

WAVELON_BENCH_MEDIA="$media" WAVELON_BENCH_SECONDS="${BENCH_SECONDS:-60}" \
    "$WAVELON_BUILD_DIR/bench/engine/engine_bench" "$@"
