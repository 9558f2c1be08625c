# The Debian 12 packages that the project needs. ./play and ./check source this file.

packages_to_play=(
  g++ cmake ninja-build pkgconf
  libcli11-dev libfmt-dev libglm-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev libpng-dev libfreetype-dev libgl1-mesa-dri
  libcurl4-openssl-dev ca-certificates
  # The build renders the pictures and the sound from their sources.
  fonts-lxgw-wenkai librsvg2-bin abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-base
)

packages_to_check=(
  "${packages_to_play[@]}"
  clang-format-16 clang-tidy-16 libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev openssl
  xvfb xauth xdotool libx11-dev time
)

# install_missing BY_HAND PACKAGE...
# Without apt, lists the packages and stops, telling what to run by hand once they are there.
install_missing() {
  local by_hand=$1
  shift
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Install its equivalents of these Debian packages:" >&2
    printf '  %s\n' "$@" >&2
    echo "Then, in $(realpath "$(dirname "${BASH_SOURCE[0]}")/.."), run: $by_hand" >&2
    exit 1
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    may_use_sudo "${missing[@]}"
    as_root=(sudo -n)  # It has asked already, if it had to.
  fi
  echo "Installing: ${missing[*]}"
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update -q || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qy --no-install-recommends "${missing[@]}"
}

# may_use_sudo PACKAGE...
# Returns once sudo runs without asking. Asks sudo once: on a terminal it asks for the password if
# one is needed, so that root is told of nothing before the user has been asked. Otherwise says in
# one line what root has to run, and stops.
may_use_sudo() {
  local why
  if ! command -v sudo >/dev/null; then
    why="There is no sudo here."
  elif (: </dev/tty) 2>/dev/null; then
    # Passes without a word where no password is needed; tells a user not in sudoers so, unasked.
    sudo -v -p "[sudo] password for %p, to install packages: " </dev/tty && return 0
    why="sudo did not let $(id -un) install."
  # Without a terminal the one check that can pass is told to root where a password is needed.
  elif sudo -n true 2>/dev/null; then
    return 0
  else
    why="sudo cannot run here without asking, and there is no terminal to ask on."
  fi
  echo "$why As root, run: apt-get update && apt-get install -y --no-install-recommends $*;" \
    "then run $0 again." >&2
  exit 1
}
