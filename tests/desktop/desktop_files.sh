#!/bin/bash
# The installed desktop entry validates, and the album type installs into a prefix's
# MIME database, where *.wvl files then have it. Every type the entry lists is one the
# system's database knows (as a type or an alias), or the album's own.
#   desktop_files.sh <build dir>
set -u
build=$1
fail() { echo "desktop files: FAIL: $*" >&2; exit 1; }
prefix=$(mktemp -d "${TMPDIR:-/tmp}/wavelon-desktop.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || fail "install: $(cat "$prefix/install.log")"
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
echo "desktop files: ok"
