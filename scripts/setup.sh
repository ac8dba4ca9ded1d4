#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   scripts/setup.sh run     what building and running the program need
#   scripts/setup.sh test    that, and what the tests need (GoogleTest, Benchmark, Xvfb, python3-xlib,
#                            libfaketime, clang with its sanitizer and fuzzer runtime)
set -euo pipefail

purpose=${1:-test}
run_packages=(
  cmake make g++ pkg-config
  freeglut3-dev libglew-dev libx11-dev
  # Mesa's software OpenGL, for a display without a GPU driver (Xvfb, a virtual machine).
  libgl1-mesa-dri
)
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb python3 python3-xlib
  # Runs the program's clock ahead, so that the flashing test sees its midnight.
  libfaketime
  clang
)
case "$purpose" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
updated=""

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [[ -z $updated ]]; then
    $sudo apt-get update -q
    updated=yes
  fi
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_missing "${wanted[@]}"

if [[ $purpose == test ]]; then
  # The sanitizer and libFuzzer runtime comes in a package named after clang's major version, which
  # differs from one Debian release to the next.
  clang_major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-$clang_major-dev"
fi
