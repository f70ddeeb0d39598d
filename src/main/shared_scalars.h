#pragma once
// Scalars that many parts of the game read and write, with their values before start-up.
#include <string>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"

// Slot counts: every loop over a slot family runs from 1 to its count.
inline int zzamount = 0;                  // highest character slot in use
inline int objAmount = 0;                 // highest object slot in use
inline int platAmount = 0;                // platforms of the map
inline int maxObjects = kMaxObjects;      // size of the object pool; never changed
inline int maxObjTypes = kMaxObjTypeIds;  // highest object type id
inline int playerAmount = 0;              // human players in play

// Game and level state.
inline int curMap = 0;
inline int gameMode = 0;    // 1 arcade, 2 capture the flag, 3 versus battle
inline int DIFFICULTY = 0;  // 1 easy, 2 normal, 3 hard, 4 extreme
inline int menuOption = 0;  // current menu screen; 0 while playing
inline int leaveLevel = 0;  // the frame loop ends
inline int restartLevel = 0;
inline int roundOver = 0;
inline int gamePaused = 0;     // pause menu open
inline int inputLocked = 0;    // player input ignored
inline int knockRule = 0;      // knock-back style
inline int loadedMap = 0;      // map id of used-up dialogue triggers; nothing sets it
inline int curStageMusic = 0;  // music slot playing
inline int lastStage = 50;     // the map whose exit ends an arcade run
inline int quizMode = 0;       // nothing sets it

// Match rules.
inline int teamAttack = 0;
inline int endlessLives = 0;
inline int vsTeamBattle = 0;
inline int roundWinner = 0;

// The level box and its grid.
inline int levelLeft = -760;
inline int levelRight = 1400;
inline int levelTop = -500000;
inline int levelBottom = 640;
inline int gridCellWidth = 0;
inline int gridCellHeight = 0;
inline int moveScreen = 0;  // moving screen state

// Camera.
inline float camZoom = 1.0f;     // world-to-screen scale of the camera
inline float camMaxZoom = 1.0f;  // largest zoom the camera may reach
inline float xScr = 0.0f;        // world x of the screen's left edge
inline float yScr = 0.0f;        // world y of the screen's top edge
inline float viewLeft = 0.0f;    // visible world rectangle of the last camera update
inline float viewRight = 0.0f;
inline float viewTop = 0.0f;
inline float viewBottom = 0.0f;
inline int scriptCamState = 0;  // scripted camera
inline int scriptCamSeq = 0;
inline int scriptCamX = 0;
inline int scriptCamY = 0;
inline int slowMotionOn = 0;  // 1 = the 20 Hz timer paces the loop
inline int skipShown = 0;     // "SKIP >>" shown

// Display and timing.
inline int screenWidth = 1024;  // never changed
inline int screenHeight = 768;
inline int fps = 60;  // frequency of the frame timer
inline int frameTimer = 0;
inline int slowMotionTimer = 0;
inline int curFrameTimer = 0;  // the timer every loop waits on
inline int renderFreq = 0;     // frames between renders

// Frame phases: each step adds 1 and wraps to 1 past its top; all start at 0.
inline int framePhase3 = 0;    // 1 to 3, frames of play
inline int framePhase9 = 0;    // 1 to 9, frames of play and of the menu
inline int framePhase239 = 0;  // 1 to 239, frames of play
inline int frameCounter = 0;   // frames of the current level

// Results of the segment test.
inline float isectX = 0.0f;  // closest segment point of the last segmentCircleOverlap
inline float isectY = 0.0f;  // its y

// Content folders.
inline std::string gfxDir = "gfx/";           // image folder
inline std::string soundsDir = "sounds/";     // sound effect and music folder
inline std::string objectsDir = "objects/";   // object-type files
inline std::string mapsDir = "maps/";         // map files
inline std::string stuffDir = "gfx/stuff/";   // menu, HUD and loading-screen images
inline std::string stuffDir2 = "gfx/stuff/";  // the same folder; start-up leaves this one as is

// Advances framePhase3, framePhase9 and framePhase239 by one step, at the end of a frame of play.
void advanceFramePhases();
// Advances framePhase9 alone, once per menu frame.
void advanceFramePhase9();
