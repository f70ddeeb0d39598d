// The soak: every demo stage played with random keys for longer than the test suite plays them,
// meant for the sanitizer build. Not part of the suite; run it by hand:
//     build-asan/tests/tarvoss_soak <frames per stage> <seed>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/level_run.h"
#include "support/random_play.h"

namespace {

constexpr int kFirstStageMap = 1;
constexpr int kLastStageMap = 5;

bool readNumber(const char* text, long long& number) {
    char* end = nullptr;
    number = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && number >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = 0;
    long long seed = 0;
    if (argc != 3 || !readNumber(argv[1], frames) || !readNumber(argv[2], seed) ||
        frames > 1'000'000'000) {
        std::cerr << "usage: " << argv[0] << " <frames per stage> <seed>\n";
        return 2;
    }
    int faults = 0;
    for (int map = kFirstStageMap; map <= kLastStageMap; ++map) {
        DemoFolder folder;
        const RandomPlayResult result =
            playRandomly(map, static_cast<int>(frames), static_cast<std::uint32_t>(seed));
        std::cout << "map " << map << ": "
                  << (result.fault.empty() ? "nothing broke" : result.fault) << " ("
                  << result.restarts << " restarts)" << std::endl;
        faults += result.fault.empty() ? 0 : 1;
    }
    return faults == 0 ? 0 : 1;
}
