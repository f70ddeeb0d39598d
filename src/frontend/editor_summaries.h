#pragma once
// The summaries the external editor writes beside object types and animation files, with their
// thumbnails, and editorCommon.dat, the object chooser's bar of recently chosen objects.
#include <string>

// The thumbnail of an image folder id, set and frame: "gfx/<folder name>/<set>_<frame>.png", or
// the placeholder when that image is missing or the folder id names no folder.
int loadSummaryThumb(int folder, int set, int frame, const std::string& file);

// Reads objects/obj<type>.dat.sat into the list chooser's tables by type; 1 when the file exists.
int loadObjectSummary(int type);
// Reads the summaries of types 1, 2, 3 ... up to the first missing one, once per run.
void loadObjectSummaries();
// Reads gfx/<folder>/a<column>.sad (column 0 read as 1) into the animation thumbnails; a missing
// file counts a miss of that [folder, column].
void loadAnimHeader(int folder, int column);
// Puts the object type first in the recent bar (at most 10 kept) and moves every box down a row.
void addRecentObject(int type);
// Puts the object types of editorCommon.dat in the recent bar; a file that cannot be opened is
// skipped without a message.
void loadEditorCommon();
// Writes the recent bar to editorCommon.dat, the oldest object first.
void saveEditorCommon();
