#pragma once
// The game being played: its mode and difficulty, the map, the state of the level loop and the
// rules of the match.

// Values of gameMode.
inline constexpr int kArcadeMode = 1;
inline constexpr int kCaptureTheFlagMode = 2;
inline constexpr int kVersusBattleMode = 3;
inline constexpr int kDeathMatchMode = 5;
inline constexpr int kSingleFlagMode = 999;

// Values of DIFFICULTY.
inline constexpr int kEasy = 1;
inline constexpr int kNormal = 2;
inline constexpr int kHard = 3;
inline constexpr int kExtreme = 4;

// roundWinner of a versus round that ended in a draw.
inline constexpr int kDrawWinner = 1000;

// The hub map, whose exits are stage doors.
inline constexpr int kHubMap = 800;

// Game and level state.
inline int curMap = 0;
inline int gameMode = 0;    // one of the values above
inline int DIFFICULTY = 0;  // kEasy to kExtreme
inline int menuOption = 0;  // current menu screen; 0 while playing
inline int leaveLevel = 0;  // the frame loop ends
inline int restartLevel = 0;
inline int stageCleared = 0;  // 1 = the level was left through its exit
inline int prevMap = 0;       // the map left through the exit
inline int roundOver = 0;
inline int gamePaused = 0;     // pause menu open
inline int inputLocked = 0;    // player input ignored
inline int knockRule = 0;      // knock-back style
inline int loadedMap = 0;      // map id of used-up dialogue triggers; nothing sets it
inline int curStageMusic = 0;  // music slot playing
inline constexpr int kFinalStage = 50;
inline int lastStage = kFinalStage;  // the map whose exit ends an arcade run
inline int quizMode = 0;             // nothing sets it
inline int skipShown = 0;            // "SKIP >>" shown

// The colour the render pass clears with; level setup sets it.
inline int bgColorR = 0;
inline int bgColorG = 0;
inline int bgColorB = 0;

// Match rules.
inline int teamAttack = 0;
inline int endlessLives = 0;
inline int vsTeamBattle = 0;
inline int roundWinner = 0;
