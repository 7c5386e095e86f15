# Shared by run.sh and test.sh: installs what is missing and builds.
# shellcheck shell=bash

LUMVAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

LUMVAR_PACKAGES=(
    build-essential cmake ninja-build locales
    qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev fonts-dejavu-core
    qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
    xvfb xauth poppler-utils
    python3-pyatspi at-spi2-core dbus-x11 xdotool
    libgtest-dev libbenchmark-dev libgmp-dev
    ngspice libngspice0-dev
    clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev python3
)

lumvar_install() {
    local missing=()
    for p in "${LUMVAR_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Instaluję brakujące pakiety: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Potrzebne uprawnienia administratora (root lub sudo) do instalacji pakietów." >&2
            return 1
        fi
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# The C library's locales of a pupil's desktop: the suite runs under the Polish one (commas in
# printf and strtod), and CI once more under a second comma locale.
LUMVAR_LOCALES=(pl_PL.UTF-8 de_DE.UTF-8)

lumvar_locales() {
    local missing=()
    for l in "${LUMVAR_LOCALES[@]}"; do
        locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing+=("$l")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Tworzę brakujące ustawienia regionalne: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    for l in "${missing[@]}"; do
        if grep -q "^# *$l UTF-8" /etc/locale.gen; then
            $sudo sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
        elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
            echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
        fi
    done
    $sudo locale-gen
}

# lumvar_build DIR [cmake options...]: a developer build, warnings as errors.
lumvar_build() {
    local dir="$1"
    shift
    # Where ccache is installed, rebuilds and other clones of the tree reuse what was compiled.
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR="$LUMVAR_ROOT" CCACHE_NOHASHDIR=1
    fi
    cmake -S "$LUMVAR_ROOT" -B "$dir" -G Ninja -DLUMVAR_WERROR=ON "${launcher[@]}" "$@"
    cmake --build "$dir" -j "$(nproc)"
}
