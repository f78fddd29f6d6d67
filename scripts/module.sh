#!/usr/bin/env bash
# Builds a vessel module written for the simulator into a module of simhost,
# from its unchanged sources:
#
#   scripts/module.sh build --name NAME --root SIMROOT [--meshes SUBFOLDER]
#       [--meshres MESH:SUFFIX:HEADER]... [-I DIR]... SOURCE...
#
# A SOURCE is a .cpp file or a folder: a folder's .cpp files are compiled (not
# those of its subfolders), its Config/*.cfg go to SIMROOT/Config/Vessels and
# its Meshes/* to SIMROOT/Meshes (or SIMROOT/Meshes/SUBFOLDER). --meshres
# makes the mesh resource header HEADER of MESH (a path under the first source
# folder; SUFFIX "-" for none) before compiling, as the simulator's build
# does. -I adds an include folder (a module may include a header of a
# sibling's folder). The module goes to SIMROOT/Modules/NAME.so.
#
# More options: --build DIR (this project's build folder, default build; its
# host library is built first when missing), --work DIR (objects and made
# headers, default BUILD/module-work/NAME), -j N (compiles at once, default the
# machine's cores).
#
# The sources are compiled by Clang in Microsoft's dialect (see
# tools/module/compile-flags.txt) with a case-free view of their folders and
# a prelude of what Visual Studio's headers give unasked
# (tools/module/MsvcPrelude.h). The compiler's errors show as they come.
set -uo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
tools=$project/tools/module

usage() {
    sed -n '4,6p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}
fail() {
    echo "module.sh: $*" >&2
    exit 1
}

[ "${1:-}" = build ] || usage
shift
name= root= meshes= build=build work= jobs=$(nproc 2>/dev/null || echo 2)
meshres=() includes=() sources=()
while [ $# -gt 0 ]; do
    case $1 in
        --name) name=${2:-}; shift 2 ;;
        --root) root=${2:-}; shift 2 ;;
        --meshes) meshes=${2:-}; shift 2 ;;
        --meshres) meshres+=("${2:-}"); shift 2 ;;
        -I) includes+=("${2:-}"); shift 2 ;;
        -I*) includes+=("${1#-I}"); shift ;;
        --build) build=${2:-}; shift 2 ;;
        --work) work=${2:-}; shift 2 ;;
        -j) jobs=${2:-}; shift 2 ;;
        -h | --help) usage ;;
        -*) echo "module.sh: unknown option $1" >&2; usage ;;
        *) sources+=("$1"); shift ;;
    esac
done
[ -n "$name" ] || fail "--name NAME is missing"
[ -n "$root" ] || fail "--root SIMROOT is missing"
[ ${#sources[@]} -gt 0 ] || fail "no SOURCE given"
case $name in */* | *\\* | .*) fail "--name $name: a module name, not a path" ;; esac
[[ $jobs =~ ^[1-9][0-9]*$ ]] || fail "-j $jobs: not a count"
command -v clang++ >/dev/null || fail "clang++ is needed (scripts/setup.sh installs it)"
mkdir -p "$root" || fail "cannot make $root"
root=$(cd "$root" && pwd)
case $build in /*) ;; *) build=$project/$build ;; esac
work=${work:-$build/module-work/$name}

# This project's host library, which the module links.
if [ ! -f "$build/lib/libhost.so" ]; then
    echo "module.sh: building the host library in $build"
    cmake -S "$project" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
        cmake --build "$build" --target host -j "$jobs" >/dev/null || fail "the host library did not build"
fi

# The sources, and the folders whose configurations and meshes come along.
files=() folders=()
for s in "${sources[@]}"; do
    if [ -d "$s" ]; then
        folder=$(cd "$s" && pwd)
        folders+=("$folder")
        found=0
        while IFS= read -r f; do files+=("$f"); found=1; done < <(find "$folder" -maxdepth 1 -type f -iname '*.cpp' | LC_ALL=C sort)
        [ $found = 1 ] || echo "module.sh: note: $s has no .cpp file" >&2
    elif [ -f "$s" ]; then
        case $s in *.cpp | *.CPP) ;; *) fail "$s: a source is a .cpp file or a folder" ;; esac
        files+=("$(cd "$(dirname "$s")" && pwd)/$(basename "$s")")
    else
        fail "$s: no such file or folder"
    fi
done
[ ${#files[@]} -gt 0 ] || fail "no .cpp file to compile"

rm -rf "$work" && mkdir -p "$work/include" "$work/obj" || fail "cannot make $work"

# Mesh resource headers.
for spec in "${meshres[@]}"; do
    IFS=: read -r mesh suffix header extra <<<"$spec"
    [ -n "$mesh" ] && [ -n "$suffix" ] && [ -n "$header" ] && [ -z "$extra" ] ||
        fail "--meshres $spec: give MESH:SUFFIX:HEADER"
    [ ${#folders[@]} -gt 0 ] || fail "--meshres $spec: a MESH is under the first source folder, and no folder was given"
    mesh_path=${folders[0]}/${mesh//\\//}
    python3 "$tools/meshres.py" "$mesh_path" "$suffix" "$work/include/$header" || exit 1
done

# The case-free view: the host's headers, the made headers, the include
# folders, every source folder with its parent and the parent's folders.
view=("$project/host/include" "$work/include")
for i in "${includes[@]}"; do view+=("$(cd "$i" 2>/dev/null && pwd || echo "$i")"); done
for f in "${files[@]}"; do
    d=$(dirname "$f")
    view+=("$d" "$(dirname "$d")")
done
python3 "$tools/overlay.py" "$work/overlay.json" "${view[@]}" || fail "cannot write the overlay"

flags=()
while IFS= read -r line; do
    case $line in '' | '#'*) ;; *) flags+=("$line") ;; esac
done <"$tools/compile-flags.txt"
incs=(-I "$work/include" -I "$project/host/include")
for i in "${includes[@]}"; do incs+=(-I "$i"); done
for d in "${folders[@]}"; do incs+=(-I "$d"); done

# Compile, N at a time; each compiler's errors show as they come.
objects=() pids=() failed=0
compile() {  # compile SOURCE OBJECT
    clang++ "${flags[@]}" -ivfsoverlay "$work/overlay.json" -include "$tools/MsvcPrelude.h" \
        "${incs[@]}" -c "$1" -o "$2" || { echo "module.sh: $1 did not compile" >&2; return 1; }
}
n=0
for f in "${files[@]}"; do
    n=$((n + 1))
    obj=$work/obj/$n-$(basename "${f%.*}").o
    objects+=("$obj")
    compile "$f" "$obj" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ $failed = 0 ] || fail "$name: compiling failed"

# Link against the host library; every call the module makes must resolve.
mkdir -p "$root/Modules" || fail "cannot make $root/Modules"
libs=(-L "$build/lib" -lhost -Wl,-rpath,"$build/lib")
# Lua comes from the library the host was built with (its scripts' calls).
lua=$(sed -n 's/^VEXA_LUA_LIBRARY:FILEPATH=//p' "$build/CMakeCache.txt" 2>/dev/null)
[ -f "$lua" ] && libs+=("$lua")
clang++ -shared -o "$root/Modules/$name.so" "${objects[@]}" "${libs[@]}" -Wl,--no-undefined ||
    fail "$name: linking failed"

# The module's configurations and meshes.
for d in "${folders[@]}"; do
    if [ -d "$d/Config" ]; then
        mkdir -p "$root/Config/Vessels" && cp -f "$d"/Config/*.cfg "$root/Config/Vessels/" 2>/dev/null
    fi
    if [ -d "$d/Meshes" ]; then
        dest=$root/Meshes${meshes:+/$meshes}
        mkdir -p "$dest" && cp -f "$d"/Meshes/* "$dest/"
    fi
done
echo "module.sh: $root/Modules/$name.so"
