#!/bin/sh
# make demo: each program compares its example files, as lang/languages.txt
# lists them (a notebook among them goes through tokalike-batch, which
# joins its code cells), then tokalike-batch writes the HTML view of the
# text ones.
# Usage: examples/demo.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
cd "$(dirname "$0")"
grep -v '^#' ../lang/languages.txt | while read -r name program display sets extensions examples demo aliases; do
    [ -n "$name" ] || continue
    options=""
    [ "$demo" = "-" ] || options="$(echo "$demo" | tr ',' ' ') "
    files=$(echo "$examples" | tr ',' ' ')
    case "$examples" in
    *.ipynb*)
        echo "\$ tokalike-batch $name --html $build/$name.html -- $options$files"
        # shellcheck disable=SC2086  # the option and file lists split on purpose
        "$build/tokalike-batch" "$name" --html "$build/$name.html" -- $options$files
        echo "The notebook's cells beside the script: $build/$name.html"
        continue ;;
    esac
    echo "\$ $program $options$files"
    # shellcheck disable=SC2086  # the option and file lists split on purpose
    "$build/$program" $options$files
done
"$build/tokalike-batch" text --html "$build/examples.html" -- -r 12 .
echo "The pairs side by side: $build/examples.html"
