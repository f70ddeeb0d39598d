#pragma once
// The scenery's own motion in a frame of play: parallax with the camera, pieces put back when
// they reach their wrap zone, and pieces moving by their speed.

// Moves the pieces of every layer whose layerOn is 1.
void moveScenery();
