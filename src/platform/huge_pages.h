#pragma once
// Pixels the game writes all over every frame, kept on the processor's large pages where the
// system has them: a 1024 x 768 screen spans 768 pages of 4 KB, one a row, so a picture drawn
// down the screen meets a new page in every row and the address translations miss; on 2 MB
// pages the whole screen takes two.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform_internal {

class HugePagePixels {
  public:
    HugePagePixels() = default;
    ~HugePagePixels();
    HugePagePixels(const HugePagePixels&) = delete;
    HugePagePixels& operator=(const HugePagePixels&) = delete;
    HugePagePixels(HugePagePixels&& other) noexcept;
    HugePagePixels& operator=(HugePagePixels&& other) noexcept;

    // `count` pixels, all zero, in place of any held before; false, with none held, where the
    // memory cannot be had.
    bool assign(std::size_t count);
    std::uint32_t* data() const { return pixels_; }

  private:
    void release();

    std::uint32_t* pixels_ = nullptr;
    std::size_t bytes_ = 0;  // as mapped, whole large pages
};

}  // namespace platform_internal
