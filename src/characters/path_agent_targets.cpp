// The agent's bookkeeping: its targets and sub-targets, the spots it passed, the keys it presses
// and the statistics of its planning time.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "characters/path_agent_steps.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shared/overlap_tests.h"
#include "shared/overlay_shapes.h"
#include "world/platforms.h"

namespace {

constexpr int kInfoAgeMax = 400;
constexpr int kInfoBoxSize = 40;
constexpr int kInfoDrawDrop = 10;

constexpr int kNearBox = 10;  // the box round a sub-target's point

constexpr int kFrame = 1;  // overlay shapes that live for the frame they are added in
constexpr int kScreen = 1;
constexpr int kKeyPadX = 400;
constexpr int kKeyPadY = 10;
constexpr int kKeySize = 18;
constexpr int kLabelX = 700;
constexpr int kLabelY = 60;
constexpr int kLabelFrames = 60;

constexpr int kStatsX = 50;
constexpr int kStatsY = 250;
constexpr int kStatsStep = 20;
constexpr int kStatsFrames = 300;

constexpr int kStuckNear = 50;
constexpr int kRevisitGap = 30;
constexpr int kStuckVisits = 3;
constexpr int kStuckWindowW = 600;
constexpr int kStuckWindowH = 600;
constexpr int kStuckEscape = 100;
constexpr int kEscapePicks = 4;
constexpr int kSubTargetSize = 100;
constexpr int kSubTargetWait = 30;

template <typename T>
void keepAtMost(std::list<T>& list, int most) {
    // Entries are added at the back, so the oldest go first. `most` must not be negative, or the
    // loop would go on popping an empty list.
    while (static_cast<int>(list.size()) > most)
        list.pop_front();
}

// `flag` is the start of an array indexed by character, so one table entry serves whichever
// character presses the key. The offsets are from the corner of the key display.
struct KeyPad {
    const char* key;
    int* flag;
    int dx;
    int dy;
    const char* color;
};

void drawKey(const KeyPad& pad, const std::string& label) {
    const float x = static_cast<float>(kKeyPadX + pad.dx);
    const float y = static_cast<float>(kKeyPadY + pad.dy);
    addShapeRect(x, y, kKeySize, kKeySize, kFrame, pad.color, kScreen);
    addShapeText(label, x, y, kFrame, pad.color, kScreen);
}

}  // namespace

// Ages the spot by one and answers 1 through its 400th update, then 0, so the caller can tell when
// it has expired.
int AgentInfo::update() {
    timeSeq += 1;
    return timeSeq <= kInfoAgeMax ? 1 : 0;
}

void AgentInfo::draw() const {
    static const char* const colors[] = {"pink", "yellow", "red"};
    // Guards the colour table, which has entries for states 1 to 3 only. Those states draw boxes
    // of 40, 42 and 44 px, so overlapping marks stay distinguishable.
    if (state < 1 || state > 3) return;
    const int size = kInfoBoxSize + 2 * (state - 1);
    addShapeRect(static_cast<float>(x - size / 2), static_cast<float>(y - size / 2 + kInfoDrawDrop),
                 size, size, kFrame, colors[state - 1], 0);
}

void agentPressKey(int guy, const std::string& key, const std::string& label) {
    if (!isCharacter(guy)) return;
    const KeyPad pads[] = {{"left", zLeftHold, 0, 22, "white"},
                           {"right", zRightHold, 42, 22, "white"},
                           {"jump", zJumpHit, 70, 22, "orange"},
                           {"down", zDownHold, 20, 45, "white"}};
    for (const KeyPad& pad : pads) {
        // A name that matches no entry does nothing. A match only sets the flag; releasing the key
        // is not done here.
        if (key != pad.key) continue;
        pad.flag[guy] = 1;
        drawKey(pad, label);
    }
}

void pushSubTarget(int x, int y, int w, int h, int mainOne) {
    const PathTarget target = PathTarget::CreateTarget(x, y, w, h, mainOne);
    // The history keeps the point after the sub-target itself is dropped, which is what lets
    // isNearOldSubTarget recognise places already tried. The newest target goes to the front of
    // agentTargets.
    agentHistory.push_back(target);
    keepAtMost(agentHistory, kAgentHistoryMax);
    agentTargets.push_front(target);
    agentSubTargetCount += 1;
}

void dropSubTargets(const std::string& label) {
    // The last entry survives, so the target at the back stays when the sub-targets in front of it
    // go. An empty list is left alone.
    while (agentTargets.size() > 1)
        agentTargets.pop_front();
    if (!label.empty()) addShapeText(label, kLabelX, kLabelY, kLabelFrames, "red", kScreen);
}

int isNearOldSubTarget(int x, int y) {
    constexpr int half = kNearBox / 2;
    for (const PathTarget& old : agentHistory) {
        // Both points get a 10 px box, so points 4 px apart across and 6 px apart in height count
        // as the same place.
        if (rectsOverlap(x - half, y - half, kNearBox, kNearBox, old.x - half, old.y - half,
                         kNearBox, kNearBox) == 1)
            return 1;
    }
    return 0;
}

void agentMarkSpot(int guy, int state) {
    if (!isCharacter(guy)) return;
    agentInfos.push_back(AgentInfo::CreateInfo(toInt(zx[guy]), toInt(zy[guy]), state));
    keepAtMost(agentInfos, kAgentInfosMax);
}

int pushEscapeSubTarget(int guy, const std::string& label) {
    int chosen = 0;
    if (!isCharacter(guy) || agentCandidates.empty()) return chosen;
    for (int pick = 0; pick < kEscapePicks; ++pick) {
        auto it = agentCandidates.begin();
        std::advance(it, Rand(0, static_cast<int>(agentCandidates.size()) - 1));
        const int plat = intFromText(*it);
        // The candidates are kept as text, and one that names no platform uses up a pick. Zero can
        // therefore come back even from a list that is not empty.
        if (!isPlatform(plat)) continue;
        const int x = toInt(platX[plat]) + platW[plat] / 2;
        const int y = toInt(platY[plat]) - 1;
        // Must be asked before the push, which enters this very point in the history and would
        // make the answer yes every time.
        const bool near = isNearOldSubTarget(x, y) == 1;
        dropSubTargets(label);
        pushSubTarget(x, y, kSubTargetSize, kSubTargetSize, 0);
        agentWaitSeq[guy] = kSubTargetWait;
        chosen = plat;
        // A place tried before is replaced by another pick, up to four in all. If every pick is
        // near an old one, the last stays as the sub-target.
        if (!near) break;
    }
    return chosen;
}

// Spots are never aged (nothing calls AgentInfo::update), so a revisit is never told from the
// visit itself and this test stays quiet unless something ages them.
void agentCheckStuck(int guy) {
    if (!isCharacter(guy)) return;
    for (auto spot = agentInfos.begin(); spot != agentInfos.end(); ++spot) {
        const float dx = static_cast<float>(spot->x) - zx[guy];
        const float dy = static_cast<float>(spot->y) - zy[guy];
        if (std::hypot(dx, dy) >= static_cast<float>(kStuckNear)) continue;
        // A stay counts as a new visit only when the spot has aged more than 30 since the last
        // one: with lastVisitSeq 0, timeSeq 30 is skipped and 31 counts.
        if (spot->lastVisitSeq + kRevisitGap >= spot->timeSeq) continue;
        spot->visitedQuantiity += 1;
        spot->lastVisitSeq = spot->timeSeq;
        if (spot->visitedQuantiity < kStuckVisits) continue;
        const int x = toInt(zx[guy]);
        const int y = toInt(zy[guy]);
        // The search window lies on the target's side of the character, so the escape does not
        // lead away from it.
        const int left = agentTargetX[guy] >= x ? x : x - kStuckWindowW;
        collectCandidatePlatforms(0, guy, left, y - kStuckWindowH / 2, kStuckWindowW,
                                  kStuckWindowH);
        const int plat = pushEscapeSubTarget(guy, "STUCK?????");
        agentEscapeSeq[guy] = kStuckEscape;
        // When the way out is lower than the feet, a jump already requested would work against it.
        // The check for 0 comes first because 0 means no platform was chosen.
        if (plat > 0 && platY[plat] > zy[guy]) zJumpHit[guy] = 0;
        addShapeText("STUCK?????", kLabelX, kLabelY + kStatsStep, kLabelFrames, "red", kScreen);
        // Erasing invalidates the loop's iterator, so the function has to return straight after
        // it.
        agentInfos.erase(spot);
        return;
    }
}

void recordPlanningTime(int milliseconds) {
    agentFrameTimes.push_back(intText(milliseconds));
    keepAtMost(agentFrameTimes, kAgentFrameTimesMax);
    agentTimeSum += milliseconds;
    agentPlanCalls += 1;
    agentTimeMax = std::max(agentTimeMax, milliseconds);
    // For the first call to set the minimum, agentTimeMin has to start higher than a real time.
    // agentShowStats puts it back to kAgentNoTime for that.
    agentTimeMin = std::min(agentTimeMin, milliseconds);
}

void agentShowStats() {
    // Without planning calls the average is given as zero instead of dividing by zero.
    agentTimeAvg = agentPlanCalls > 0 ? agentTimeSum / agentPlanCalls : 0.0;
    const std::string lines[] = {
        "Average: " + floatText(agentTimeAvg), "Highest: " + intText(agentTimeMax),
        "Lowest: " + intText(agentTimeMin), "frames: " + intText(agentPlanCalls),
        "sub targets: " + intText(agentSubTargetCount)};
    int y = kStatsY;
    for (const std::string& line : lines) {
        addShapeText(line, kStatsX, static_cast<float>(y), kStatsFrames, "white", kScreen);
        y += kStatsStep;
    }
    // A file that cannot be opened costs only the log: the lines are already on screen, and the
    // counters are still reset.
    if (const int out = WriteFile("agentLog.txt"); out != 0) {
        for (const std::string& line : lines)
            WriteLine(out, line);
        CloseFile(out);
    }
    // Everything restarts here, so each report covers the planning calls since the one before. The
    // lines were built earlier and keep the old figures.
    agentFrameTimes.clear();
    agentTimeSum = 0.0;
    agentPlanCalls = 0;
    agentTimeAvg = 0.0;
    agentTimeMax = 0;
    agentTimeMin = kAgentNoTime;
    agentSubTargetCount = 0;
}
