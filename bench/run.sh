#!/usr/bin/env bash
# Benchmarks: builds a Release copy, generates the inputs, runs every workload beside its
# peers in interleaved rounds and prints a table of medians. Generated data is removed at the
# end; the table stays in build-bench/bench-results.md.
#
#   bash bench/run.sh
#
# MERLAX_BENCH_ROUNDS (default 5) rounds for the quick commands, MERLAX_BENCH_SLOW_ROUNDS
# (default 3) for the sed runs; MERLAX_BENCH_DIR (default bench/out) holds the data;
# MERLAX_BENCH_BIG=0 leaves out the 2 GB text.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${MERLAX_BENCH_ROUNDS:-5}
slow_rounds=${MERLAX_BENCH_SLOW_ROUNDS:-3}
work=${MERLAX_BENCH_DIR:-$root/bench/out}
big=${MERLAX_BENCH_BIG:-1}
build=$root/build-bench
bin=$build/bin
driver=$bin/merlax_bench
results=$build/bench-results.md
export LC_ALL=C

say() { printf '%s\n' "$*" >&2; }

# --- Tools and the Release build -------------------------------------------------------------
bash tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMERLAX_BUILD_TESTS=OFF \
    -DMERLAX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j 2 >/dev/null

# --- Disk and inputs -------------------------------------------------------------------------
rm -rf "$work"
mkdir -p "$work"
cleanup() { ((${MERLAX_BENCH_KEEP:-0})) || rm -rf "$work" "$bin/tmp/cut_files"; }
trap cleanup EXIT
available_kb=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if ((big && available_kb < 8 * 1024 * 1024)); then
    say "Less than 8 GB free beside $work: the 2 GB text is left out."
    big=0
fi

say "Generating the inputs in $work ..."
cd "$work"
"$driver" text ascii 200 ascii.txt
"$driver" text gbk 200 gbk.txt
mkdir texts
"$driver" texts 10000 4 texts
for size in 20 2048; do
    ((size == 2048 && !big)) && continue
    mkdir "in$size"
    "$driver" text gbk "$size" "in$size/novel.txt"
done
mkdir line
"$driver" text line 100 line/line.txt
# The page template of workload 1: only the text, each line ended by CR LF as in the source,
# so that MERLAX and sed write the same bytes.
printf '%s\r\n' '<MERLAX type="config" id="listsep" content="\r\n"></MERLAX>' \
    '<MERLAX type="sys" id="text"></MERLAX>' >page.htm
# The same three replacements in the same order as MERLAX's default escaping.
escape='s/</\&LT/g; s/>/\&GT/g; s/ /\&nbsp;/g'
chapter_regex="$(printf '\xb5\xda').\{0,6\}$(printf '\xd5\xc2')"
settings=$bin/settings/default.ini
sed 's/^iscut=.*/iscut=no\r/' "$settings" >nosplit.ini

# --- Timing ----------------------------------------------------------------------------------
mkdir times
# add NAME ROUNDS PREPARE COMMAND: a command of the current group. Commands run in the data
# folder through sh; PREPARE runs untimed before each run, then the page cache is synced so
# that no run pays for the writes of the one before.
names=() counts=() prepares=() commands=()
add() { names+=("$1") counts+=("$2") prepares+=("$3") commands+=("$4"); }
# run_group: runs the commands added since the last group in interleaved rounds, so that a
# drift of the machine touches every command alike.
run_group() {
    local most=0 round i
    for i in "${!names[@]}"; do ((counts[i] > most)) && most=${counts[i]}; done
    for ((round = 1; round <= most; round++)); do
        for i in "${!names[@]}"; do
            ((round > counts[i])) && continue
            eval "${prepares[i]}"
            sync
            say "  round $round: ${names[i]}"
            "$driver" measure sh -c "${commands[i]}" >>"times/${names[i]}" ||
                { say "failed: ${commands[i]}"; exit 1; }
        done
    done
    names=() counts=() prepares=() commands=()
}
# median NAME COLUMN (1 wall, 2 processor, 3 peak KB)
median() {
    awk -v c="$2" '{ print $c }' "times/$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

say "1. Page generation"
# What the ASCII page holds between the line ends of its two template lines: the check of
# MERLAX's output, and a file of the page's size for the cost of writing that much.
sed "$escape" ascii.txt >ascii.expected
for text in ascii gbk; do
    add "page-$text" "$rounds" "rm -f page.out" "'$driver' page page.htm $text.txt page.out"
    add "sed-$text" "$slow_rounds" "rm -f sed.out" "sed '$escape' $text.txt >sed.out"
    add "cat-$text" "$rounds" "rm -f cat.out" "cat $text.txt >cat.out"
    add "copy-$text" "$rounds" "rm -f copy.out" "dd if=$text.txt of=copy.out bs=64K status=none"
done
add copy-asciipage "$rounds" "rm -f copy.out" "dd if=ascii.expected of=copy.out bs=64K status=none"
run_group
"$driver" page page.htm ascii.txt page.out
tail -c +3 page.out | head -c -2 | cmp -s - ascii.expected || { say "page differs from sed"; exit 1; }
asciipage_mb=$(($(stat -c %s ascii.expected) / 1048576))
rm -f page.out sed.out cat.out copy.out ascii.expected

say "2. Splitting"
add split-merlax "$rounds" "rm -rf pieces; mkdir pieces" "'$driver' cut size gbk.txt pieces"
add split-split "$rounds" "rm -rf pieces; mkdir pieces" "split -C 64K -a 5 gbk.txt pieces/x"
add chapter-merlax "$rounds" "rm -rf pieces; mkdir pieces" "'$driver' cut chapter gbk.txt pieces"
add chapter-csplit "$rounds" "rm -rf pieces; mkdir pieces" \
    "csplit -s -z -n 6 -f pieces/x gbk.txt '/$chapter_regex/' '{*}'"
add cat-split "$rounds" "rm -f cat.out" "cat gbk.txt >cat.out"
add copy-split "$rounds" "rm -f copy.out" "dd if=gbk.txt of=copy.out bs=64K status=none"
run_group
rm -rf pieces cat.out copy.out

say "3. 10,000 texts with an index page"
# Every run starts as the first one after installing: no pieces of an earlier run to delete.
fresh="rm -rf pages '$bin/tmp/cut_files'"
add batch-merlax "$rounds" "$fresh" "'$bin/merlax-batch' --quiet texts pages"
add batch-nosplit "$rounds" "$fresh" "'$bin/merlax-batch' --quiet --settings nosplit.ini texts pages"
add batch-cp "$rounds" "$fresh" "cp -r texts pages"
add batch-sed "$slow_rounds" "$fresh; mkdir pages" \
    "for f in texts/*.txt; do n=\${f##*/}; sed '$escape' \"\$f\" >\"pages/\${n%.txt}.html\"; done"
run_group
for option in "" "--settings nosplit.ini"; do
    rm -rf pages
    # shellcheck disable=SC2086
    "$bin/merlax-batch" --quiet $option texts pages
    [[ -f pages/index.htm ]] || { say "no index page"; exit 1; }
    pages_made=$(find pages -name 'text*.html' | wc -l)
    ((pages_made == 10000)) || { say "expected 10000 pages, found $pages_made"; exit 1; }
done
rm -rf pages "$bin/tmp/cut_files"

say "4. Index of 100,000 pages"
for mode in list tree; do
    "$driver" index "$mode" 100000 "$rounds" "$bin/indexstyles/$mode/index.htm" index.htm \
        >"times/index-$mode"
    rm -f index.htm
done

say "5. Peak memory of merlax-batch"
memory_cases=("in20 20 MB text" "line one 100 MB line")
((big)) && memory_cases+=("in2048 2 GB text")
for entry in "${memory_cases[@]}"; do
    folder=${entry%% *}
    for variant in shipped nosplit; do
        option=""
        [[ $variant == nosplit ]] && option="--settings nosplit.ini"
        rm -rf pages "$bin/tmp/cut_files"
        sync
        say "  $folder, $variant settings"
        "$driver" measure sh -c "exec '$bin/merlax-batch' --quiet $option $folder pages" \
            >"times/memory-$folder-$variant"
    done
    rm -rf pages "$bin/tmp/cut_files" "$folder"
done

# --- The table -------------------------------------------------------------------------------
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
check() { awk "BEGIN { print ($1) ? \"yes\" : \"**no**\" }"; }
ms() { awk -v s="$1" 'BEGIN { printf "%.0f ms", s * 1000 }'; }

table() {
    local col=$1
    printf '| workload | MERLAX | peer | cat | copy | MERLAX ÷ cat | MERLAX ÷ copy | peer ÷ MERLAX | target | met |\n'
    printf '|---|---:|---:|---:|---:|---:|---:|---:|---|---|\n'
    local m p c d
    for text in ascii gbk; do
        m=$(median "page-$text" "$col") p=$(median "sed-$text" "$col")
        c=$(median "cat-$text" "$col") d=$(median "copy-$text" "$col")
        printf '| page, 200 MB %s text (peer: sed) | %s | %s | %s | %s | %s | %s | %s | ≤ 2.5 × copy / ≥ 10 × faster than sed | %s |\n' \
            "${text^^}" "$(ms "$m")" "$(ms "$p")" "$(ms "$c")" "$(ms "$d")" "$(ratio "$m" "$c")" \
            "$(ratio "$m" "$d")" "$(ratio "$p" "$m")" "$(check "$m <= 2.5 * $d") / $(check "$p >= 10 * $m")"
    done
    c=$(median cat-split "$col") d=$(median copy-split "$col")
    m=$(median split-merlax "$col") p=$(median split-split "$col")
    printf '| split 200 MB GBK text into 64 KB pieces (peer: split -C 64K) | %s | %s | %s | %s | %s | %s | %s | ≤ 1.5 × split | %s |\n' \
        "$(ms "$m")" "$(ms "$p")" "$(ms "$c")" "$(ms "$d")" "$(ratio "$m" "$c")" \
        "$(ratio "$m" "$d")" "$(ratio "$p" "$m")" "$(check "$m <= 1.5 * $p")"
    m=$(median chapter-merlax "$col") p=$(median chapter-csplit "$col")
    printf '| split 200 MB GBK text at chapter headings (peer: csplit) | %s | %s | %s | %s | %s | %s | %s | faster than csplit | %s |\n' \
        "$(ms "$m")" "$(ms "$p")" "$(ms "$c")" "$(ms "$d")" "$(ratio "$m" "$c")" \
        "$(ratio "$m" "$d")" "$(ratio "$p" "$m")" "$(check "$m < $p")"
    p=$(median batch-sed "$col") c=$(median batch-cp "$col")
    for variant in merlax nosplit; do
        m=$(median "batch-$variant" "$col")
        printf '| merlax-batch, 10,000 texts of 4 KB with index, %s (peer: sed loop; cat column: cp -r) | %s | %s | %s | - | %s | - | %s | ≤ 3 × cp -r / ≥ 20 × faster than the sed loop | %s |\n' \
            "$([[ $variant == merlax ]] && echo "shipped settings" || echo "splitting off")" \
            "$(ms "$m")" "$(ms "$p")" "$(ms "$c")" "$(ratio "$m" "$c")" "$(ratio "$p" "$m")" \
            "$(check "$m <= 3 * $c") / $(check "$p >= 20 * $m")"
    done
    m=$(median page-ascii "$col") d=$(median copy-asciipage "$col")
    printf '| for comparison: copy of a file the size of the ASCII page (%d MB) | %s | - | - | %s | - | %s | - | - | - |\n' \
        "$asciipage_mb" "$(ms "$m")" "$(ms "$d")" "$(ratio "$m" "$d")"
    printf '\n'
}

{
    printf 'Medians of %d rounds (%d for sed), wall-clock time; %s, %s, load average at the end %s.\n\n' \
        "$rounds" "$slow_rounds" "$(nproc) cores" "$(uname -r)" "$(cut -d' ' -f1-3 /proc/loadavg)"
    table 1
    printf 'The same runs, processor time (user + system) of each command:\n\n'
    table 2
    printf '| index page, in process | median | target | met |\n|---|---:|---|---|\n'
    for mode in list tree; do
        m=$(cat "times/index-$mode")
        printf '| 100,000 pages, %s mode | %s | < 500 ms | %s |\n' "$mode" "$(ms "$m")" "$(check "$m < 0.5")"
    done
    printf '\n| peak resident memory of merlax-batch | shipped settings | splitting off | target | met (shipped / off) |\n|---|---:|---:|---|---|\n'
    for entry in "${memory_cases[@]}"; do
        folder=${entry%% *}
        s=$(awk '{ print $3 }' "times/memory-$folder-shipped")
        n=$(awk '{ print $3 }' "times/memory-$folder-nosplit")
        printf '| %s | %d KB | %d KB | < 20 MB | %s |\n' "${entry#* }" "$s" "$n" \
            "$(check "$s < 20480") / $(check "$n < 20480")"
    done
} | tee "$results"
say "Table saved in $results"
