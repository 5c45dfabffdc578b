# Radio stations for end-to-end scripts: a private streaming server (icecast2) on a
# free local port, fed by ffmpeg, and a plain HTTP server for files; source after
# session_init. Everything started here is stopped by its pid.
#
#   radio_start_server          sets $RADIO_PORT; the server runs as the calling user
#                               (as root it drops to nobody, since it refuses root)
#   radio_feed MOUNT NAME HZ    an endless sine stream at /MOUNT (.mp3: MP3, .ogg: Vorbis)
#                               announced as station NAME; returns once it is on the air
#   radio_song MOUNT TITLE      the stream's current song, through the admin interface
#   radio_has_listener MOUNT    succeeds while someone listens to the stream
#   radio_stop_feed MOUNT       takes the stream off the air
#   radio_stop_server           stops the server (every stream drops)
#   radio_serve_folder DIR      a plain HTTP server of DIR; sets $HTTP_PORT

RADIO_PORT=""
RADIO_SERVER_PID=""
HTTP_PORT=""
declare -A RADIO_FEEDS=()

# The system's Python: a user's own may lack nothing here, but keep to one.
radio_python() { /usr/bin/python3 "$@"; }

radio_free_port() {
    radio_python -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Fetches a URL of the server; prints the body, fails on an HTTP error.
radio_get() {
    radio_python - "$@" <<'PY'
import base64, sys, urllib.request
request = urllib.request.Request(sys.argv[1])
if len(sys.argv) > 2:
    request.add_header("Authorization", "Basic " + base64.b64encode(sys.argv[2].encode()).decode())
with urllib.request.urlopen(request, timeout=3) as answer:
    sys.stdout.write(answer.read().decode("utf-8", "replace"))
PY
}

radio_start_server() {
    RADIO_PORT=$(radio_free_port)
    local security=""
    [[ $(id -u) -eq 0 ]] &&
        security="<security><chroot>0</chroot><changeowner><user>nobody</user><group>nogroup</group></changeowner></security>"
    cat >"$SESSION_DIR/icecast.xml" <<XML
<icecast>
  <limits><clients>20</clients><sources>4</sources><source-timeout>5</source-timeout></limits>
  <authentication>
    <source-password>wavelon-source</source-password>
    <admin-user>admin</admin-user><admin-password>wavelon-admin</admin-password>
  </authentication>
  <hostname>127.0.0.1</hostname>
  <listen-socket><port>$RADIO_PORT</port><bind-address>127.0.0.1</bind-address></listen-socket>
  <paths>
    <basedir>/usr/share/icecast2</basedir><logdir>/tmp</logdir>
    <webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot>
  </paths>
  <logging><accesslog>-</accesslog><errorlog>-</errorlog><loglevel>3</loglevel></logging>
  $security
</icecast>
XML
    icecast2 -c "$SESSION_DIR/icecast.xml" >"$SESSION_DIR/icecast.log" 2>&1 &
    RADIO_SERVER_PID=$!
    session_track "$RADIO_SERVER_PID"
    session_wait_for 10 radio_get "http://127.0.0.1:$RADIO_PORT/status-json.xsl" || {
        cat "$SESSION_DIR/icecast.log" >&2
        session_fail "the streaming server did not start"
    }
}

radio_on_air() {
    radio_get "http://127.0.0.1:$RADIO_PORT/admin/listmounts" admin:wavelon-admin | grep -q "\"/$1\""
}

radio_off_air() { ! radio_on_air "$1"; }

# Succeeds while someone listens to /MOUNT.
radio_has_listener() {
    radio_get "http://127.0.0.1:$RADIO_PORT/admin/listmounts" admin:wavelon-admin |
        grep -q "mount=\"/$1\"><fallback></fallback><listeners>[1-9]"
}

radio_feed() {
    local mount=$1 name=$2 frequency=$3 codec=()
    case "$mount" in
        *.mp3) codec=(-c:a libmp3lame -b:a 128k -f mp3 -content_type audio/mpeg) ;;
        *.ogg) codec=(-c:a libvorbis -q:a 3 -f ogg -content_type application/ogg) ;;
        *) session_fail "radio.sh: no stream for $mount" ;;
    esac
    ffmpeg -nostdin -hide_banner -loglevel error -re \
        -f lavfi -i "aevalsrc=0.5*sin(2*PI*${frequency}*t)|0.5*sin(2*PI*${frequency}*t):s=44100" \
        "${codec[@]}" -ice_name "$name" \
        "icecast://source:wavelon-source@127.0.0.1:$RADIO_PORT/$mount" \
        >"$SESSION_DIR/feed-${mount}.log" 2>&1 &
    RADIO_FEEDS[$mount]=$!
    session_track $!
    session_wait_for 10 radio_on_air "$mount" || {
        cat "$SESSION_DIR/feed-${mount}.log" >&2
        session_fail "the stream $mount did not go on the air"
    }
}

radio_song() {
    local song
    song=$(radio_python -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$2")
    radio_get "http://127.0.0.1:$RADIO_PORT/admin/metadata?mount=/$1&mode=updinfo&song=$song" \
        admin:wavelon-admin >/dev/null || session_fail "the song of $1 was not changed"
}

radio_stop_feed() {
    local pid=${RADIO_FEEDS[$1]:-}
    [[ -n "$pid" ]] && session_is_own "$pid" && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    unset "RADIO_FEEDS[$1]"
    session_wait_for 10 radio_off_air "$1" || session_fail "the stream $1 stayed on the air"
}

radio_stop_server() {
    local mount
    for mount in "${!RADIO_FEEDS[@]}"; do
        session_is_own "${RADIO_FEEDS[$mount]}" && kill "${RADIO_FEEDS[$mount]}" 2>/dev/null
    done
    RADIO_FEEDS=()
    session_is_own "$RADIO_SERVER_PID" && kill "$RADIO_SERVER_PID" 2>/dev/null &&
        wait "$RADIO_SERVER_PID" 2>/dev/null
}

radio_serve_folder() {
    HTTP_PORT=$(radio_free_port)
    # not through radio_python: a function in the background is a subshell, and the
    # tracked pid must be the server's own
    # HLS segments as a streaming server types them, not as the system's table does
    /usr/bin/python3 -c '
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map.update({".ts": "video/mp2t", ".m3u8": "application/vnd.apple.mpegurl"})
server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])),
                                         functools.partial(handler, directory=sys.argv[2]))
server.serve_forever()' "$HTTP_PORT" "$1" >"$SESSION_DIR/http.log" 2>&1 &
    session_track $!
    session_wait_for 10 radio_get "http://127.0.0.1:$HTTP_PORT/" || session_fail "the HTTP server did not start"
}
