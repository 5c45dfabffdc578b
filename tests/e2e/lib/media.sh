# Shared helpers for end-to-end scripts: tone files in every format the player plays,
# generated at test time.
#
#   source "$WAVELON_SOURCE_DIR/tests/e2e/lib/media.sh"
#   media_tone out.mp3 [seconds=2] [frequency=440]
#   MEDIA_TITLE="제목" MEDIA_ARTIST=... MEDIA_COPYRIGHT=... media_tone out.wma 3
#   media_metafile list.ram entry...   # a RealMedia metafile, one location a line
#
# mp3, mp2, wma, wav, rm (AC-3), flac, ogg (Vorbis), opus and m4a (AAC) are encoded by ffmpeg; mp1, ra (RealAudio 1.0 frames in the
# old .ra header), mid and rmi are written by the engine tests' own tool, which
# media_tone finds in $WAVELON_BUILD_DIR (or $MEDIA_TOOL). The tone is a sine at half
# of full scale, stereo where the format allows.

media_tool() {
    local tool=${MEDIA_TOOL:-${WAVELON_BUILD_DIR:-}/tests/engine/engine_test_media}
    [[ -x "$tool" ]] || { echo "media.sh: no media tool at $tool (build engine_test_media)" >&2; return 1; }
    echo "$tool"
}

media_tone() {
    local out=$1 seconds=${2:-2} frequency=${3:-440}
    local extension=${out##*.}
    extension=${extension,,}
    local codec=()
    case "$extension" in
        mp3) codec=(-c:a libmp3lame -b:a 128k -id3v2_version 3 -f mp3) ;;
        mp2) codec=(-c:a mp2 -b:a 192k -f mp2) ;;
        wma) codec=(-c:a wmav2 -b:a 128k -f asf) ;;
        wav) codec=(-c:a pcm_s16le -f wav) ;;
        # ffmpeg writes RealAudio 1.0 into .rm with every packet at time 0; AC-3 plays
        # with proper times (media_tone_rm144 makes the other kind)
        rm) codec=(-c:a ac3 -b:a 96k -f rm) ;;
        flac) codec=(-c:a flac -f flac) ;;
        ogg) codec=(-c:a libvorbis -q:a 4 -f ogg) ;;
        opus) codec=(-c:a libopus -b:a 96k -f opus) ;;
        m4a) codec=(-c:a aac -b:a 128k -f ipod) ;;
        mp1 | ra | mid | midi | rmi)
            local tool
            tool=$(media_tool) || return 1
            "$tool" "$out" "$seconds" "$frequency" \
                "${MEDIA_TITLE:-}" "${MEDIA_ARTIST:-}" "${MEDIA_COPYRIGHT:-}"
            return
            ;;
        *)
            echo "media.sh: no tone for .$extension" >&2
            return 1
            ;;
    esac
    local tags=()
    [[ -n "${MEDIA_TITLE:-}" ]] && tags+=(-metadata "title=$MEDIA_TITLE")
    # asf and rm keep the artist in what ffmpeg calls "author"
    local artist_key=artist
    [[ "$extension" == wma || "$extension" == rm ]] && artist_key=author
    [[ -n "${MEDIA_ARTIST:-}" ]] && tags+=(-metadata "$artist_key=$MEDIA_ARTIST")
    [[ -n "${MEDIA_COPYRIGHT:-}" ]] && tags+=(-metadata "copyright=$MEDIA_COPYRIGHT")
    # one expression a channel: ffmpeg's own mono-to-stereo mix would lower the level
    local sine="0.5*sin(2*PI*${frequency}*t)"
    ffmpeg -nostdin -hide_banner -loglevel error -y \
        -f lavfi -i "aevalsrc=${sine}|${sine}:s=44100:d=${seconds}" \
        "${tags[@]}" "${codec[@]}" "$out"
}

# A RealMedia file of RealAudio 1.0 (14.4) frames, as ffmpeg writes it: playable, but
# without packet times or duration, so only good for checking that it sounds.
media_tone_rm144() {
    local out=$1 seconds=${2:-2} frequency=${3:-440}
    ffmpeg -nostdin -hide_banner -loglevel error -y \
        -f lavfi -i "aevalsrc=0.5*sin(2*PI*${frequency}*t):s=8000:d=${seconds}" \
        -c:a real_144 -f rm "$out"
}

# Writes a metafile listing the given locations, one a line, with CR LF line ends as
# the files of the old platform had.
media_metafile() {
    local out=$1; shift
    : >"$out"
    local entry
    for entry in "$@"; do printf '%s\r\n' "$entry" >>"$out"; done
}
