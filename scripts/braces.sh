#!/bin/sh
# Puts braces around every body of if, else, for, while and do across the tree, with clang-tidy's
# readability-braces-around-statements (.clang-tidy), then formats the files. Run on a clean tree;
# it builds into ./build-tidy first, since the compile commands need the generated sources.
# Code compiled only for Windows is not seen by it; the fuzz target needs clang and stays out.
#   scripts/braces.sh          JOBS=n builds with n jobs (default: all processors)
set -eu
cd "$(dirname "$0")/.."
command -v run-clang-tidy >/dev/null || { echo "needs clang-tidy (apt-get install clang-tidy)" >&2; exit 2; }
cmake -S . -B build-tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCELVARI_BENCHMARKS=ON -DCELVARI_TOOLS=ON
cmake --build build-tidy --parallel "${JOBS:-$(nproc)}"
# The tree's own folders with C++ in them, never a build folder; -fix gathers the changes of every
# translation unit and applies each once, headers included.
folders=$(git ls-files '*.cpp' '*.h' | sed -n 's|^\([^/]*\)/.*|\1|p' | sort -u | paste -sd '|')
own="^$(pwd)/($folders)/"
run-clang-tidy -p build-tidy -j "${JOBS:-$(nproc)}" -quiet -fix -header-filter="$own" "$own"
git ls-files '*.cpp' '*.h' | xargs clang-format -i
git diff --stat | tail -n 1
