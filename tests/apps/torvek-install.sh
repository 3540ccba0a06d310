#!/usr/bin/env bash
# usage: torvek-install.sh CMAKE BUILD_FOLDER GAME SIM SERVER
# Installs twice, as an upgrade does, to a fake home's ~/.local, whose share/torvek is also the default data folder,
# and to another prefix, then uninstalls by the manifest, as `xargs rm < install_manifest.txt` does. The player's
# careers, settings.json, server folder and lock stay as they were throughout, and so does a data folder that an
# earlier build shared with its assets. The installed simulator finds its assets and plays into the data folder.
set -euo pipefail
cmake=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }

install_to() {
    "$cmake" --install "$build" --prefix "$1" > /dev/null
    cp "$build/install_manifest.txt" "$work/manifest"
}
fingerprint() { (cd "$1" && find . -path ./assets -prune -o -type f -print0 | sort -z | xargs -0 sha1sum); }

check_prefix() {
    local case=$1 prefix=$2 data=$3
    echo "$case"
    install_to "$prefix"
    [[ -f $prefix/share/torvek/assets/settings.json ]] || fail "$case: the assets are not in share/torvek/assets"
    HOME=$work/home XDG_DATA_HOME='' "$prefix/bin/torvek-sim" --seed 3 --seasons 1 --data-dir "$data" > /dev/null
    mkdir -p "$data/server"
    echo '{ "serverAddress": "http://127.0.0.1:8470" }' > "$data/settings.json"
    echo 'the accounts' > "$data/server/standin.sqlite"
    fingerprint "$data" > "$work/before"
    grep -q 'KTZ20/Save_' "$work/before" || fail "$case: the simulator saved no career in $data"

    install_to "$prefix"
    fingerprint "$data" | cmp -s - "$work/before" || fail "$case: an install over an install changed the player's files"
    while read -r file; do
        case $file in "$data"/assets/*) ;; "$data"/*) fail "$case: the install owns $file, a file of the player" ;; esac
        rm -f "$file"
    done < "$work/manifest"
    fingerprint "$data" | cmp -s - "$work/before" || fail "$case: the uninstall changed the player's files"
    [[ ! -e $prefix/share/torvek/assets/settings.json ]] || fail "$case: the uninstall left the assets"
}

check_prefix "To ~/.local" "$work/home/.local" "$work/home/.local/share/torvek"
check_prefix "To another prefix" "$work/opt" "$work/home/.local/share/torvek"

# An earlier build installed its assets into share/torvek itself, beside the careers, and its settings.json was the
# player's too: an upgrade writes none of them, and the player's server stays named.
echo "Over an earlier build's install"
data=$work/old/.local/share/torvek
mkdir -p "$data"
cp -r "$(dirname "$0")/../../assets/." "$data/"
echo '{ "serverAddress": "http://127.0.0.1:8470" }' > "$data/settings.json"
mkdir -p "$data/KTZ20/Save_kept" && echo 'a career' > "$data/KTZ20/Save_kept/PREFS_PLAYER.binary"
fingerprint "$data" > "$work/before"
install_to "$work/old/.local"
fingerprint "$data" | cmp -s - "$work/before" || fail "An upgrade over an earlier build changed the player's files"
grep -q 127.0.0.1:8470 "$data/settings.json" || fail "An upgrade over an earlier build lost the player's server"
