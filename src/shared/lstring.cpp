#include "shared/lstring.h"

#include "platform/files.h"
#include "platform/runtime.h"

void writeLString(int stream, const std::string& text) {
    WriteInt(stream, static_cast<int>(text.size()));
    WriteString(stream, text);
}

std::string readLString(int stream) {
    const int length = ReadInt(stream);
    // Checked before anything is allocated: a corrupt length must not ask for gigabytes.
    if (length < 0 || length > StreamSize(stream) - StreamPos(stream)) {
        RuntimeError("Error reading from stream");
    }
    return ReadString(stream, length);
}
