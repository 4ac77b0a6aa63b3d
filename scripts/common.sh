# Shared by the scripts beside it: moves to the project's root and installs Debian packages on demand.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# libexpat1-dev is the expat of a build that links the system's (QUILLMARK_SYSTEM_EXPAT), and dpkg-dev unpacks the
# expat source package that the others build.
BUILD_PACKAGES=(g++ cmake ninja-build libboost-dev zlib1g-dev libexpat1-dev libcctz-dev tzdata
                libgtest-dev libgmock-dev libbenchmark-dev locales dpkg-dev)
# The cross compiler, zlib for it, Wine, the zone names that the Windows build turns into a table, and
# GoogleTest's sources, which are built for the target.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 unicode-cldr-core googletest)
# Wine runs with the address space laid out alike each time, as the build's wine-run does; docs/architecture.md
# says why.
WINE=(setarch --addr-no-randomize /usr/lib/wine/wine64)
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

# configure PRESET: configures that preset's build in build/PRESET, with expat's source package.
configure() {
    need_packages "${BUILD_PACKAGES[@]}"
    [[ $1 != windows ]] || need_packages "${WINDOWS_PACKAGES[@]}"
    fetch_expat_source
    # Notices stay, as the version of expat that a build takes.
    cmake --preset "$1" --log-level=NOTICE -DQUILLMARK_EXPAT_SOURCE_DIR="$PWD/$EXPAT_SOURCE" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Both platforms build expat from Debian's source package, with Debian's patches, so that they read XML with one
# expat of one version; Debian has expat for MinGW only as source. It is fetched once, into build/expat.
EXPAT_DIR=build/expat
EXPAT_SOURCE=$EXPAT_DIR/source

# fetch_expat_source: fetches expat's source package with apt's own client, from source entries that match the
# machine's configured Debian sources. They and apt's lists and downloads stay in build/expat, and the update runs
# none of the system's hooks, so the system's apt is left as it is. It takes the source of the installed
# libexpat1-dev when apt serves it, or else the newest that apt serves, and says which.
fetch_expat_source() {
    local installed
    # The source's version, which a binary rebuild's +bN suffix leaves as it is.
    installed=$(dpkg-query -W -f='${source:Version}' libexpat1-dev)
    [[ ! -f $EXPAT_SOURCE/expat/lib/expat.h || $(cat "$EXPAT_DIR/installed" 2>/dev/null) != "$installed" ]] ||
        return 0
    local apt=$PWD/$EXPAT_DIR/apt log=$EXPAT_DIR/fetch.log version
    rm -rf "$EXPAT_DIR" && mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" || return
    source_entries
    # A list option on apt's command line can only add to the list, so the hooks are cleared by a file of its own.
    printf '#clear APT::Update::%s;\n' Pre-Invoke Post-Invoke Post-Invoke-Success >"$apt/apt.conf"
    local options=(-c "$apt/apt.conf" -o Dir::Etc::SourceList="$apt/sources.list"
                   -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists"
                   -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
    echo "Fetching expat's sources"
    # An entry that cannot be read fails the update, while the others still give their lists.
    apt-get "${options[@]}" -qq update >"$log" 2>&1 ||
        echo "apt could not read some of its source entries (see $log); expat is sought in the others"
    for version in "$installed" $(apt-cache "${options[@]}" showsrc expat 2>>"$log" |
                                  awk '$1 == "Version:" { print $2 }' | sort --version-sort --reverse); do
        rm -rf "$EXPAT_DIR/fetched" && mkdir "$EXPAT_DIR/fetched" || return
        if (cd "$EXPAT_DIR/fetched" && apt-get "${options[@]}" -qq source --only-source "expat=$version") \
            >>"$log" 2>&1; then
            mv "$EXPAT_DIR"/fetched/expat-*/ "$EXPAT_SOURCE" && rm -rf "$EXPAT_DIR/fetched" || return
            echo "$installed" >"$EXPAT_DIR/installed"
            [[ $version == "$installed" ]] ||
                echo "apt does not serve the source of expat $installed, which is installed; the build takes $version"
            return
        fi
    done
    cat "$log" >&2
    echo "No source entry of apt serves expat; see cmake/Expat.cmake for the other ways to build" >&2
    return 1
}

# source_entries: writes into $apt the machine's apt sources, each made an entry for source packages.
source_entries() {
    local list parts file
    eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
    for file in "$list" "$parts"*.list; do
        [[ ! -f $file ]] || sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file"
    done >"$apt/sources.list"
    for file in "$parts"*.sources; do
        [[ ! -f $file ]] || sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/${file##*/}"
    done
}

# with_wine COMMAND...: runs COMMAND beside a fresh Wine prefix of the Windows build's own, which the build's
# wine-run uses, and one Wine server that serves all of COMMAND's programs, and stops that server. It may be
# called as a condition, where set -e does not act, so each of its steps returns its own failure, and it fails
# when the server cannot be stopped.
with_wine() {
    # Wine's own errors are shown, so that a program that Wine cannot start says why.
    export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
    # A run that was interrupted may have left its server behind.
    [[ ! -d $WINEPREFIX ]] || "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX" && "$WINESERVER" -p || return
    local status=0 stopped=0
    # The prefix is made with no crash debugger: Wine hands a crash to its debugger by default, and the crashed
    # program then ends with success.
    "${WINE[@]}" wineboot --init >/dev/null 2>&1 &&
        "${WINE[@]}" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
            /v Debugger /t REG_SZ /d no-crash-debugger.exe /f >/dev/null &&
        touch "$WINEPREFIX/no-crash-debugger" &&
        "$@" || status=$?
    "$WINESERVER" -k || stopped=$?
    return $((status ? status : stopped))
}

# test_programs PRESET: each GoogleTest program of a built preset whose tests CTest runs one by one, as the command
# that runs all its tests: in its tests' folder and environment, and on Windows through the build's wine-run. One a
# line, its words split by tabs. It needs jq.
test_programs() {
    ctest --preset "$1" --show-only=json-v1 | jq -r '
        [.tests[] | select(any(.command[]; startswith("--gtest_filter=")))
         | {folder: (.properties[] | select(.name == "WORKING_DIRECTORY").value),
            environment: [.properties[] | select(.name == "ENVIRONMENT").value[]],
            command: [.command[] | select(startswith("--gtest_") | not)]}]
        | unique[] | ["env", "-C", .folder] + .environment + .command | join("\t")'
}

# run_test_program LIMIT LOG COMMAND...: runs a test program with its output in LOG, stopped after LIMIT seconds,
# and where it fails, says how it ended.
run_test_program() {
    local limit=$1 log=$2 status=0
    shift 2
    timeout --kill-after=10 "$limit" "$@" >"$log" 2>&1 || status=$?
    ((status)) || return 0
    if ((status == 124)); then
        echo "was stopped after $limit seconds"
    else
        echo "ended with status $status"
    fi
    return 1
}

# gtest_failures LOG: the tests that GoogleTest lists as failed at the end of LOG, once each however many repeats
# list them, or else the test that the program began last, where it ended before that list. Wine's programs end
# their lines with \r\n.
gtest_failures() {
    awk '{ sub(/\r$/, "") }
         /^\[  FAILED  \] .*listed below:$/ { listed = 1; next }
         /^Repeating all tests/ { listed = 0 }
         listed && /^\[  FAILED  \] / && !told[$0]++ { print "    " substr($0, 14); found = 1 }
         /^\[ RUN      \] / { last = substr($0, 14) }
         END { if (!found) print "    no list of failed tests; the last test begun: " (last == "" ? "none" : last) }' "$1"
}
