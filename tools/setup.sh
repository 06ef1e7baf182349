# Shared by ./play and ./test, which source it: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local packages missing=() package as_root=()
  mapfile -t packages < <(grep -v -e '^#' -e '^$' "$root/packages.txt")
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    [ -f "$root/build/build.ninja" ] ||
      echo "This is not Debian, so nothing is installed for you. Varethos needs the likes of: ${packages[*]}" >&2
    return
  fi

  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed first: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
  [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
  ninja -C "$root/$2" "${@:3}" >&2
}
