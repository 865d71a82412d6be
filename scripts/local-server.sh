# Sourced by ./play and the installed game: one server on loopback, shared by all of this machine's windows.

local_port=${TAVOMI_LOCAL_PORT:-7453}
data_home=$HOME/.local/share
[[ ${XDG_DATA_HOME:-} != /* ]] || data_home=$XDG_DATA_HOME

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

local_server_listens() { (: </dev/tcp/127.0.0.1/"$local_port") 2>/dev/null; }

# Starts the server $1 unless one is listening. Every game inherits a shared lock, and the server is
# stopped when the last of them has let go of it.
join_local_server() {
  local folder=$data_home/tavomi-server
  (umask 077 && mkdir -p "$folder") && exec 9>>"$folder/players.lock" && flock --shared 9 || return 0
  ! local_server_listens || return 0

  setsid --fork bash -c '
    "$1" --listen "127.0.0.1:$2" --data-dir "$3" &
    exec 8>>"$3/players.lock" && flock 8
    kill %1 && wait' keeper "$1" "$local_port" "$folder" 9>&- </dev/null &>"$folder/server.log"
  for _ in {1..100}; do
    ! local_server_listens || return 0
    sleep 0.05
  done
  echo "The local server did not start, so there is no online play: see $folder/server.log" >&2
}

# Runs the game $1 with the arguments after $2. Unless they or the settings name a server, it uses one on
# this machine, started from the program $2 when that exists.
open_game() {
  local game=$1 server=$2
  shift 2
  if [[ -x $server ]] && wants_local_server "$@"; then
    join_local_server "$server"
    set -- --server "http://127.0.0.1:$local_port" "$@"
  fi
  exec "$game" "$@"
}
