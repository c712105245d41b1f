#!/usr/bin/env bash
# Sets up, builds and runs every test. SANITIZE=1 builds with ASan+UBSan in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
dir=build; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${SANITIZE:-0}" = 1 ]; then dir=build-asan; opts=(-DCMAKE_BUILD_TYPE=Debug -DOMBRIC_SANITIZE=ON); fi
cmake -S . -B "$dir" "${opts[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir" && ctest --output-on-failure -j"$(nproc)"
