#pragma once
// The names of the small numbers that map, object-type and animation files store, in code order,
// as the editor's list chooser shows them. The behaviour is keyed by the numbers; nothing reads
// these names at run time. Each list says which code its first entry stands for.
#include <string>
#include <vector>

// Tile and platform materials (platMaterial); codes from 0.
inline const std::vector<std::string> editorMaterials = {
    "none", "glass", "wood", "stone", "steel", "secret wall", "path rail"};

// Emission patterns (objBurstPattern); codes from 0.
inline const std::vector<std::string> editorSpawnPatterns = {
    "from/to angle, same rotation to all",
    "circle spread, same rotation to all",
    "from/to angle, object rotation at launched angle from center",
    "circle spread with random speed, same rotation to all",
    "from/to angle with random speed, object rotation at launched angle from center",
    "rectangle, same speed to all",
    "Specific x/y",
    "from/to angle with random speed/start. Rotation at launched angle from center"};

// Trail modes of child objects (objChildMode); codes from 1.
inline const std::vector<std::string> editorTrailModes = {
    "every 3 frames at center of parent object", "every frame at center of parent object",
    "every 3 frames with parent angle",          "shadow every 3 frames",
    "every 3 frames next to parent object",      "every 3 frames next to parent, with angle"};

// Input conditions of input gotos and triggers; codes from 1.
inline const std::vector<std::string> editorKeyConditions = {
    "any key",       "attack key",       "block key HOLD",   "down key HOLD",         "up key HOLD",
    "back key HOLD", "forward key HOLD", "jump key HOLD",    "attack or special key", "> right key",
    "< left key",    "jump key",         "NO jump key HOLD", "special key",           "NO KEY"};

// Trigger kinds (triggerKind); codes from 0.
inline const std::vector<std::string> editorTriggerKinds = {
    "N/A",
    "Once",
    "Toggle switch",
    "Press and hold up (Taction)",
    "Next Music",
    "Go to level",
    "Build worm",
    "Leap with angle and power",
    "Camera zoom",
    "Behavior",
    "Manipulate char/object",
    "Camera direction",
    "Quake",
    "Platform switch",
    "Secret area",
    "Force animation",
    "Toggle user input permission",
    "Kill all enemies",
    "If n events on, toggle event",
    "Move screen (B)ondaries",
    "Allow mid air special attacks",
    "Set check point",
    "Stick/Unstick to parent entity",
    "Dialog script",
    "Skip button",
    "key presses",
    "Events conditions",
    "Add/remove CAM ids",
    "Change team",
    "Char action point",
};

// Character moves, shown by the editor only; codes from 1.
inline const std::vector<std::string> editorSkills = {
    "Forward attack", "Up attack",       "Down attack", "Up AIR attack", "Down AIR attack",
    "Still special",  "Forward special", "Up special",  "Down special",  "Double jump",
    "Roll",           "Grab ledge"};

// Difficulty conditions of platforms, trigger areas and spawners; codes from 0.
inline const std::vector<std::string> editorDifficultyConds = {
    "any mode",       "easy only",      "normal and above", "normal and below",
    "hard and above", "hard and below", "extreme only"};

// Custom codes of animation groups (customCode); codes from 0.
inline const std::vector<std::string> editorObjectEvents = {
    "none",
    "process picked up item",
    "leap with angle and power",
    "set 'ghost to platform' attribute",
    "toggle z draw layer",
    "start quake",
    "stop player leap",
    "spawn character",
    "throw existing object",
    "change Y speed if <key> value",
    "Change char. type",
    "get pushed back if victim hit wall",
    "Add/subtract life",
    "Anti grab ledge",
    "hit wall/floor, add life",
    "Random ani. goto",
    "char toggle event",
    "Spawn trigger object",
};

// Object behaviours (objAiKind); codes from 0.
inline const std::vector<std::string> editorObjAiKinds = {
    "none",
    "Die if char. is hit",
    "homing",
    "sine wave",
    "pickup image",
    "orbit around parent",
    "boomerang",
    "obtain char. skill/power up",
    "accelerate object",
    "target player at fixed angle",
    "intangible for n frames",
    "follow platform path",
    "butterfly movement",
    "directional random movement",
    "char spawn",
    "other objects to spawn",
    "random itens on explosion",
    "fix x/y absolute position",
    "start quake",
    "force color",
};

// Pick-up effects (objItem); codes from 0.
inline const std::vector<std::string> editorItemEffects = {
    "none",
    "release random helper",
    "recover health",
    "becames invincible",
    "fill super bar",
    "get skill (use obj A.I.)",
    "get power up (use obj A.I.)",
    "Release char. (use obj A.I.)",
};

// Versus sides, shown by the editor only; codes from 1.
inline const std::vector<std::string> editorVsSides = {"1 player at LEFT", "2 player at RIGHT"};

// Comparison operators of platform conditions (platActOp); codes from 1.
inline const std::vector<std::string> editorCompareOps = {"=", ">=", ">", "<=", "<"};

// Condition tables of platform actions (platActTable); codes from 1. Every value other than 1
// reads openMap.
inline const std::vector<std::string> editorCondTables = {"Special event", "open map"};

// Action kinds of platforms (platActKind); codes from 1.
inline const std::vector<std::string> editorActionKinds = {
    "spawn object", "toggle event", "change event", "change special event", "spawn char."};
