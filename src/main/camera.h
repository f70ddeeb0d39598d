#pragma once
// The camera: the targets' camera points, the box they span, the zoom it gives, the scroll and
// the visible world rectangle, the scripted camera, the camera-direction step of a character and
// the parallax kick at level start. World point (x, y) is drawn at
// (x * camZoom - xScr, y * camZoom - yScr); camZoom, xScr, yScr and the view rectangle are shared
// scalars.

inline constexpr int kCamCentreSlot = 49;  // the slot whose camera point is the camera centre

inline int camCentreSlot = kCamCentreSlot;
// Box spanned by the targets' camera points, with its margins.
inline float camBoxLeft = 0.0f;
inline float camBoxRight = 0.0f;
inline float camBoxTop = 0.0f;
inline float camBoxBottom = 0.0f;
inline float camExtraH = 0.0f;  // box height while the centre is worked out, 0 otherwise
// Unzoomed camera position (centre minus 512, 384) of this and the previous update.
inline float camX = 0.0f;
inline float camY = 0.0f;
inline float camOldX = 0.0f;
inline float camOldY = 0.0f;
inline float camDX = 0.0f;  // camera movement of the last update in world pixels
inline float camDY = 0.0f;

// Screen shake: running, frames done, length.
inline int shakeOn = 0;
inline int shakeSeq = 0;
inline int shakeTime = 0;

// Slow motion: frames done, length, and slowMotionOn kept aside during a super-move cut-in.
inline int slowMotionSeq = 0;
inline int slowMotionTime = 0;
inline int slowMotionSaved = 0;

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
// 1 when (x, y) lies strictly inside the view rectangle grown by margin on every side.
int onScreen(int x, int y, int margin);
int camBoxCentreX();
int camBoxCentreY();

// Puts the camera's own state back to its start values.
void resetCameraState();
