#!/bin/sh
# Regenerates the shipped package in data/ from the sources in tools/data-src/: every text and
# configuration file becomes GBK with "\r\n" line ends, pictures are copied as they are, and
# the long sample text is generated. Files of data/ that have no source are removed, so data/
# is exactly what tools/data-src/ makes. Run from anywhere; needs iconv, sed and python3.
# tools/make-style-samples.py regenerates what the engine and a browser make of the styles.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/tools/data-src
dst=$root/data
export LC_ALL=C

# UTF-8 with any line ends on stdin, GBK with CRLF line ends into $1. iconv fails on a
# character that GBK cannot hold, which stops the script.
to_gbk_crlf() {
    iconv -f UTF-8 -t GBK > "$1.tmp"
    sed 's/\r$//; s/$/\r/' "$1.tmp" > "$1"
    rm -f "$1.tmp"
}

# Everything but the build and repository files of data/ is made anew.
find "$dst" -mindepth 1 -maxdepth 1 ! -name CMakeLists.txt ! -name .gitattributes \
    -exec rm -rf {} +

cd "$src"
find . -type f | sort | while read -r file; do
    target=$dst/${file#./}
    mkdir -p "$(dirname "$target")"
    case $file in
        *.png) cp "$file" "$target" ;;
        *) to_gbk_crlf "$target" < "$file" ;;
    esac
done

mkdir -p "$dst/samples"
python3 "$root/tools/make-samples.py" | to_gbk_crlf "$dst/samples/mountain.txt"
