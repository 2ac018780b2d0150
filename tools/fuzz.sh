#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for a bounded time over a seed
# corpus made of the shipped sets and the test fixtures. A crash, leak, hang, failed property or
# sanitizer report fails the run; the input that caused it is kept in <build>/findings/.
#   tools/fuzz.sh [build folder] [seconds per target]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${2:-20}"

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  --log-level=WARNING
cmake --build "$build" -j2

# Seeds: every set file on its own, and every set folder as the checker target's four parts.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/files" "$seeds/sets"
n=0
while IFS= read -r -d '' file; do
  n=$((n + 1))
  cp "$file" "$seeds/files/$n"
done < <(find "$root/data/savollar" "$root/tests/fixtures" -name '*.txt' -type f -print0)
while IFS= read -r -d '' folder; do
  n=$((n + 1))
  for name in krs1.txt krs2.txt krs3.txt hikmat.txt; do
    [ -f "$folder/$name" ] && cat "$folder/$name"
    [ "$name" = hikmat.txt ] || printf '\0\377'
  done > "$seeds/sets/$n"
done < <(find "$root/data/savollar" "$root/tests/fixtures" -name krs1.txt -type f -printf '%h\0')

# A named set's description as the editor writes it (QJsonDocument, indented), escapes and all.
printf '{\n    "author": "O\\u02bbqituvchi \\"A\\"",\n    "date": "2026-09-01",\n    "grade": 6,\n    "name": "Tabiat \xd0\xa3",\n    "subject": 3\n}\n' \
  > "$seeds/files/toplam.json"

# .krossword seeds: a set of each shipped folder in a pack of its own, as the editor writes them.
mkdir -p "$seeds/packs"
python3 - "$root/data/savollar" "$seeds/packs" <<'PACKS'
import json, os, sys, zipfile
shipped, out = sys.argv[1:3]
for subject in "123":
    for grade in "567":
        manifest = {"krossword": 1, "sets": [{"folder": "1", "name": f"{subject}-{grade}", "subject": int(subject),
                                             "grade": int(grade), "author": "", "date": "", "gradeSet": True}]}
        with zipfile.ZipFile(os.path.join(out, f"{subject}{grade}.krossword"), "w", zipfile.ZIP_DEFLATED) as pack:
            for name in ("hikmat.txt", "krs1.txt", "krs2.txt", "krs3.txt"):
                pack.write(os.path.join(shipped, subject, grade, name), f"1/{name}")
            pack.writestr("krossword.json", json.dumps(manifest))
PACKS

findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for target in fuzz_setfiles fuzz_board fuzz_checker fuzz_setpack; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seed="$seeds/files"
  [ "$target" = fuzz_checker ] && seed="$seeds/sets"
  [ "$target" = fuzz_setpack ] && seed="$seeds/packs"
  log="$build/$target.log"
  if "$build/$target" "$corpus" "$seed" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
      -max_len=16384 -artifact_prefix="$findings/$target-" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} runs in ${seconds}s, no finding"
  else
    echo "$target: FAILED, see $log and $findings" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
