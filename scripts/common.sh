# Shared by the scripts of this folder and by those of tests/windows that run Wine.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A user's PATH has no sbin folders, where chroot and others lie; those that it lacks come after its own.
for folder in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
    [[ :$PATH: == *:$folder:* ]] || PATH=${PATH:+$PATH:}$folder
done
export PATH
unset folder
build_packages=(g++ cmake ninja-build libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev)
# What tests/windows/wine32_root builds its Debian root with.
wine32_packages=(mmdebstrap uidmap arch-test)
as_root=()
((EUID == 0)) || as_root=(sudo)

# Installs those of the Debian packages that are missing.
install_packages() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || command -v sudo >/dev/null || {
        echo "These Debian packages are missing, and without sudo only root can install them: ${missing[*]}" >&2
        return 1
    }
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [ARGUMENTS FOR CMAKE --build]
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@"
)
