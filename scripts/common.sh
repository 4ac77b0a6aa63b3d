# Shared by the scripts beside it: moves to the project's root and installs Debian packages on demand.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(g++ cmake ninja-build libboost-dev zlib1g-dev libexpat1-dev libcctz-dev tzdata
                libgtest-dev libgmock-dev libbenchmark-dev locales)
# The cross compiler, zlib for it, Wine, the zone names that the Windows build turns into a table, and
# GoogleTest's sources, which are built for the target.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 unicode-cldr-core googletest)
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

need_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    need_packages "${BUILD_PACKAGES[@]}"
    [[ $preset != windows ]] || need_packages "${WINDOWS_PACKAGES[@]}"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# with_wine COMMAND...: runs COMMAND beside a fresh Wine prefix of the Windows build's own, which the build's
# wine-run uses, and one Wine server that serves all of COMMAND's programs, and stops that server. It may be
# called as a condition, where set -e does not act, so each of its steps returns its own failure, and it fails
# when the server cannot be stopped.
with_wine() {
    export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # A run that was interrupted may have left its server behind.
    [[ ! -d $WINEPREFIX ]] || "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX" && "$WINESERVER" -p || return
    local status=0 stopped=0
    # The prefix is made with no crash debugger: Wine hands a crash to its debugger by default, and the crashed
    # program then ends with success.
    "$WINE" wineboot --init >/dev/null 2>&1 &&
        "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
            /v Debugger /t REG_SZ /d no-crash-debugger.exe /f >/dev/null &&
        touch "$WINEPREFIX/no-crash-debugger" &&
        "$@" || status=$?
    "$WINESERVER" -k || stopped=$?
    return $((status ? status : stopped))
}
