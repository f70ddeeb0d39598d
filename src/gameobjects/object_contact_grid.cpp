#include "gameobjects/object_contact_grid.h"

#include <algorithm>
#include <array>

#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kCellShift = 5;           // cells of 32 x 32 px
constexpr int kMostCellsAcross = 16;    // a square over more cells is a candidate always
constexpr std::size_t kBuckets = 4096;  // cells share buckets by hash; a bucket lists its slots

struct CellRange {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Each filing of an object has a number of its own. A bucket entry names the filing it was made
// for, and stands only while that filing does: unfiling an object is then one step whatever the
// crowd in its buckets, and the entries it leaves behind are skipped until the frame's grid
// closes.
struct Entry {
    int obj = 0;
    std::uint64_t filing = 0;
};

struct Filing {
    bool filed = false;    // in the buckets of `cells`, under `number`
    bool loose = false;    // in the loose list, at `looseAt`
    bool spawned = false;  // spawned in this loop: its spawner may still place it
    int moving = 0;        // updates of it under way (an update can launch another)
    CellRange cells;
    std::uint64_t number = 0;
    std::size_t looseAt = 0;
};

bool gridOpen = false;
std::array<std::vector<Entry>, kBuckets> buckets;
std::vector<std::size_t> bucketsInUse;  // those with entries, emptied when the grid closes
std::array<Filing, kObjectSlots> filings;
int highestFiling = 0;  // filings above it are as the grid started
std::uint64_t lastFiling = 0;
std::vector<int> loose;  // candidates for every object
int updatesUnderWay = 0;
std::vector<int> spawnedInUpdates;  // spawned while updates were under way, not yet filed

Filing& filingOf(int obj) {
    highestFiling = std::max(highestFiling, obj);
    return filings[static_cast<std::size_t>(obj)];
}
std::array<unsigned, kObjectSlots> listedStamp = {};
unsigned stamp = 0;

std::size_t bucketOf(std::int64_t cx, std::int64_t cy) {
    const auto h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^
                   static_cast<std::uint64_t>(cy) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>((h >> 32) & (kBuckets - 1));
}

// False for a square that cannot be filed in a few cells: negative sides, or too wide.
bool cellsOf(const ContactBox& box, CellRange& cells) {
    if (box.size < 0) return false;
    cells.x0 = box.left >> kCellShift;
    cells.y0 = box.top >> kCellShift;
    cells.x1 = (box.left + box.size) >> kCellShift;
    cells.y1 = (box.top + box.size) >> kCellShift;
    return cells.x1 - cells.x0 < kMostCellsAcross && cells.y1 - cells.y0 < kMostCellsAcross;
}

template <typename Visit>
void forEachBucket(const CellRange& cells, Visit visit) {
    for (std::int64_t cy = cells.y0; cy <= cells.y1; ++cy) {
        for (std::int64_t cx = cells.x0; cx <= cells.x1; ++cx)
            visit(bucketOf(cx, cy));
    }
}

bool standing(const Entry& entry) {
    const Filing& filing = filings[static_cast<std::size_t>(entry.obj)];
    return filing.filed && filing.number == entry.filing;
}

void unfile(int obj) {
    filingOf(obj).filed = false;
}

void makeLoose(int obj) {
    unfile(obj);
    Filing& filing = filingOf(obj);
    if (filing.loose) return;
    filing.loose = true;
    filing.looseAt = loose.size();
    loose.push_back(obj);
}

void leaveLoose(int obj) {
    Filing& filing = filingOf(obj);
    if (!filing.loose) return;
    filing.loose = false;
    const int last = loose.back();
    loose[filing.looseAt] = last;
    filings[static_cast<std::size_t>(last)].looseAt = filing.looseAt;
    loose.pop_back();
}

// An object out of play or a ghost to objects is met by none. Both change only in a spawn or in
// the object's own update, which keep it loose until it is filed again.
bool meetsObjects(int obj) {
    return objOn[obj] == 1 && objGhostToObj[obj] == 0;
}

void file(int obj) {
    Filing& filing = filingOf(obj);
    CellRange cells;
    if (filing.spawned || filing.moving > 0) {
        makeLoose(obj);
        return;
    }
    if (!meetsObjects(obj)) {
        leaveLoose(obj);
        unfile(obj);
        return;
    }
    if (!cellsOf(contactBox(obj), cells)) {
        makeLoose(obj);
        return;
    }
    if (filing.filed && filing.cells.x0 == cells.x0 && filing.cells.y0 == cells.y0 &&
        filing.cells.x1 == cells.x1 && filing.cells.y1 == cells.y1) {
        return;
    }
    leaveLoose(obj);
    filing.cells = cells;
    filing.filed = true;
    filing.number = ++lastFiling;
    // Cells sharing a bucket may enter the object there twice; listing lists it once.
    forEachBucket(cells, [obj, &filing](std::size_t at) {
        std::vector<Entry>& bucket = buckets[at];
        if (bucket.empty()) bucketsInUse.push_back(at);
        bucket.push_back({obj, filing.number});
    });
}

void list(int obj, int after, int last, std::vector<int>& candidates) {
    if (obj > after && obj <= last && listedStamp[static_cast<std::size_t>(obj)] != stamp) {
        listedStamp[static_cast<std::size_t>(obj)] = stamp;
        candidates.push_back(obj);
    }
}

// Counts the slots that could meet the object and whose squares overlap its square but are not
// listed.
void checkCandidates(int obj, int after, int last, const std::vector<int>& candidates) {
    const ContactBox box = contactBox(obj);
    for (int other = std::max(after + 1, 1); other <= last; ++other) {
        if (other == obj || !meetsObjects(other) || !boxesOverlap(box, contactBox(other))) continue;
        if (!std::binary_search(candidates.begin(), candidates.end(), other)) ++contactGridMisses;
    }
}

}  // namespace

ContactBox contactBox(int obj) {
    const auto half = static_cast<float>(objBoxHalf[obj]);
    return {toInt(xobj[obj] - half), toInt(yobj[obj] - half), objBoxSize[obj]};
}

void openContactGrid() {
    closeContactGrid();
    gridOpen = true;
    const int count = lastObjectSlot();
    for (int obj = 1; obj <= count; ++obj)
        file(obj);
}

// Only what the frame filed is emptied, so a frame with few objects pays for few.
void closeContactGrid() {
    for (int obj = 1; obj <= highestFiling; ++obj)
        filings[static_cast<std::size_t>(obj)] = Filing{};
    for (const std::size_t at : bucketsInUse)
        buckets[at].clear();
    bucketsInUse.clear();
    highestFiling = 0;
    loose.clear();
    updatesUnderWay = 0;
    spawnedInUpdates.clear();
    gridOpen = false;
}

bool contactGridOpen() {
    return gridOpen;
}

void startObjectMoving(int obj) {
    if (!gridOpen || !isObject(obj)) return;
    filingOf(obj).moving += 1;
    updatesUnderWay += 1;
    makeLoose(obj);
}

// Once no update is under way the spawners are done placing what they spawned, which is filed
// then: an object spawned in a slot the loop has passed would otherwise stay a candidate for
// every object to the end of the frame, and a frame that spawns in proportion to its objects
// would meet every spawned object with every object.
void stopObjectMoving(int obj) {
    if (!gridOpen || !isObject(obj)) return;
    Filing& filing = filingOf(obj);
    if (filing.moving > 0) filing.moving -= 1;
    file(obj);
    if (updatesUnderWay > 0) updatesUnderWay -= 1;
    if (updatesUnderWay > 0) return;
    for (const int spawned : spawnedInUpdates) {
        filingOf(spawned).spawned = false;
        file(spawned);
    }
    spawnedInUpdates.clear();
}

void noteObjectSpawned(int obj) {
    if (!gridOpen || !isObject(obj)) return;
    Filing& filing = filingOf(obj);
    if (!filing.spawned && updatesUnderWay > 0) spawnedInUpdates.push_back(obj);
    filing.spawned = true;
    makeLoose(obj);
}

void refileObject(int obj) {
    if (gridOpen && isObject(obj)) file(obj);
}

bool gridListsCandidates(int obj) {
    CellRange cells;
    return gridOpen && isObject(obj) && cellsOf(contactBox(obj), cells);
}

void listContactCandidates(int obj, int after, int last, std::vector<int>& candidates) {
    candidates.clear();
    stamp += 1;
    if (stamp == 0) {
        listedStamp.fill(0);
        stamp = 1;
    }
    CellRange cells;
    cellsOf(contactBox(obj), cells);
    forEachBucket(cells, [&](std::size_t at) {
        for (const Entry& entry : buckets[at]) {
            if (standing(entry)) list(entry.obj, after, last, candidates);
        }
    });
    for (const int other : loose)
        list(other, after, last, candidates);
    std::sort(candidates.begin(), candidates.end());
    if (contactGridChecked) checkCandidates(obj, after, last, candidates);
}
