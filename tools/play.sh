#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game. Builds in build-release/,
# apart from the tests' build/, so switching between playing and testing rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target ombric -j"$(nproc)"
exec build-release/ombric "$@"
