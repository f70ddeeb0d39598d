#pragma once
// The list chooser's items by list kind, which of them show, and where their cells go.
#include <string>

// The list kinds of the chooser.
inline constexpr int kListSounds = 1;
inline constexpr int kListMaterials = 2;
inline constexpr int kListObjects = 3;
inline constexpr int kListSpawnPatterns = 4;
inline constexpr int kListTrailModes = 5;
inline constexpr int kListKeyConditions = 6;
inline constexpr int kListTriggerKinds = 7;
inline constexpr int kListMoves = 8;
inline constexpr int kListDifficulties = 9;
inline constexpr int kListCustomCodes = 10;
inline constexpr int kListObjectBehaviours = 11;
inline constexpr int kListCompareOps = 12;
inline constexpr int kListSpecialEvents = 13;
inline constexpr int kListActionKinds = 14;
inline constexpr int kListPickUpEffects = 15;
inline constexpr int kListKeyConditionsBare = 16;  // cells drawn without fill

// Fills the items of the kind with their texts and values and measures the cells; any other
// kind is the runtime error. The object types' summaries are read on the first call for them.
void fillListBoxItems(int kind);
// Marks the items whose name holds the search text, without regard to case: a sound's name
// without its last three characters, an object's description.
void markSearchHits(const std::string& search);
// Whether item i is laid out and can be picked: in the object chooser with a search text, only
// the items that match.
bool listBoxItemShown(int item, const std::string& search);
// Places the shown items in columns from (x, y) (the object chooser from its own corner), again
// from (100, 100) when the last column would pass the screen's right edge; item 0 goes a row above
// the first.
void layoutListBox(int x, int y, const std::string& search);
// The lower-cased text.
std::string lowerText(std::string text);
