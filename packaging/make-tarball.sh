#!/bin/sh
# The portable tarball: the programs built in BUILD with the C++ runtime
# and the archive libraries linked statically (packaging/portable.cmake),
# packed as OUT/tokalike-VERSION-linux-ARCH.tar.gz.  `make package` and
# the tarball's test both make it here, the same way.
#
# Usage: make-tarball.sh BUILD OUT [JOBS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
out=$2
jobs=${3:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOKALIKE_PORTABLE=ON -DTOKALIKE_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target programs -- --no-print-directory
mkdir -p "$out"
cd "$build" && cpack -G TGZ -B "$(cd "$out" && pwd)"
