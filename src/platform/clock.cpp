#include "platform/clock.h"

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/input.h"
#include "platform/platform_internal.h"

namespace {

struct TimerRecord {
    bool used = false;
    int period = 0;
    long long start = 0;
    long long consumed = 0;
};

std::vector<TimerRecord> timers(1);  // handle n at index n; 0 stays empty
bool manual = false;
long long manualNow = 0;

long long realNow() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

long long now() {
    return manual ? manualNow : realNow();
}

TimerRecord* find(int timer) {
    if (timer <= 0 || timer >= static_cast<int>(timers.size())) return nullptr;
    TimerRecord& record = timers[static_cast<std::size_t>(timer)];
    return record.used ? &record : nullptr;
}

long long pending(const TimerRecord& record) {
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
    timers.assign(1, TimerRecord{});
}
}  // namespace platform_internal

void useManualClock(bool on) {
    manual = on;
    manualNow = 0;
    timers.assign(1, TimerRecord{});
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
    const int period = 1000 / hz;
    TimerRecord record{true, period > 0 ? period : 1, now(), 0};
    timers.push_back(record);
    return static_cast<int>(timers.size() - 1);
}

void FreeTimer(int timer) {
    if (TimerRecord* record = find(timer)) *record = TimerRecord{};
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
    const long long ticks = pending(*record);
    record->consumed += ticks;
    PollSystem();
    return static_cast<int>(ticks);
}

int TimerTicks(int timer) {
    const TimerRecord* record = find(timer);
    return record ? static_cast<int>(record->consumed) : 0;
}
