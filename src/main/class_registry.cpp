/*
 * Assigns the whole list of class names at once, so a repeated call leaves the same entries
 * instead of doubling them.
 */
#include "main/class_registry.h"

void registerGameClasses() {
    registeredClasses = {"TPlat",     "SpecialEvent", "FontImage", "GInput", "RecentBox",
                         "Shape",     "TColorPicker", "TZone",     "Dialog", "PathTarget",
                         "AgentInfo", "Question",     "Helper"};
}
