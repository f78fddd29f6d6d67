#!/usr/bin/env bash
# Brings libnova's sources (Debian's source package of the libnova the plain
# build links) into DIR, for builds that cannot use the Debian library itself
# (the Windows form compiles them). apt fetches the package with its signed
# index from a source list of its own, so the system's package sources stay as
# they are, and checks every file against the archive's signed index.
#   scripts/libnova-source.sh DIR     (prints the sources' folder)
set -euo pipefail
dir=${1:?usage: scripts/libnova-source.sh DIR}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
found=$(ls -d "$dir"/libnova-*/src 2>/dev/null | head -1 || true)
if [ -n "$found" ]; then
  dirname "$found"
  exit 0
fi
apt_dir="$dir/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat > "$apt_dir/parts/libnova-source.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/none.list" -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" update -q >&2
(cd "$dir" && apt-get "${apt_opts[@]}" source --download-only libnova >&2)
# apt checked the files against the archive's signed index; unpacking applies
# Debian's patches.
(cd "$dir" && dpkg-source --no-check -x libnova_*.dsc >&2)
dirname "$(ls -d "$dir"/libnova-*/src | head -1)"
