/*
 * Hands the whole run to startApplication and exits with its result.
 */
#include "main/start_up.h"

int main() {
    return startApplication();
}
