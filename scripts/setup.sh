#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages), when missing,
# with sudo when it is not run as root.
set -euo pipefail

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
command -v python3 >/dev/null || need+=(python3)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
# The positions of the Sun, the Moon and the planets (VSOP87, ELP-2000/82).
[ -f /usr/include/libnova/libnova.h ] || need+=(libnova-dev)
# The fuzz targets: Clang and its libFuzzer runtime.
command -v clang++ >/dev/null || need+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
  need+=(libclang-rt-dev)
# simhost render and plot: offscreen OpenGL, PNG, cairo, and a font for their texts.
command -v pkg-config >/dev/null || need+=(pkg-config)
[ -f /usr/include/GL/osmesa.h ] || need+=(libosmesa6-dev)
[ -f /usr/include/png.h ] || need+=(libpng-dev)
[ -f /usr/include/cairo/cairo.h ] || need+=(libcairo2-dev)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || need+=(fonts-dejavu-core)
[ -f /usr/include/ncurses.h ] || need+=(libncurses-dev)  # simhost fly
command -v tmux >/dev/null || need+=(tmux)                # the test of simhost fly
# What vessel modules reach through the host: Lua 5.1 for their scripts, Dear
# ImGui (with the stb font packer it needs) for their dialogs, zlib.
[ -f /usr/include/lua5.1/lua.h ] || need+=(liblua5.1-0-dev)
[ -f /usr/include/imgui/imgui.h ] || need+=(libimgui-dev)
[ -f /usr/include/zlib.h ] || need+=(zlib1g-dev)
# The check that the host defines every call its API headers declare.
[ -f /usr/lib/python3/dist-packages/clang/cindex.py ] || need+=(python3-clang-14)
# The check of the module's sources against the simulator's SDK headers: MinGW-w64's
# C headers and C++ library headers for 32-bit Windows.
[ -f /usr/i686-w64-mingw32/include/windows.h ] || need+=(mingw-w64-i686-dev)
ls -d /usr/lib/gcc/i686-w64-mingw32/*-posix/include/c++ >/dev/null 2>&1 ||
  need+=(g++-mingw-w64-i686-posix)

if [ ${#need[@]} -gt 0 ]; then
  echo "setup: installing ${need[*]}"
  # Installing takes root: sudo asks for it when this is not root already.
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "setup: installing needs root; run as root, or install sudo" >&2
      exit 1
    }
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=900 "${need[@]}"
fi
