#!/bin/sh
# The Debian libraries tokalike-batch is built with, installed when
# missing: make runs this before every build, so that `make demo` and
# `make test` work on a fresh machine with nothing installed by hand.  It
# installs only as root with apt, and says what and why; otherwise it
# names the packages and stops.  (The tools that only some tests need are
# not installed: those tests are skipped and named.)
#
# `build-libraries.sh portable` (make package) also wants the static
# libraries that the portable tarball's tokalike-batch is linked with.
set -eu
missing=""
why=""
if [ "${1:-}" = portable ]; then
    multiarch=$(uname -m)-linux-gnu
    for pair in nettle:nettle-dev lzma:liblzma-dev zstd:libzstd-dev bz2:libbz2-dev z:zlib1g-dev; do
        if [ ! -f "/usr/lib/$multiarch/lib${pair%%:*}.a" ]; then
            missing="$missing ${pair#*:}"
        fi
    done
    [ -n "$missing" ] && why="the portable tarball links tokalike-batch's archive libraries statically"
fi
if [ ! -f /usr/include/archive.h ]; then
    missing="$missing libarchive-dev"
    why="tokalike-batch reads zip and tar archives with libarchive"
fi
if [ ! -f /usr/include/nlohmann/json.hpp ]; then
    missing="$missing nlohmann-json3-dev"
    why="${why:+$why; }tokalike-batch reads Jupyter notebooks with nlohmann::json"
fi
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "Installing$missing: $why" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q $missing >/dev/null 2>&1 ||
        { apt-get update -q >/dev/null 2>&1 && apt-get install -y -q $missing >/dev/null; }
    exit 0
fi
echo "make: install$missing to build tokalike ($why)" >&2
exit 1
