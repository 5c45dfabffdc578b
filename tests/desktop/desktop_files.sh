#!/bin/bash
# The installed desktop entry validates, and the album type installs into a prefix's
# MIME database, where *.wvl files then have it. Every type the entry lists is one the
# system's database knows (as a type or an alias), or the album's own. After the
# README's two update steps GLib offers the player for its types from that prefix;
# after the removal the prefix is empty again, caches and all.
#   desktop_files.sh <build dir>
set -u
build=$1
fail() { echo "desktop files: FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/wavelon-desktop.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
mkdir "$prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
entry="$prefix/share/applications/wavelon.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=wavelon %U' "$entry" || fail "Exec does not take URIs"

package="$prefix/share/mime/packages/wavelon.xml"
[[ -f "$package" ]] || fail "no MIME package installed"
update-mime-database "$prefix/share/mime" || fail "update-mime-database"
[[ -f "$prefix/share/mime/application/x-wavelon-album.xml" ]] || fail "the album type is not in the database"
grep -q ':application/x-wavelon-album:\*\.wvl' "$prefix/share/mime/globs2" || fail "*.wvl is not the album type"

types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d')
for type in $types; do
    [[ "$type" == application/x-wavelon-album ]] && continue
    grep -qx "$type" /usr/share/mime/types || grep -q "^$type " /usr/share/mime/aliases ||
        fail "unknown MIME type $type"
done
# only the prefix: no user's own entries, no system's; GLib offers a program only where its
# command is on PATH
offered() {
    PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$prefix/share" gio mime "$1" 2>/dev/null
}
offered audio/mpeg | grep -q wavelon.desktop && fail "offered before update-desktop-database"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database"
for type in audio/mpeg audio/flac application/x-wavelon-album; do
    offered "$type" | grep -q wavelon.desktop || fail "GLib does not offer the player for $type: $(offered "$type")"
done

QT_QPA_PLATFORM=offscreen "$prefix/bin/st6unst" -n "$prefix/bin/st6unst.log" >"$work/removal.log" 2>&1 ||
    fail "removal: $(cat "$work/removal.log")"
left=$(find "$prefix" -mindepth 1)
[[ -z "$left" ]] || fail "the removal left: $left"
echo "desktop files: ok"
