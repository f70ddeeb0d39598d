#include "platform/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform_internal {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

HugePagePixels::~HugePagePixels() {
    release();
}

HugePagePixels::HugePagePixels(HugePagePixels&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

HugePagePixels& HugePagePixels::operator=(HugePagePixels&& other) noexcept {
    if (this != &other) {
        release();
        pixels_ = std::exchange(other.pixels_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

bool HugePagePixels::assign(std::size_t count) {
    release();
    if (count == 0) return true;
    if (count > (SIZE_MAX - 2 * kLargePage) / sizeof(std::uint32_t)) return false;
    const std::size_t bytes =
        (count * sizeof(std::uint32_t) + kLargePage - 1) / kLargePage * kLargePage;
    // A large page more is mapped so that the pixels can start on a large page's boundary; what
    // lies before and after goes back at once.
    void* mapped = mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
    auto* start = static_cast<std::uint8_t*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    const std::size_t lead = (kLargePage - address % kLargePage) % kLargePage;
    if (lead > 0) munmap(start, lead);
    munmap(start + lead + bytes, kLargePage - lead);
    pixels_ = reinterpret_cast<std::uint32_t*>(start + lead);
    bytes_ = bytes;
#ifdef MADV_HUGEPAGE
    // Only a hint: without large pages the memory is the same, on small ones.
    madvise(pixels_, bytes_, MADV_HUGEPAGE);
#endif
    return true;
}

void HugePagePixels::release() {
    if (pixels_ != nullptr) munmap(pixels_, bytes_);
    pixels_ = nullptr;
    bytes_ = 0;
}

}  // namespace platform_internal
