#pragma once
// What the camera leaves for everyone who draws or culls: the zoom and scroll that map the world
// onto the screen, the visible world rectangle of the last camera update, the scripted camera,
// and the camera's own working state. World point (x, y) is drawn at
// (x * camZoom - xScr, y * camZoom - yScr).

inline constexpr int kCamCentreSlot = 49;  // the slot whose camera point is the camera centre

inline constexpr float kStartZoom = 1.0f;

inline float camZoom = kStartZoom;     // world-to-screen scale of the camera
inline float camMaxZoom = kStartZoom;  // largest zoom the camera may reach
inline float xScr = 0.0f;              // world x of the screen's left edge
inline float yScr = 0.0f;              // world y of the screen's top edge
inline float viewLeft = 0.0f;          // visible world rectangle of the last camera update
inline float viewRight = 0.0f;
inline float viewTop = 0.0f;
inline float viewBottom = 0.0f;
// Values of scriptCamState: the scripted camera is off, runs, or returns to the players.
inline constexpr int kScriptCamOff = 0;
inline constexpr int kScriptCamRunning = 1;
inline constexpr int kScriptCamReturning = 2;
inline int scriptCamState = kScriptCamOff;  // scripted camera
inline int scriptCamSeq = 0;
inline int scriptCamX = 0;
inline int scriptCamY = 0;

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

// 1 when (x, y) lies strictly inside the view rectangle grown by margin on every side.
int onScreen(int x, int y, int margin);

// Puts the camera state back to its start values.
void resetCameraState();
