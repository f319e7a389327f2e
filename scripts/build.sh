#!/bin/sh
# Configures and builds into ./build (Release).
set -eu
cd "$(dirname "$0")/.."
"scripts/setup-deps.sh"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"
