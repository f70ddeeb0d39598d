#pragma once
// Animation files gfx/<type>\a<n>.dat: the groups of one animation of a character type, and
// perhaps the type's attribute block.

inline constexpr int kAnimationFilesPerType = 25;

// Reads animation file n of the type into animation set `set`, loading at once the sounds,
// object types, character types and frame images it names. Without the file the animation is
// left with no groups. A file that ends early or names a value its table cannot hold is the
// runtime error.
void loadCharAnim(int type, int set, int n);

// Leaves animation n of animation set `set` with no groups, as loading it from a missing file
// does.
void clearCharAnim(int set, int n);
