#!/usr/bin/env bash
# Two users on one machine, Ann and Bob, open games that want the local server of the build folder $1. Each must get
# a server of their own, kept in their own home; Bob's two windows share his; Ann's quitting leaves Bob's running, and
# each server goes with its user's last window. Ann is `nobody`, so this needs root.
set -euo pipefail
((EUID == 0)) || { echo "Only root can play as a second user: skipped" && exit 77; }
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d)
games=()
cleanup() {
  ((${#games[@]} == 0)) || kill "${games[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2 && exit 1; }

# What the users run is readable by both: the server, the script that starts it, and a game that only notes its
# arguments and waits.
chmod 755 "$root"
mkdir "$root/bin" "$root/ann" "$root/bob"
cp "$build/tavomi-server" "$source_dir/scripts/local-server.sh" "$root/bin/"
cat >"$root/bin/game" <<'EOF'
#!/usr/bin/env bash
echo "$@" >"$HOME/arguments.new" && mv "$HOME/arguments.new" "$HOME/arguments"
exec sleep 300
EOF
chmod 755 "$root/bin/game" && chmod -R a+rX "$root/bin"
chown 65534:65534 "$root/ann"

listens() { (: </dev/tcp/127.0.0.1/"$1") 2>/dev/null; }
until TAVOMI_LOCAL_PORT=$((20000 + RANDOM % 40000)) && ! listens "$TAVOMI_LOCAL_PORT"; do :; done
export TAVOMI_LOCAL_PORT

# Opens a window as user $1 (a uid) with the home $2, and waits until the game has started with its arguments.
open_window() {
  rm -f "$2/arguments"
  setpriv --reuid="$1" --regid="$1" --clear-groups env -i HOME="$2" PATH=/usr/bin:/bin \
    TAVOMI_LOCAL_PORT="$TAVOMI_LOCAL_PORT" bash -c 'source "$1/local-server.sh" && open_game "$1/game" "$1/tavomi-server"' \
    window "$root/bin" </dev/null &>>"$root/windows.log" &
  games+=($!)
  for _ in {1..200}; do
    [[ ! -s $2/arguments ]] || break
    sleep 0.05
  done
  [[ -s $2/arguments ]] || fail "the game of user $1 did not start: $(cat "$root/windows.log")"
}
# The port of the --server that the last window in the home $1 was given.
port_of() { sed -n 's|^--server http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$1/arguments"; }
owner_of() {
  local port
  printf -v port '%04X' "$1"
  awk -v address="0100007F:$port" '$2 == address && $4 == "0A" { print $8 }' /proc/net/tcp
}
stops() {
  for _ in {1..100}; do
    listens "$1" || return 0
    sleep 0.05
  done
  return 1
}

open_window 65534 "$root/ann"
ann=${games[-1]} ann_port=$(port_of "$root/ann")
[[ $ann_port == "$TAVOMI_LOCAL_PORT" ]] || fail "Ann's game was given $(cat "$root/ann/arguments")"
[[ $(owner_of "$ann_port") == 65534 ]] || fail "Ann's server does not run as Ann"

open_window 0 "$root/bob"
bob=${games[-1]} bob_port=$(port_of "$root/bob")
[[ -n $bob_port && $bob_port != "$ann_port" ]] || fail "Bob's game was given $(cat "$root/bob/arguments")"
[[ $(owner_of "$bob_port") == 0 ]] || fail "Bob's server does not run as Bob"
[[ -s $root/bob/.local/share/tavomi-server/tavomi.sqlite && -s $root/ann/.local/share/tavomi-server/tavomi.sqlite ]] ||
  fail "each server does not keep its data in its own user's home"

open_window 0 "$root/bob"
second=${games[-1]}
[[ $(port_of "$root/bob") == "$bob_port" ]] || fail "Bob's second window did not share his server"

kill "$ann" && wait "$ann" 2>/dev/null || true
stops "$ann_port" || fail "Ann's server still runs after her last window has closed"
listens "$bob_port" || fail "Bob's server stopped with Ann's window"

kill "$bob" && wait "$bob" 2>/dev/null || true
sleep 0.5
listens "$bob_port" || fail "Bob's server stopped while his second window was open"
kill "$second" && wait "$second" 2>/dev/null || true
stops "$bob_port" || fail "Bob's server still runs after his last window has closed"
games=()
