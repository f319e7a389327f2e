#!/bin/sh
# Configures and builds into ./build (Release); CELVARI_WERROR=ON makes warnings errors (CI),
# CELVARI_BENCHMARKS=ON and CELVARI_TOOLS=ON build the benchmarks and the screenshot tool too.
set -eu
cd "$(dirname "$0")/.."
"scripts/setup-deps.sh"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCELVARI_WERROR="${CELVARI_WERROR:-OFF}" \
    ${CELVARI_BENCHMARKS:+-DCELVARI_BENCHMARKS="$CELVARI_BENCHMARKS"} \
    ${CELVARI_TOOLS:+-DCELVARI_TOOLS="$CELVARI_TOOLS"}
cmake --build build --parallel "$(nproc)"
