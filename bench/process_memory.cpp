/*
 * Reads this process's resident memory, now and at its peak, from /proc.
 */
#include "process_memory.h"

#include <unistd.h>

#include <fstream>
#include <string>

double residentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // Both counts are in pages: 2,560 pages of 4,096 bytes make 10,240 KiB.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

double peakResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}
