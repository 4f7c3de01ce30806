# The Debian 12 packages that the project needs, and how the scripts install them. To be sourced.

PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config openssl
    libfmt-dev nlohmann-json3-dev libssl-dev libbrotli-dev libasio-dev libprotobuf-dev protobuf-compiler
    qt6-base-dev qt6-declarative-dev qt6-qpa-plugins libqt6svg6 fonts-lxgw-wenkai libsdl2-mixer-dev
    qml6-module-qtquick qml6-module-qtquick-{layouts,controls,templates,window}
    qml6-module-qtqml{,-models,-workerscript}
    libgtest-dev libgmock-dev libbenchmark-dev python3 xvfb xauth xdotool
)

# Installs those of the named packages that are missing. Without apt it only says what is needed.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Should the build fail, install the equivalents of: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
