#pragma once
// The editor tools' tables: the image picker, the list chooser and the summaries, and the bar of
// recently chosen objects.
#include <list>
#include <string>

#include "frontend/editor_widgets.h"

// The list chooser: items numbered from 0, and the summaries of object types 1 to 300.
inline constexpr int kListBoxItems = 300;
inline constexpr int kListBoxTypes = 300;
inline constexpr int kListBoxRowHeight = 18;  // a text row
inline constexpr int kListBoxPlayWidth = 25;  // the sound list's play button
inline constexpr int kMaxRecentBoxes = 10;

inline int listBoxKind = 0;
inline int listBoxLast = 0;         // the last item
inline int listBoxColumnWidth = 0;  // widest item (text or thumbnail) plus 4
inline int listBoxRowHeight = kListBoxRowHeight;
inline int listBoxLessOne = 0;     // 1: the chooser gives the item less one
inline int listBoxObjectMode = 0;  // 1: the object types, drawn as thumbnails
inline int listBoxScroll = 0;      // horizontal scroll of the cells, by the wheel
inline int listBoxDone = 0;
inline int listBoxPicked = 0;
inline std::string listBoxTooltip;
inline GInput listBoxSearch;  // the search box of the sound and object lists

inline int listBoxItemX[kListBoxItems + 1] = {};
inline int listBoxItemY[kListBoxItems + 1] = {};
inline std::string listBoxItemText[kListBoxItems + 1] = {};
inline int listBoxItemValue[kListBoxItems + 1] = {};  // what picking the item gives
inline int listBoxSearchHit[kListBoxItems + 1] = {};  // 1: the item matches the search text
inline int listBoxSound[kListBoxItems + 1] = {};      // preview of a sound item, on first use

// By object type, from objects/obj<n>.dat.sat.
inline int listBoxThumb[kListBoxTypes + 1] = {};
inline int listBoxDir[kListBoxTypes + 1] = {};
inline int listBoxSet[kListBoxTypes + 1] = {};
inline int listBoxFrame[kListBoxTypes + 1] = {};
inline int listBoxNumberC[kListBoxTypes + 1] = {};  // 1 or more shows type S as a badge
inline int listBoxNumberS[kListBoxTypes + 1] = {};
inline std::string listBoxDescription[kListBoxTypes + 1] = {};
inline int listBoxTypeAmount = 0;  // the highest object type with a summary
inline int listBoxTypesRead = 0;   // 1 once the summaries were read in this run
inline int editorCommonRead = 0;   // 1 once editorCommon.dat was read in this run

// Animation summaries gfx/<folder>/a<column>.sad, by [folder 0 to 100, column 0 to 25]; column
// 0 repeats column 1.
inline constexpr int kAnimHeaderFolders = 100;
inline constexpr int kAnimHeaderColumns = 25;
inline int animHeaderThumb[kAnimHeaderFolders + 1][kAnimHeaderColumns + 1] = {};
inline std::string animHeaderName[kAnimHeaderFolders + 1][kAnimHeaderColumns + 1];
inline int animHeaderMiss[kAnimHeaderFolders + 1][kAnimHeaderColumns + 1] = {};

// The image picker: sets 1 to 20 of 150 images each, of one image folder at a time.
inline constexpr int kPickerSets = 20;
inline constexpr int kPickerImages = 150;
inline int pickerFolder = 1;
inline int pickerSet = 1;
inline int pickerLastSet = 0;  // 0 until the picker first runs
inline int pickerSetSize[kPickerSets + 1] = {};
inline int pickerImage[kPickerSets + 1][kPickerImages + 1] = {};
inline int pickerImageX[kPickerImages + 1] = {};  // the shown set's layout
inline int pickerImageY[kPickerImages + 1] = {};
inline int pickerDone = 0;
inline int pickedImageFolder = 0;  // the last choice: folder, set and image
inline int pickedImageSet = 0;
inline int pickedImageIndex = 0;

inline std::list<RecentBox> recentBoxes;  // newest first
