#!/bin/sh
# Builds the benchmarks (Release, into ./build-bench), runs each once and writes their figures into
# docs/performance.md, between its two figure markers, with the date and the machine. Every figure
# is a ratio of two things measured in the same run; the times beside it are for orientation.
# The rows that include a save flush the file to the disk under build-bench and are kept apart.
#   scripts/benchmarks.sh          JOBS=n builds with n jobs (default: all processors)
set -eu
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCELVARI_BENCHMARKS=ON -DBUILD_TESTING=OFF
cmake --build build-bench --parallel "${JOBS:-$(nproc)}"

bench=build-bench/bench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
load=$(cut -d' ' -f1-3 /proc/loadavg)

# Each Qt Test benchmark gives its timings (csv: function, tag, metric, milliseconds per
# iteration, ...) and its log, whose QINFO lines carry the figures of pairs timed in turns.
run_qtest() {
    name=$1
    shift
    echo "Running $name"
    "$@" -o "$out/$name.csv,csv" -o "$out/$name.txt,txt" >/dev/null
}
QT_QPA_PLATFORM=offscreen run_qtest window "$bench/window/bench_window"
run_qtest config "$bench/config/bench_config"
if [ -x "$bench/finder/bench_finder" ]; then
    run_qtest finder "$bench/finder/bench_finder"
fi

# The console program against its floor, whole processes in turns; milliseconds of wall time.
echo "Running the console program against its floor"
device=tests/cli/data/CVxCLUB1.cfg
now_ns() { date +%s%N; }
for round in $(seq 40); do
    start=$(now_ns)
    build-bench/bin/celvariconfig-cli --get QNH_Pa "$device" >/dev/null
    middle=$(now_ns)
    "$bench/cli/settings_floor" QNH_Pa "$device" >/dev/null
    end=$(now_ns)
    echo "$(((middle - start) / 1000)) $(((end - middle) / 1000))" >>"$out/cli.times"
done

qt_version=$(sed -n 's/.*Using QtTest library \([0-9.]*\).*/\1/p' "$out/config.txt" | head -n 1)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
disk=$(df -T build-bench | awk 'NR == 2 { print $2 " on " $1 }')

{
    echo "Measured on $(date -u '+%Y-%m-%d %H:%M UTC') by \`scripts/benchmarks.sh\`: $(uname -sr),"
    echo "${cpu:-unknown processor}, $(nproc) processors (load $load at the start), Qt ${qt_version:-?},"
    echo "Release build; \`build-bench\` on $disk; the runtime folder \`XDG_RUNTIME_DIR\` ${XDG_RUNTIME_DIR:-unset}."
    echo
    awk -v cli="$out/cli.times" '
        function row(table, what, against, num, den,    ratio) {
            if (num == "" || den == "" || den == 0)
                return
            ratio = num / den
            line = sprintf("| %s | %s | %s | %s ms against %s ms |", what, against,
                           fmt(ratio), fmt(num), fmt(den))
            rows[table] = rows[table] line "\n"
        }
        function fmt(x) {
            if (x >= 100) return sprintf("%.0f", x)
            if (x >= 10) return sprintf("%.1f", x)
            if (x >= 0.1) return sprintf("%.2f", x)
            return sprintf("%.3f", x)
        }
        function median(values, count,    i, j, t) {
            for (i = 2; i <= count; ++i)
                for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
                    t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
                }
            return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
        }
        FILENAME ~ /\.csv$/ {
            split(FILENAME, parts, "/")
            program = parts[length(parts)]
            sub(/\.csv$/, "", program)
            line = $0
            gsub(/"/, "", line)
            split(line, field, ",")
            ms[program "/" field[1] "/" field[2]] = field[4]
            next
        }
        FILENAME ~ /\.txt$/ && /^QINFO/ {
            text = $0
            sub(/^QINFO  : [A-Za-z]*::/, "", text)
            # The benchmark function (and its row) in code, then what it printed.
            if (match(text, /^[^(]*\([^)]*\)/))
                text = "`" substr(text, 1, RLENGTH) "`:" substr(text, RLENGTH + 1)
            inturns[++inturn] = text
            next
        }
        END {
            w = "window/"; c = "config/"
            twoLoads = ms[w "loadThroughWindow/"]
            oneLoad = twoLoads == "" ? "" : twoLoads / 2
            row("window", "the whole window built: parameters, bindings, start size for the font",
                "the bare form in a `QMainWindow`", ms[w "constructWindow/"], ms[w "constructBareForm/"])
            row("window", "loading the device file, every widget updated",
                "loading a file with 10 foreign keys, no widget updated", oneLoad,
                ms[w "loadWithForeignKeys/10 foreign keys"])
            n = split("altitude,vertical speed,speed,pressure", units, ",")
            for (i = 1; i <= n; ++i)
                row("window", "a unit switch and back: " units[i],
                    "loading the device file, every widget updated", ms[w "unitSwitch/" units[i]], oneLoad)
            row("model", "loading with 10 foreign keys", "loading the device file",
                ms[c "load/10 foreign keys"], ms[c "load/device file"])
            row("disk", "saving the device file through the window (the parameter set save)",
                "loading it, every widget updated", ms[w "save/"], oneLoad)
            row("disk", "saving the device file", "loading it (model alone)",
                ms[c "save/device file"], ms[c "load/device file"])
            split("1000,100000", many, ",")
            for (i = 1; i <= 2; ++i) {
                keys = many[i] " foreign keys"
                shown = "with " (many[i] == 1000 ? "1,000" : "100,000") " foreign keys"
                row("window", "loading " shown, "loading with 10 foreign keys",
                    ms[w "loadWithForeignKeys/" keys], ms[w "loadWithForeignKeys/10 foreign keys"])
                row("model", "loading " shown, "loading the device file", ms[c "load/" keys],
                    ms[c "load/device file"])
                row("disk", "saving " shown, "saving the device file", ms[c "save/" keys],
                    ms[c "save/device file"])
            }
            row("model", "loading 100,000 foreign keys in a section of their own",
                "the same keys in `[General]`", ms[c "load/100000 foreign keys in a section"],
                ms[c "load/100000 foreign keys"])
            count = 0
            while ((getline pair < cli) > 0) {
                split(pair, t, " ")
                ++count; cliTimes[count] = t[1] / 1000; floorTimes[count] = t[2] / 1000
            }
            if (count > 0)
                row("turns", "`celvariconfig-cli --get QNH_Pa`, whole process (median of " count ")",
                    "its floor, a Qt Core program reading one QSettings value", median(cliTimes, count),
                    median(floorTimes, count))

            head = "| Measured | Against, in the same run | Ratio | Times, for orientation |\n|---|---|---|---|\n"
            print "### Window (`bench_window`)\n\n" head rows["window"]
            print "### Model alone (`bench_config`)\n\n" head rows["model"]
            print "### Timed in turns\n"
            print "Each pair below ran in turns in one loop, so that the load of the machine met both alike."
            print "The benchmark prints both times and their ratio:\n"
            for (i = 1; i <= inturn; ++i)
                if (tolower(inturns[i]) !~ /save/)
                    print "- " inturns[i]
            print ""
            print head rows["turns"]
            print "### Saves: these measure the disk\n"
            print "Every save flushes the new file and its folder before it counts as done, so these rows"
            print "measure the disk under `build-bench` more than the program, and do not carry from one"
            print "machine to another.\n"
            print head rows["disk"]
            for (i = 1; i <= inturn; ++i)
                if (tolower(inturns[i]) ~ /save/)
                    print "- " inturns[i]
        }
    ' "$out"/*.csv "$out"/*.txt
} >"$out/figures.md"

# The page keeps its text; only what lies between the markers is replaced.
page=docs/performance.md
awk -v figures="$out/figures.md" '
    /^<!-- figures: / { print; while ((getline line < figures) > 0) print line; skipping = 1; next }
    /^<!-- end of figures -->/ { skipping = 0 }
    !skipping { print }
' "$page" >"$out/page.md"
grep -q '^<!-- end of figures -->' "$out/page.md" || { echo "$page lacks its figure markers" >&2; exit 1; }
cp "$out/page.md" "$page"
echo "Figures written into $page"
