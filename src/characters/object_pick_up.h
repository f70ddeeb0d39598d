#pragma once
// Picking up an item lying close to a character's feet.

// When attack was pressed with neither up nor down held, the character takes the first free,
// harmless pick-up item within 80 px of it in x and just about its feet in y. True when it
// took one; nothing else happens for the character in that frame.
bool pickUpObject(int guy);
