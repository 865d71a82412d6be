#!/usr/bin/env bash
# Installs the build folder $1, moves what it installed, and starts the game from a third folder: it must find its
# assets, start the server installed beside it, and show a frame. The desktop entry and the AppStream metadata
# must be valid.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAILED: $*" >&2 && exit 1; }

prefix="$root/a prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tavomi bin/tavomi-server share/applications/tavomi.desktop share/icons/hicolor/scalable/apps/tavomi.svg \
  share/icons/hicolor/256x256/apps/tavomi.png share/icons/hicolor/48x48/apps/tavomi.png share/man/man6/tavomi.6 \
  share/man/man1/tavomi-server.1; do
  [[ -s $prefix/$file ]] || fail "nothing installed as $file"
done
# With the prefix ~/.local, share/tavomi is the player's data folder.
[[ ! -e $prefix/share/tavomi ]] || fail "something was installed into the data folder share/tavomi"
grep -qx "Exec=\"$root/a prefix/bin/tavomi\"" "$prefix/share/applications/tavomi.desktop" ||
  fail "the desktop entry does not start the installed game"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tavomi.desktop" || fail "the desktop entry is not valid"
fi
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[[ -s ${metainfo[0]} ]] || fail "no AppStream metadata was installed"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "${metainfo[0]}" >/dev/null || fail "the AppStream metadata is not valid"
fi

moved=$root/moved
mv "$prefix" "$moved"
mkdir "$root/elsewhere" "$root/home"
cd "$root/elsewhere"
export HOME=$root/home
unset XDG_DATA_HOME TAVOMI_LOG
[[ $("$moved/bin/tavomi" --version) =~ ^Tavomi\ [0-9.]+$ ]] || fail "--version says something else"

export TAVOMI_LOCAL_PORT
listens() { (: </dev/tcp/127.0.0.1/"$TAVOMI_LOCAL_PORT") 2>/dev/null; }
server_log=$HOME/.local/share/tavomi-server/server.log
# A port that no one listens on may still be held by another test's server between its runs: then try another.
for _ in {1..5}; do
  until TAVOMI_LOCAL_PORT=$((20000 + RANDOM % 40000)) && ! listens; do :; done
  rm -f "$server_log"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TAVOMI_LOG=debug "$moved/bin/tavomi" --size 270x480 \
    >/dev/null 2>"$root/log" &
  game=$!
  for _ in {1..600}; do
    ! grep -q 'first frame was shown' "$root/log" || break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
  done
  # On a busy machine the server may still be starting when the first frame shows.
  for _ in {1..200}; do
    ! listens || break
    ! grep -qs 'Address already in use' "$server_log" || break
    sleep 0.05
  done
  grep -qs 'Address already in use' "$server_log" || break
  kill "$game" 2>/dev/null || true
  wait "$game" || true
done
listens || fail "no server listens on port $TAVOMI_LOCAL_PORT: $(cat "$server_log")"
kill "$game" 2>/dev/null || fail "the game did not keep running: $(cat "$root/log")"
wait "$game" || true
grep -q 'first frame was shown' "$root/log" || fail "the game showed no frame: $(cat "$root/log")"
! grep -iE "missing|can't be used" "$root/log" || fail "the game lacks some of its assets"

# The server goes with the last game.
for _ in {1..100}; do
  listens || exit 0
  sleep 0.05
done
fail "the server still runs after the game has closed"
