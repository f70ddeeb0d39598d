#pragma once
// The hit-box overlay's drawing of collision shapes, in the current colour. The shapes the
// overlay shows go through the camera's zoom and scroll; the others subtract the scroll alone.

// Body and attack circles of the guy as ellipse outlines.
void drawHurtCircles(int guy);
void drawAttackCircles(int guy);
void drawPolygonA(int plat);
void drawObjectPolygon(int obj);

// Without the zoom.
void drawPolygonB(int plat);
void drawPolygonC(int plat);
void drawBodyPolygon(int guy);
// A closed line through the body-circle centres from index 0 to the last.
void drawHurtOutline(int guy);
