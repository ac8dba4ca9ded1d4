#!/usr/bin/env bash
# Renders the start-up screen from the software screen into docs/startup.png (the README's picture): the
# screen after an empty key script is the one the program shows while it waits for its first key.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" "$top/build" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/build/tests/tools/screen_after_keys" "" "$work/startup.ppm" "$work/startup.pgm"
python3 "$top/tests/tools/ppm_to_png.py" "$work/startup.ppm" "$top/docs/startup.png"
echo "wrote docs/startup.png"
