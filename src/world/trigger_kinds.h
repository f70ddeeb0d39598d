#pragma once
// What the trigger kinds keep beyond the trigger record: the check point, the scripted camera's
// trigger and the call to finish every enemy.

// The check point reached: where the players restart, and the trigger that set it (0 = none).
inline int checkPointX = 0;
inline int checkPointY = 0;
inline int lastCheckPointTriggerId = 0;
inline int scriptCamTrigger = 0;  // trigger running the scripted camera, 0 = none
inline int killAllEnemies = 0;    // 1 once a "Kill all enemies" trigger fired
