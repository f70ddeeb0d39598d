#pragma once
// Overlap and distance tests of rectangles, circles and segments. Results are 1 (true) or 0.

// Results of the segment test.
inline float isectX = 0.0f;  // closest segment point of the last segmentCircleOverlap
inline float isectY = 0.0f;  // its y

// Edges that touch count as overlapping.
int rectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
// Circles that only touch do not overlap.
int circlesOverlap(int x1, int y1, int r1, int x2, int y2, int r2);
int rectCircleOverlap(int x, int y, int w, int h, int cx, int cy, int r);
// Also leaves the point of the segment closest to the centre in isectX, isectY.
int segmentCircleOverlap(float x1, float y1, float x2, float y2, float cx, float cy, float r);
float calcDistance(float x1, float y1, float x2, float y2);
float getDistance(float x1, float y1, float x2, float y2);
// 1 when an opaque pixel of the image drawn at (x, y) lies inside the rectangle.
int imageRectsCollide(int image, float x, float y, int frame, float rx, float ry, float rw,
                      float rh);
