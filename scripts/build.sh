#!/bin/sh
# Configures and builds into ./build (Release); CELVARI_WERROR=ON makes warnings errors (CI).
set -eu
cd "$(dirname "$0")/.."
"scripts/setup-deps.sh"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCELVARI_WERROR="${CELVARI_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
