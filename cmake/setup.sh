# Shared by ./play and ./check: installs what is missing and builds everything.

# Prints the packages listed under the given headings of packages.txt.
packages_under() {
    awk -v wanted=" $* " '
        /^\[/ { listing = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        listing && !/^#/' packages.txt
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: install the equivalents of packages.txt by hand." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_under "$@"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        echo "That needs root, so apt-get runs through sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the given targets, or all of them, in build/.
build() {
    [[ -f build/build.ninja ]] || cmake --preset release
    cmake --build --preset release ${1:+--target "$@"}
}
