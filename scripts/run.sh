#!/bin/sh
# Sets up, builds and starts the editor; arguments go to the editor (a file to open).
set -eu
project="$(cd "$(dirname "$0")/.." && pwd)"
"$project/scripts/build.sh"
exec "$project/build/bin/CelvariConfig" "$@"
