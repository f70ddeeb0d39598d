/*
 * Bounds-checked access to the progress tables, so that map and secret numbers from content cannot
 * index outside them.
 */
#include "shared/progress_tables.h"

#include <algorithm>

namespace {

bool isProgressMap(int map) {
    return map >= 0 && map <= kMaxProgressMap;
}

bool isSecret(int map, int secret) {
    return isProgressMap(map) && secret >= 0 && secret <= kMaxSecrets;
}

}  // namespace

int openMapOf(int map) {
    return isProgressMap(map) ? openMap[map] : 0;
}

void setOpenMap(int map, int value) {
    if (isProgressMap(map)) openMap[map] = value;
}

int secretFoundOf(int map, int secret) {
    return isSecret(map, secret) ? secretFound[map][secret] : 0;
}

void setSecretFound(int map, int secret, int value) {
    if (isSecret(map, secret)) secretFound[map][secret] = value;
}

int secretTotalOf(int map) {
    return isProgressMap(map) ? secretTotal[map] : 0;
}

// Entry 0 passes isSecret but is not counted here, and only the value 1 counts as found. With four
// found and a total of 3 the result is 3; while the total is 0 it is 0.
int secretsFoundOf(int map) {
    int found = 0;
    for (int k = 1; k <= kMaxSecrets; ++k) {
        if (secretFoundOf(map, k) == 1) ++found;
    }
    return std::min(found, secretTotalOf(map));
}

void setSecretTotal(int map, int value) {
    if (isProgressMap(map)) secretTotal[map] = value;
}
