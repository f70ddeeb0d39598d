/*
 * Formats the state of a character that cannot be drawn as it stands into debug-log lines,
 * changing none of it.
 */
#include "characters/character_draw_reports.h"

#include "characters/character_slots.h"
#include "characters/frame_image_files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"

namespace {

std::string n(int value) {
    return intText(value);
}

// No blow counter is kept any more; the line keeps its place for it, always 0.
constexpr int kCurBlow = 0;

// Starts with a comma, so it has to follow another field on the line.
std::string groupState(int guy) {
    return ", zaniType=" + n(zAniType[guy]) + ", zCurGroup=" + n(zCurGroup[guy]) +
           ", zgroupseq=" + n(zGroupSeq[guy]);
}

std::string bodyFrame(int guy) {
    return "imgDir=" + n(imgDir[guy]) + ", ani=" + n(zImgAni[guy]) + ", fr=" + n(zImgFrame[guy]) +
           ", zhit=" + n(zHit[guy]) + " zface=" + n(zface[guy]);
}

}  // namespace

// Call it before the first frame is put in, or the log shows img=1 instead of 0.
void reportMissingBodyFolder(int guy) {
    Print("ERRO NO IMG#" + n(guy) + " Guy=" + n(curGuy[guy]) + ", img=" + n(imgDir[guy]) +
          " ani=" + n(zImgAni[guy]) + ", fr=" + n(zImgFrame[guy]) +
          ", zDrawAni=" + n(zDrawAni[guy]) + ", zhit=" + n(zHit[guy]));
    Print("ERRO NO IMG#" + n(guy) + " zBlow=" + n(zBlow[guy]) + ", curBlow=" + n(kCurBlow) +
          groupState(guy));
}

// The facing that matched neither side is the zface value ending the second line.
void reportNoDirection(int guy) {
    Print("NO DIRECTION ERROR !=!!! ");
    Print("ERRO-#" + n(guy) + " " + bodyFrame(guy));
    Print("ERRO-#" + n(guy) + " curGuy= " + n(curGuy[guy]) + groupState(guy));
}
