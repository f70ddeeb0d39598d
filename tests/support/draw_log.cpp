#include "support/draw_log.h"

std::vector<DrawRecord> calls(const std::string& name) {
    std::vector<DrawRecord> found;
    for (const DrawRecord& record : drawLog()) {
        if (record.call == name) found.push_back(record);
    }
    return found;
}
