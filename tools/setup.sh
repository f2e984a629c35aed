# Shared by ./play and ./check, which run it from the project's root.

# Prints the packages of the named groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '/^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                          wanted && NF && !/^#/ { print $1 }' packages.txt
}

# Installs whatever is missing of the named groups.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local installed missing as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(packages_of "$@" | sort -u) <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and there is no sudo to install them. As root, run" >&2
            echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "and then this again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [OPTION...]: quiet unless it fails.
configure() {
    local output
    output=$(cmake --preset "$@" 2>&1) || { echo "$output" >&2; return 1; }
}
