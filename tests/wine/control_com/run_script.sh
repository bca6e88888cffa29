#!/usr/bin/env bash
# Runs a test script with Wine's script host: run_script.sh <script.vbs|script.js>
# The script prints its own verdict line (the host exits 0 even when the script fails).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
bash "$here/../../../tools/wine-run.sh" cscript //nologo "Z:${script//\//\\}"
