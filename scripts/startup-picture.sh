#!/usr/bin/env bash
# Renders the start-up screen from the software screen into docs/startup.png (the README's picture).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" "$top/build" >/dev/null
"$top/build/tests/tools/startup_picture" /tmp/kestavin-startup.ppm
python3 "$top/tests/tools/ppm_to_png.py" /tmp/kestavin-startup.ppm "$top/docs/startup.png"
echo "wrote docs/startup.png"
