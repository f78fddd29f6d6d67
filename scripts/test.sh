#!/usr/bin/env bash
# Builds and runs the whole test suite: a plain build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer; between the two, a smoke run of
# the fuzz targets; last the 32-bit Windows form under Wine, compared with the
# plain build. Every stage runs even when an earlier one failed; the failures are
# listed at the end, and the exit status is 1 when there was any.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
jobs=$(nproc 2>/dev/null || echo 2)

failed=()
stage() {  # stage NAME COMMAND...: runs one stage, keeping its name when it fails
    local name=$1
    shift
    echo "== $name"
    "$@" || failed+=("$name")
}

plain_tests() {
    scripts/build.sh build -DVEXA_TESTS=ON -DVEXA_BENCH=ON &&
        ctest --test-dir build --output-on-failure -j "$jobs"
}
sanitized_tests() {
    scripts/build.sh build-asan -DVEXA_SANITIZE=ON -DVEXA_TESTS=ON -DVEXA_BENCH=OFF &&
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
            LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt \
            ctest --test-dir build-asan --output-on-failure -j "$jobs"
}

stage "tests" plain_tests
# Every reader under libFuzzer for a few seconds (scripts/fuzz.sh campaign runs them long).
stage "fuzz smoke" scripts/fuzz.sh smoke 5
stage "tests under the sanitizers" sanitized_tests
stage "the Windows form" scripts/windows.sh --test

if [ ${#failed[@]} -gt 0 ]; then
    echo "test.sh: failed: $(IFS=,; echo "${failed[*]}" | sed 's/,/, /g')" >&2
    exit 1
fi
echo "test.sh: every stage passed"
