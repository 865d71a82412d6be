# Shared by ./play and ./check, which source it from the project's root.

# Installs whatever the list (scripts/packages.txt unless given) names and this machine lacks.
install_packages() {
  local list=${1:-scripts/packages.txt}
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of $list yourself." >&2
    return
  fi
  local wanted installed missing sudo=()
  wanted=$(grep -vE '^(#|$)' "$list" | sort -u)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  if ! "${sudo[@]}" apt-get update -qq >&2 ||
    ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends "${missing[@]}" >&2; then
    echo "The packages could not be installed. As root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
}

# Lists the project's C++ files, separated by NUL.
cpp_files() {
  local folder
  for folder in src server tools tests bench; do
    [[ ! -d $folder ]] || find "$folder" \( -name '*.cpp' -o -name '*.h' \) -print0
  done
}
