/*
 * Keeps millisecond time and periodic timers on either the real steady clock or a manual one that
 * moves only when told. Timers store a start and a count of ticks already handed out, and
 * everything due is worked out from now(). Waits sleep on the real clock but jump the manual one
 * forward.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/handle_table.h"
#include "platform/input.h"
#include "platform/platform_internal.h"

namespace {

struct TimerRecord {
    int period = 0;
    long long start = 0;
    long long consumed = 0;
};

HandleTable<TimerRecord> timers;
bool manual = false;
long long manualNow = 0;

long long realNow() {
    // Set on the first call, so real time counts from the first reading.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

long long now() {
    return manual ? manualNow : realNow();
}

TimerRecord* find(int timer) {
    return timers.find(timer);
}

long long pending(const TimerRecord& record) {
    // With period 16, 50 ms after the start and 1 consumed, 50 / 16 - 1 leaves 2.
    return (now() - record.start) / record.period - record.consumed;
}

long long nextTickAt(const TimerRecord& record) {
    return record.start + (record.consumed + 1) * record.period;
}

}  // namespace

namespace platform_internal {
bool manualClock() {
    return manual;
}
void resetTimers() {
    timers.clear();
}
}  // namespace platform_internal

void useManualClock(bool on) {
    manual = on;
    manualNow = 0;
    // Start times taken on the previous clock would mean nothing on the new one.
    timers.clear();
}

bool manualClockOn() {
    return manual;
}
void advanceManualClock(int milliseconds) {
    manualNow += milliseconds;
}

int MilliSecs() {
    return static_cast<int>(now());
}

void Delay(int milliseconds) {
    if (manual) {
        manualNow += milliseconds > 0 ? milliseconds : 0;
    } else if (milliseconds > 0) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    }
    PollSystem();
}

int CreateTimer(int hz) {
    if (hz <= 0) return 0;
    // Whole milliseconds: 60 Hz gives 16. Rates above 1000 give 0, raised to 1 because pending()
    // divides by it.
    const int period = 1000 / hz;
    TimerRecord record{period > 0 ? period : 1, now(), 0};
    return timers.add(record);
}

void FreeTimer(int timer) {
    timers.release(timer);
}

int WaitTimer(int timer) {
    TimerRecord* record = find(timer);
    if (record == nullptr) return 0;
    if (manual) {
        if (pending(*record) <= 0) manualNow = nextTickAt(*record);
    } else {
        while (pending(*record) <= 0) {
            const long long wait = nextTickAt(*record) - realNow();
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
        }
    }
    // Late callers collect all missed ticks at once.
    const long long ticks = pending(*record);
    record->consumed += ticks;
    PollSystem();
    return static_cast<int>(ticks);
}

int TimerTicks(int timer) {
    const TimerRecord* record = find(timer);
    return record ? static_cast<int>(record->consumed) : 0;
}
