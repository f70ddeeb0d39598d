#pragma once
// The broad phase of the object contacts: while the object loop of a frame runs, the contact
// square of every object that others can meet sits in the cells of a coarse grid, so an object
// meets only the objects whose square can reach its own instead of every slot. An object whose
// square may have moved since it was filed (one being updated, one just spawned, one reaching over
// many cells) is a candidate for every object, so the contacts are exactly those of the loop over
// every slot.
#include <cstdint>
#include <vector>

// The quick square of the object contacts: the side is objBoxSize, and edges that touch count.
struct ContactBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t size = 0;
};

ContactBox contactBox(int obj);

inline bool boxesOverlap(const ContactBox& a, const ContactBox& b) {
    return a.left <= b.left + b.size && b.left <= a.left + a.size && a.top <= b.top + b.size &&
           b.top <= a.top + a.size;
}

// Files every object slot up to objAmount; the object loop of a frame runs between the two.
void openContactGrid();
void closeContactGrid();
bool contactGridOpen();

// An object being updated may move at any time, so it stays a candidate for every object until
// its update is done; then it is filed where it stands.
void startObjectMoving(int obj);
void stopObjectMoving(int obj);
// A new object is a candidate for every object until the updates under way are done (its
// spawner may still place it), or, spawned while none is, until its own update files it.
void noteObjectSpawned(int obj);
// Files the object where it stands now (after a contact moved it).
void refileObject(int obj);

// Whether the grid can list the candidates of the object (open, and the object's own square
// covers few cells); otherwise the object meets every slot.
bool gridListsCandidates(int obj);
// Fills `candidates` with the slots above `after` and up to `last` whose squares may overlap the
// object's square, in slot order. The object itself may be among them.
void listContactCandidates(int obj, int after, int last, std::vector<int>& candidates);

// A check for tests: while on, every candidate list is compared with the slots in play and not
// ghosts to objects whose squares overlap at that moment, and each slot the grid would have
// missed is counted.
inline bool contactGridChecked = false;
inline long contactGridMisses = 0;
