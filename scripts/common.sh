# Shared by the set-up commands: the Debian packages the builds need, installed when missing.
# The game and its demo content need the first list; the tests and benchmarks the second too.
TARVOSS_PACKAGES="cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
 unifont libfreetype-dev fonts-dejavu-core"
TARVOSS_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev"

tarvoss_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The packages of the list given, or of the build's own list.
missing_packages() {
    local missing=""
    for package in ${1:-$TARVOSS_PACKAGES}; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $package"
    done
    echo "$missing"
}

ensure_packages() {
    local missing
    missing="$(missing_packages "$@")"
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq $missing
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
}

configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$tarvoss_root" -B "$tarvoss_root/$dir" "$@"
    cmake --build "$tarvoss_root/$dir" -j "$(nproc)"
}

# Configures dir with the given settings and builds only the game and its demo content.
configure_and_build_game() {
    local dir="$1"
    shift
    cmake -S "$tarvoss_root" -B "$tarvoss_root/$dir" "$@"
    cmake --build "$tarvoss_root/$dir" -j "$(nproc)" --target tarvoss demo_content
}
