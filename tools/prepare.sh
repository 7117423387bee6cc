# Shared by ./play, ./check and .ci/run: installing what is missing, and building. They run it from the project's root.

# install_packages play|check
install_packages() {
    local last='$' missing=() package
    [ "$1" = play ] && last='/^\[check\]/'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    for package in $(sed -n "1,${last}p" packages.txt | grep '^[a-z]'); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER PRESET [CMAKE_OPTION]...
build() {
    local folder=$1 preset=$2
    shift 2
    cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)" ${targets:+--target $targets}
}

# The sanitizers' options for whatever runs from the sanitized build, its own build steps included.
sanitizer_options() {
    export LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1
    # The leak checker's walk over dynamic thread-local blocks trips over those of the software GL driver.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
}
