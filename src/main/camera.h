#pragma once
// The camera: the targets' camera points, the box they span, the zoom it gives, the scroll and
// the visible world rectangle, the scripted camera, the camera-direction step of a character and
// the parallax kick at level start. Its state is in shared/camera_state.h.
#include "shared/camera_state.h"

// One camera update: the targets of camTargets, the box, the centre, the zoom and the scroll.
void updateCamera();
// Eases the slot's camera point toward (x, y): a tenth of the gap in x, a twelfth in y, and not
// at all within 10 px.
void smoothCamPoint(int slot, int x, int y);
// One camera-direction step of the character, when its zCamMoveSeq is 1: its camera offsets ease
// toward their targets and camMaxZoom toward its zCamZoom.
void stepCamDirection(int guy);
// The parallax of one scenery piece for the camera movement of the last update; a character
// bound to the piece moves along.
void moveTileWithCamera(int layer, int piece);
// The parallax kick of level start: the pieces of layers 0 and 4 follow the first update.
void updateParallax();
int camBoxCentreX();
int camBoxCentreY();
