#pragma once
// Beams: a ray from the object along its rotation that stops at the nearest platform or solid
// object and hurts every character of another team it crosses, every frame it crosses them.

// One frame of the object's beam: its end point, its impact burst and its hits on characters.
void updateBeam(int obj);
