#!/bin/sh
# Regenerates the shipped package in data/ from the UTF-8 sources in tools/data-src/: every
# text and configuration file becomes GBK with "\r\n" line ends; the long sample text and the
# preview pictures are generated. Run from anywhere; needs iconv, sed and python3.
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

cd "$src"
find . -type f | sort | while read -r file; do
    target=$dst/${file#./}
    mkdir -p "$(dirname "$target")"
    to_gbk_crlf "$target" < "$file"
done

mkdir -p "$dst/samples"
python3 "$root/tools/make-samples.py" | to_gbk_crlf "$dst/samples/mountain.txt"
python3 "$root/tools/make-previews.py" "$dst"
