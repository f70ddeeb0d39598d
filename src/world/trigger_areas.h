#pragma once
// Trigger areas 1 to triggerAmount of the map, the map's event values and the used-up dialogue
// triggers.
#include <list>

inline constexpr int kMaxTriggers = 100;
inline constexpr int kTriggerSlots = kMaxTriggers + 1;
inline constexpr int kMaxEvents = 100;

inline int triggerAmount = 0;
inline int EventN[kMaxEvents + 1] = {};  // value of each event of the map

// A dialogue trigger that is used up and stays disabled.
struct SpecialEvent {
    int mapId = 0;
    int triggerId = 0;

    static SpecialEvent Create(int mapId, int triggerId) { return SpecialEvent{mapId, triggerId}; }
};

inline std::list<SpecialEvent> specialEvents;
