#pragma once
// Objects against each other: solids carry or push aside what touches them, other objects push
// each other apart, and objects of different owners may wear each other down.

// The object against every other live object that collides with objects, in slot order.
void touchObjects(int obj);
