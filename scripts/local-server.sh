# Sourced by ./play and the installed game: one server on loopback for each user, shared by all of that user's
# windows. Another user's server is never used, nor stopped by this user's games.

data_home=$HOME/.local/share
[[ ${XDG_DATA_HOME:-} != /* ]] || data_home=$XDG_DATA_HOME
local_port=

# Succeeds when the game's arguments open a window, and neither they nor its settings name a server.
wants_local_server() {
  local data_dir=$data_home/tavomi
  while (($#)); do
    case $1 in
      --server | --server=* | -h | --help | --version) return 1 ;;
      --data-dir) data_dir=${2:-} ;;
      --data-dir=*) data_dir=${1#*=} ;;
    esac
    shift
  done
  ! grep -qszE '"server"\s*:\s*"[^"]' "$data_dir/settings.json"
}

# Succeeds when something listens on 127.0.0.1:$1; with $2, only when that listener belongs to the user $2.
listener_on() {
  local port
  printf -v port '%04X' "$1"
  awk -v address="0100007F:$port" -v uid="${2:-}" '
    $2 == address && $4 == "0A" && (uid == "" || $8 == uid) { found = 1 }
    END { exit !found }' /proc/net/tcp 2>/dev/null
}

# The port of this user's server, from the file that the keeper writes while it runs, if it still listens.
own_server_port() {
  local port pid
  read -r port pid 2>/dev/null <"$1/port" || return 1
  [[ $port =~ ^[0-9]+$ && $pid =~ ^[0-9]+$ ]] && kill -0 "$pid" 2>/dev/null && listener_on "$port" "$(id -u)" &&
    echo "$port"
}

# Starts the server $1 unless this user's is running, and sets local_port to where it listens. Every game inherits a
# shared lock, and the server is stopped when the last of them has let go of it. It takes the port
# $TAVOMI_LOCAL_PORT (7453 unless set) when that is free, and any free one when another user's server has it.
join_local_server() {
  local folder=$data_home/tavomi-server
  (umask 077 && mkdir -p "$folder") && exec 9>>"$folder/players.lock" && flock --shared 9 || return 0
  # One start at a time: two windows opened together share one server.
  exec 7>>"$folder/start.lock" && flock 7 || return 0
  if local_port=$(own_server_port "$folder"); then
    exec 7>&-
    return 0
  fi

  local wanted=${TAVOMI_LOCAL_PORT:-7453}
  if listener_on "$wanted" "$(id -u)"; then
    # Started by a game from before the port file, or by the player by hand.
    local_port=$wanted
    exec 7>&-
    return 0
  fi
  ! listener_on "$wanted" || wanted=0
  rm -f "$folder/port"
  : >"$folder/server.log"
  setsid --fork bash -c '
    "$1" --listen "127.0.0.1:$2" --data-dir "$3" &
    server=$!
    for _ in {1..200}; do
      port=$(sed -n "s|^Listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p" "$3/server.log" | head -n 1)
      [[ -z $port ]] || { echo "$port $server" >"$3/port.new" && mv "$3/port.new" "$3/port"; break; }
      kill -0 $server 2>/dev/null || exit
      sleep 0.05
    done
    exec 8>>"$3/players.lock" && flock 8
    rm -f "$3/port"
    kill $server && wait' keeper "$1" "$wanted" "$folder" 7>&- 9>&- </dev/null &>>"$folder/server.log"
  for _ in {1..200}; do
    ! local_port=$(own_server_port "$folder") || break
    sleep 0.05
  done
  exec 7>&-
  [[ -z $local_port ]] || return 0
  echo "The local server did not start, so there is no online play: see $folder/server.log" >&2
}

# Runs the game $1 with the arguments after $2. Unless they or the settings name a server, it uses this user's
# server on this machine, started from the program $2 when that exists.
open_game() {
  local game=$1 server=$2
  shift 2
  if [[ -x $server ]] && wants_local_server "$@"; then
    join_local_server "$server"
    [[ -z $local_port ]] || set -- --server "http://127.0.0.1:$local_port" "$@"
  fi
  exec "$game" "$@"
}
