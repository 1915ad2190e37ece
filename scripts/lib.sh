# Shared by the scripts: package installation, the build, and plain messages.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$ROOT/.cache/ccache}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Every Debian package that building, running and testing need.
PACKAGES=(
  clang-19 libclang-rt-19-dev clang-format-19 clang-tidy-19 cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  qt6-webengine-dev qcoro-qt6-dev libgl-dev libegl-dev libgl1-mesa-dri
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtmultimedia qml6-module-qtwebengine
  qml6-module-qttest qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtqml
  libqt6webenginecore6-bin
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libboost1.81-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev libzip-dev libzxing-dev libassimp-dev
  libcgif-dev libseccomp-dev ffmpeg fonts-noto-cjk bootstrap-icons libgtest-dev libgmock-dev xvfb xauth imagemagick
  desktop-file-utils openssl strace
)

ensure_packages() {
  [ -r /etc/debian_version ] || die "unsupported system: Quibix builds on Debian 12 (bookworm)"
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${#missing[@]} missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "packages are missing and sudo is not available: ${missing[*]}"
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -q || die "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" \
    || die "could not install: ${missing[*]}"
}

# Builds into build/ (or build-sanitize/ with the sanitize preset).
build() {
  local preset="${1:-dev}"
  local dir="$ROOT/build"; [ "$preset" = sanitize ] && dir="$ROOT/build-sanitize"; [ "$preset" = release ] && dir="$ROOT/build-release"
  mkdir -p "$CCACHE_DIR"
  if [ ! -f "$dir/build.ninja" ]; then
    say "configuring ($preset)"
    cmake --preset "$preset" -S "$ROOT" >/dev/null || die "cmake configuration failed"
  fi
  say "building ($preset)"
  # QUIBIX_JOBS caps the parallel jobs when several builds share the machine.
  cmake --build "$dir" -j"${QUIBIX_JOBS:-$(nproc)}" || die "the build failed"
}

# Points QUIBIX_TEST_DATA at the outside test data beside the checkout, when it is there.
use_test_data() {
  export QUIBIX_TEST_DATA="${QUIBIX_TEST_DATA:-$(cd "$ROOT/.." && pwd)/shared/data}"
  [ -d "$QUIBIX_TEST_DATA" ] || unset QUIBIX_TEST_DATA
}

# Runs "$@" with a display: the user's own, else a private Xvfb.
with_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${QUIBIX_FORCE_XVFB:-}" ]; then
    "$@"
  else
    command -v Xvfb >/dev/null || die "no display and no Xvfb"
    with_private_xvfb "$@"
  fi
}

# The server picks a free display itself and reports it, so runs that start at the same moment
# never share one (choosing a number beforehand races, and a run that ends takes its display
# with it).
with_private_xvfb() {
  local fifo rc=0 xvfb number
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb=$!
  read -r number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || die "Xvfb did not start"
  DISPLAY=":$number" "$@" || rc=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  return "$rc"
}
