#include "shared/lstring.h"

#include "platform/files.h"

void writeLString(int stream, const std::string& text) {
    WriteInt(stream, static_cast<int>(text.size()));
    WriteString(stream, text);
}

std::string readLString(int stream) {
    // ReadString checks the length against what the file holds before it allocates anything, so
    // a corrupt length cannot ask for gigabytes.
    return ReadString(stream, ReadInt(stream));
}
