#!/bin/sh
# Sets up, builds and starts the editor; arguments go to the editor (a file to open).
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/CelvariConfig "$@"
