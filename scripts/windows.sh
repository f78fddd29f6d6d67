#!/usr/bin/env bash
# The 32-bit Windows forms of the module.
#   scripts/windows.sh [--test]            this project's module and host, built with
#                                          MinGW-w64 into build-win32/
#   scripts/windows.sh --sdk-abi [--test]  the module alone, for the simulator itself, into
#                                          build-sdkabi/
# The first form: the MinGW-w64 i686 cross compiler (installed when missing)
# cross-builds bin/simhost.exe with the host as a DLL beside it, and simroot/ with
# VEXA550.dll and the services' DLLs; with --test it also installs Wine, runs
# the form's unit tests and the crew and cargo missions under Wine, compares
# their event logs with those of the Linux build in build/, and then builds and
# tests the second form with the same Wine prefix.
# The second form (--sdk-abi): build-sdkabi/VEXA550.dll from the module's
# sources against the simulator's SDK (../shared/sdk, or the folder the
# variable VEXA_ORBITER_SDK names), with clang in Microsoft mode, lld-link and
# MinGW-w64's C runtime (cmake/clang-msvc-i686.cmake), and the test host
# build-sdkabi/testhost/orbiter.exe; with --test it checks the DLL against the
# SDK (tools/sdkabi/check_module.py) and replays simhost's record of a run at
# the module's boundary to it under Wine (tools/sdkabi/wine_replay.py).
set -euo pipefail
cd "$(dirname "$0")/.."

sdk_abi=0
test=0
for arg in "$@"; do
  case "$arg" in
    --sdk-abi) sdk_abi=1 ;;
    --test) test=1 ;;
    *) echo "usage: scripts/windows.sh [--sdk-abi] [--test]" >&2; exit 2 ;;
  esac
done
mingw_form=$(( sdk_abi == 0 ))
[ $test -eq 1 ] && [ $mingw_form -eq 1 ] && sdk_abi=1  # --test tests both forms
sdk_dir=${VEXA_ORBITER_SDK:-../shared/sdk}
if [ $sdk_abi -eq 1 ] && [ ! -f "$sdk_dir/include/Orbitersdk.h" ]; then
  if [ $mingw_form -eq 1 ]; then
    echo "windows: no simulator SDK in $sdk_dir: the form for the simulator is skipped"
    sdk_abi=0
  else
    echo "windows: no simulator SDK in $sdk_dir (VEXA_ORBITER_SDK names the folder)" >&2
    exit 1
  fi
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

apt_install() {
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "$@"
}

need=()
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686)
command -v cmake >/dev/null || need+=(cmake)
if [ $mingw_form -eq 1 ]; then
  [ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)  # built for the target
  command -v dpkg-source >/dev/null || need+=(dpkg-dev)  # unpacks libnova's sources
fi
if [ $sdk_abi -eq 1 ]; then
  command -v clang++ >/dev/null || need+=(clang)
  command -v lld-link >/dev/null || need+=(lld)
  command -v llvm-dlltool >/dev/null && command -v llvm-readobj >/dev/null || need+=(llvm)
  [ -f /usr/i686-w64-mingw32/include/windows.h ] || need+=(mingw-w64-i686-dev)
  command -v python3 >/dev/null || need+=(python3)
fi
if [ $test -eq 1 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "windows: adding the i386 architecture for wine32"
    $sudo dpkg --add-architecture i386
  fi
  dpkg -s wine32:i386 >/dev/null 2>&1 || need+=(wine wine32:i386)
  command -v python3 >/dev/null || need+=(python3)
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "windows: installing ${need[*]}"
  apt_install "${need[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
start=$(date +%s)
status=0

if [ $test -eq 1 ]; then
  # Wine keeps its state in a prefix of this run alone, made once and shared by
  # every Wine run below; no display is needed for console programs.
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/vexa-wine-XXXXXX")
  out=$(mktemp -d "${TMPDIR:-/tmp}/vexa-win-missions-XXXXXX")
  trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX" "$out"' EXIT
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or HTML engine to offer at first start
  unset DISPLAY WAYLAND_DISPLAY
fi

# The Linux build the comparisons need: simhost, and the recording module of
# the module's boundary.
linux_build() {
  [ -x build/bin/simhost ] && [ -f build/boundary/Modules/VEXA550.so ] ||
    scripts/build.sh build -DVEXA_TESTS=ON
}

if [ $mingw_form -eq 1 ]; then
  # libnova (the theories of the Sun, the Moon and the planets) is built from its
  # Debian sources for Windows.
  nova=$(scripts/libnova-source.sh build-win32/libnova)
  # The build talks to its log; a failure shows the log's end.
  mkdir -p build-win32
  log=build-win32/build.log
  if ! { cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_TESTS=ON -DVEXA_BENCH=OFF \
    -DVEXA_LIBNOVA_SOURCE="$nova" &&
    cmake --build build-win32 -j "$jobs"; } >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "windows: the build failed (whole log in $log)" >&2
    exit 1
  fi
  echo "windows: built build-win32/ in $(( $(date +%s) - start )) s (log in $log)"
fi

if [ $mingw_form -eq 1 ] && [ $test -eq 1 ]; then
  # The module is a 32-bit Intel DLL that exports its four entry points and nothing else.
  module=build-win32/simroot/Modules/VEXA550.dll
  i686-w64-mingw32-objdump -f "$module" | grep -q "file format pei-i386" ||
    { echo "windows: $module is not a PE32 Intel 80386 DLL"; exit 1; }
  exports=$(i686-w64-mingw32-objdump -p "$module" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^[[:space:]]+\[/ {print $NF}' | LC_ALL=C sort | tr '\n' ' ')
  [ "$exports" = "GetModuleVersion ModuleDate ovcExit ovcInit " ] ||
    { echo "windows: $module exports: $exports"; exit 1; }
  echo "windows: $module is PE32 for Intel 80386, exports $exports"

  step=$(date +%s)
  wineboot -i >/dev/null 2>&1
  echo "windows: Wine prefix made in $(( $(date +%s) - step )) s"

  step=$(date +%s)
  ctest --test-dir build-win32 -j "$jobs" --output-on-failure
  echo "windows: unit tests under Wine in $(( $(date +%s) - step )) s"

  # The missions under Wine and on Linux, from the same sources; their event logs
  # must agree event by event.
  linux_build
  python3 tools/eventlog/test_compare_events.py 2>&1 | tail -1
  step=$(date +%s)
  for mission in Mission1Crew Mission2Cargo; do
    (cd build/simroot && ../bin/simhost run "$mission" --script "Scenarios/$mission.script" \
      --events "$out/$mission-linux.jsonl" --quiet)
    (cd build-win32/simroot && wine ../bin/simhost.exe run "$mission" \
      --script "Scenarios\\$mission.script" --events "Z:$(echo "$out" | tr / '\\')\\$mission-win32.jsonl" \
      --quiet)
    echo -n "windows: $mission: "
    python3 tools/eventlog/compare_events.py "$out/$mission-linux.jsonl" \
      "$out/$mission-win32.jsonl" || status=1
  done
  echo "windows: missions under Wine in $(( $(date +%s) - step )) s"

  # The cargo mission once more with Wine tracing the module's Win32 calls: the
  # module itself must find the loaded sound service, load the crew service and
  # list the role files and cargo types.
  wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ /f /d \
    'kernel32.LoadLibraryA;kernel32.GetModuleHandleA;kernel32.GetProcAddress;kernel32.FindFirstFileA;kernel32.FindNextFileA;kernel32.FindClose' \
    >/dev/null 2>&1
  (cd build-win32/simroot && WINEDEBUG=+relay,+loaddll wine ../bin/simhost.exe run Mission2Cargo \
    --script 'Scenarios\Mission2Cargo.script' --quiet >/dev/null 2>"$out/relay.log")
  echo -n "windows: "
  python3 tools/wincalls/check_module_calls.py "$out/relay.log" "$module" || status=1
fi

if [ $sdk_abi -eq 1 ]; then
  step=$(date +%s)
  mkdir -p build-sdkabi
  log=build-sdkabi/build.log
  if ! { cmake -S . -B build-sdkabi -DCMAKE_TOOLCHAIN_FILE=cmake/clang-msvc-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DVEXA_ORBITER_SDK="$sdk_dir" &&
    cmake --build build-sdkabi -j "$jobs"; } >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "windows: the build failed (whole log in $log)" >&2
    exit 1
  fi
  echo "windows: built build-sdkabi/VEXA550.dll against $sdk_dir in $(( $(date +%s) - step )) s (log in $log)"
fi

if [ $sdk_abi -eq 1 ] && [ $test -eq 1 ]; then
  python3 tools/sdkabi/check_module.py --dll build-sdkabi/VEXA550.dll \
    --map build-sdkabi/VEXA550.map --flags-file build-sdkabi/sdk-clang-flags.txt \
    --vessel-source vessel/VEXA550.cpp || status=1
  [ $mingw_form -eq 1 ] || wineboot -i >/dev/null 2>&1
  linux_build
  step=$(date +%s)
  python3 tools/sdkabi/wine_replay.py --build build --sdkabi build-sdkabi \
    --scenario boundary/run/BoundaryRun.scn --script boundary/run/BoundaryRun.script || status=1
  echo "windows: the record replayed under Wine in $(( $(date +%s) - step )) s"
fi

echo "windows: Windows part $(( $(date +%s) - start )) s"
exit $status
