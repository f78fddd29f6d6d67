#!/usr/bin/env bash
# Builds the libFuzzer targets (Clang, AddressSanitizer and UndefinedBehaviorSanitizer
# on) and runs every one of them on its seed corpus.
#
#   scripts/fuzz.sh smoke [SECONDS]     each target SECONDS (default 5): the test command's run
#   scripts/fuzz.sh campaign [SECONDS]  each target SECONDS (default 600), corpora kept
#                                       in out/fuzz/corpus/ from one campaign to the next
#   scripts/fuzz.sh run TARGET [ARGS]   one target by hand, e.g. on a finding:
#                                       scripts/fuzz.sh run crew_line out/fuzz/findings/crash-...
#
# FUZZ_JOBS sets how many targets run at once (default: half the cores, at most 8).
# Seeds: the example lines under fuzz/corpus/, the files of simroot/, and the
# simulator's own distribution files of ../shared/real when that folder is there
# (copied at run time, never kept in the repository). Findings (the inputs that
# broke a rule or crashed) go to out/fuzz/findings/; each target's log to out/fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=${1:-smoke}
build=build-fuzz
real=${VEXA_REAL_DIR:-$root/../shared/real}
targets=(crew_line cargo_line heli_lines cargo_config identity_names crew_record
  scenario class_config mesh script wave options text_encoding)

scripts/setup.sh
CC=clang CXX=clang++ scripts/build.sh "$build" -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF \
  -DVEXA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target fuzz_all simulator >/dev/null

# Files up to this size make seeds; larger ones only slow the mutations down.
max_seed_bytes=65536
add_seeds() {  # add_seeds DIR FILES...
  local dir=$1
  shift
  for f in "$@"; do
    [ -f "$f" ] && [ "$(stat -c %s "$f")" -le $max_seed_bytes ] || continue
    cp "$f" "$dir/$(echo "${f#"$root"/}" | tr '/ ' '__')"
  done
}
# The lines of every helicopter block of the scenarios, after the name line.
add_heli_blocks() {  # add_heli_blocks DIR SCENARIOS...
  local dir=$1
  shift
  for f in "$@"; do
    awk -v out="$dir/block_$(basename "$f")" \
      '/^[^ ]*:VEXA550/ { inside = 1; next } inside && /^END/ { inside = 0 } inside { print > out }' "$f"
  done
}
seed_corpus() {  # seed_corpus TARGET DIR
  local t=$1 dir=$2
  mkdir -p "$dir"
  [ -d "fuzz/corpus/$t" ] && cp fuzz/corpus/"$t"/* "$dir/"
  case $t in
    heli_lines) add_heli_blocks "$dir" simroot/Scenarios/*.scn ;;
    cargo_config) add_seeds "$dir" simroot/Config/Vessels/HOLK/Cargos/*.cfg ;;
    identity_names) ls simroot/Config/KVORIdConfig >"$dir/simroot_names" ;;
    scenario) add_seeds "$dir" simroot/Scenarios/*.scn "$real"/Scenarios/*.scn ;;
    class_config)
      add_seeds "$dir" simroot/Config/Vessels/*.cfg simroot/Config/Vessels/*/*/*.cfg \
        "$real"/Config/Vessels/*.cfg ;;
    mesh) add_seeds "$dir" simroot/Meshes/*.msh simroot/Meshes/*/*.msh "$real"/Meshes/*.msh \
      "$real"/Meshes/*/*.msh ;;
    script) add_seeds "$dir" simroot/Scenarios/*.script simroot/Scenarios/*.txt ;;
    text_encoding) add_seeds "$dir" simroot/Config/*.cfg simroot/Scenarios/FlightPad.scn ;;
    wave) add_seeds "$dir" simroot/Sound/*/*/*.wav ;;
  esac
}
# The longest input each target gets [bytes]: a line block, a record, a file.
max_len() {
  case $1 in
    crew_line | cargo_line | heli_lines | identity_names) echo 2048 ;;
    crew_record) echo 256 ;;
    options) echo 1024 ;;
    wave) echo 65536 ;;  # the module's own waves whole
    *) echo 16384 ;;
  esac
}

# The dictionary of a target's words, when it has one.
dict_of() {
  local d=$root/fuzz/dict/${1/heli_lines/scenario}.dict
  [ -f "$d" ] && echo "-dict=$d"
}

out=$root/out/fuzz
mkdir -p "$out/findings" "$out/logs"
if [ "$mode" = run ]; then
  t=$2
  shift 2
  # shellcheck disable=SC2046
  exec "$root/$build/bin/fuzz_$t" $(dict_of "$t") -artifact_prefix="$out/findings/" "$@"
fi
case $mode in
  smoke) seconds=${2:-5} corpora=$root/$build/corpus ;;
  campaign) seconds=${2:-600} corpora=$out/corpus ;;
  *) echo "usage: scripts/fuzz.sh smoke|campaign [SECONDS] | run TARGET [ARGS]" >&2; exit 2 ;;
esac
cores=$(nproc 2>/dev/null || echo 2)
jobs=${FUZZ_JOBS:-$(( cores / 2 > 8 ? 8 : (cores / 2 < 1 ? 1 : cores / 2) ))}

run_one() {  # run_one TARGET: the target's whole run, its summary line on stdout
  local t=$1 seeds
  seeds=$(mktemp -d)  # absolute: a target works in a folder of its own
  seed_corpus "$t" "$seeds"
  mkdir -p "$corpora/$t"
  local log=$out/logs/$t.log status=0
  # The corpus directory first: libFuzzer adds what it finds there.
  # shellcheck disable=SC2046
  "$root/$build/bin/fuzz_$t" "$corpora/$t" "$seeds" -max_total_time="$seconds" \
    -max_len="$(max_len "$t")" $(dict_of "$t") -timeout=30 -rss_limit_mb=4096 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$out/findings/$t-" >"$log" 2>&1 ||
    status=$?
  rm -rf "$seeds"
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ $status -eq 0 ]; then
    echo "fuzz_$t: ${runs:-0} runs in ${seconds} s, no finding"
  else
    # The run closed the target's own output: the input is run again to say what broke.
    local input what
    input=$(sed -n 's/.*Test unit written to //p' "$log" | tail -1)
    [ -n "$input" ] && "$root/$build/bin/fuzz_$t" "$input" >>"$log" 2>&1
    what=$(grep -m1 -E 'broken rule|ERROR: (AddressSanitizer|LeakSanitizer)|runtime error' \
      "$log" || grep -m1 'ERROR: libFuzzer' "$log" || true)
    echo "fuzz_$t: FINDING after ${runs:-?} runs: $what (log $log, input in $out/findings/)"
    return 1
  fi
}
export -f run_one seed_corpus add_seeds add_heli_blocks max_len dict_of
export root build real out corpora seconds max_seed_bytes

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $jobs at a time"
failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' >"$out/summary.txt" ||
  failed=1
sort "$out/summary.txt"
found=$(grep -c FINDING "$out/summary.txt" || true)
echo "fuzz: $(( ${#targets[@]} - found )) passed, $found failed"
exit $failed
