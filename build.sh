#!/usr/bin/env bash
# Build and start the program, or build and run every test.
#   ./build.sh run    build, then start Velkona EC3
#   ./build.sh test   build, then run all tests with ctest
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ ninja-build pkg-config unzip qt6-base-dev qt6-svg-dev libgl1-mesa-dev
          libgtest-dev libgmock-dev libbenchmark-dev libxlsxwriter-dev libfontconfig-dev
          xvfb xauth openbox x11-utils xdotool fonts-dejavu-core fonts-liberation2 poppler-utils)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        export DEBIAN_FRONTEND=noninteractive
        $sudo apt-get update -qq
        $sudo apt-get install -y -qq "${missing[@]}"
    fi
}

configure_and_build() {
    local jobs
    jobs=$(nproc)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" >/dev/null
    cmake --build build -j"$jobs"
}

case "${1:-}" in
    run)
        install_missing
        configure_and_build
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "No display found: starting under a virtual X server (xvfb-run)."
            exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/velkona_ec3
        fi
        exec build/bin/velkona_ec3
        ;;
    test)
        install_missing
        configure_and_build
        ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
