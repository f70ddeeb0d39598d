/*
 * The culling test against the view rectangle held in shared globals, and the reset of those
 * globals.
 */
#include "shared/camera_state.h"

int onScreen(int x, int y, int margin) {
    const auto m = static_cast<float>(margin);
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    // With viewLeft 0 and margin 10, x = -9 passes and x = -10 does not.
    const bool inX = viewLeft - m < fx && fx < viewRight + m;
    const bool inY = viewTop - m < fy && fy < viewBottom + m;
    return inX && inY ? 1 : 0;
}

void resetCameraState() {
    camZoom = kStartZoom;
    camMaxZoom = kStartZoom;
    xScr = 0.0f;
    yScr = 0.0f;
    // Leaves an empty rectangle: with margin 0, onScreen then answers 0 for every point.
    viewLeft = 0.0f;
    viewRight = 0.0f;
    viewTop = 0.0f;
    viewBottom = 0.0f;
    scriptCamState = kScriptCamOff;
    scriptCamSeq = 0;
    scriptCamX = 0;
    scriptCamY = 0;
    camCentreSlot = kCamCentreSlot;
    camBoxLeft = camBoxRight = camBoxTop = camBoxBottom = 0.0f;
    camExtraH = 0.0f;
    camX = camY = camOldX = camOldY = 0.0f;
    camDX = camDY = 0.0f;
}
