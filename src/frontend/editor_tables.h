#pragma once
// The editor tools' tables: the image picker, the list chooser and the summaries, and the bar of
// recently chosen objects.
#include <list>

#include "frontend/editor_widgets.h"

inline constexpr int kEditorPickerSlots = 1551;
inline constexpr int kEditorListColumns = 50;
inline constexpr int kEditorListRows = 500;
inline constexpr int kEditorSummarySlots = 301;
inline constexpr int kEditorSummaryRows = 101;
inline constexpr int kEditorSummaryColumns = 26;

inline std::list<RecentBox> recentBoxes;  // newest first
