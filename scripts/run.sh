#!/usr/bin/env bash
# Installs what building and running need, builds the program (Release, in build-release/, without the
# tests) and starts it. It needs an X display: a desktop session, or DISPLAY naming an Xvfb server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" run
"$top/scripts/build.sh" "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DKESTAVIN_TESTS=OFF \
  -DKESTAVIN_BENCHMARKS=OFF
exec "$top/build-release/app/kestavin"
