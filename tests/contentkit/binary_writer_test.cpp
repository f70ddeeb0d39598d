/*
 * Checks the byte sequences a binary writer produces, first in memory for each kind of value and
 * then through a file on disk. The writer appends each value to one growing buffer and its calls
 * can be chained, so the order of calls is the order of bytes. Expected bytes are spelled out by
 * hand, which keeps the check independent of the machine's own byte order.
 */
#include "contentkit/binary_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "contentkit/temp_folder.h"

namespace {

using contentkit::BinaryWriter;
using Bytes = std::vector<uint8_t>;

// The write step is stored as a function, so one loop can run cases that call different methods or
// chain several.
struct EncodingCase {
    const char* what;
    std::function<void(BinaryWriter&)> write;
    Bytes expected;
};

TEST(ContentKitBinaryWriter, LaysOutEachValueLittleEndian) {
    // Multi-byte values put the lowest byte first: -2 is 0xFFFFFFFE and gives FE FF FF FF, and
    // -2.5 as a double is 0xC004000000000000, so its only nonzero bytes come last.
    const std::vector<EncodingCase> cases = {
        {"int32 -2", [](BinaryWriter& w) { w.int32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int32 byte order",
         [](BinaryWriter& w) { w.int32(0x12345678); },
         {0x78, 0x56, 0x34, 0x12}},
        {"int32 minimum",
         [](BinaryWriter& w) { w.int32(std::numeric_limits<int32_t>::min()); },
         {0x00, 0x00, 0x00, 0x80}},
        {"float 1.0", [](BinaryWriter& w) { w.float32(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"float -0.5", [](BinaryWriter& w) { w.float32(-0.5f); }, {0x00, 0x00, 0x00, 0xBF}},
        {"double 1.0",
         [](BinaryWriter& w) { w.float64(1.0); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {"double -2.5",
         [](BinaryWriter& w) { w.float64(-2.5); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0}},
        {"uint8", [](BinaryWriter& w) { w.uint8(200).byte(7); }, {0xC8, 0x07}},
        {"uint16 and uint32",
         [](BinaryWriter& w) { w.uint16(0xABCD).uint32(0xDEADBEEF); },
         {0xCD, 0xAB, 0xEF, 0xBE, 0xAD, 0xDE}},
        {"raw text has no length", [](BinaryWriter& w) { w.raw("RIFF"); }, {'R', 'I', 'F', 'F'}},
        {"lstring ab",
         [](BinaryWriter& w) { w.lstring("ab"); },
         {0x02, 0x00, 0x00, 0x00, 'a', 'b'}},
        {"empty lstring", [](BinaryWriter& w) { w.lstring(""); }, {0x00, 0x00, 0x00, 0x00}},
        {"lstring keeps 8-bit characters",
         [](BinaryWriter& w) { w.lstring("\xE9\xFF"); },
         {0x02, 0x00, 0x00, 0x00, 0xE9, 0xFF}},
        {"chained values follow each other",
         [](BinaryWriter& w) { w.int32(1).lstring("x").float32(0.0f); },
         {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 'x', 0x00, 0x00, 0x00, 0x00}},
    };
    for (const EncodingCase& c : cases) {
        // Adds the case's label to a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.what);
        // A new writer per case, because bytes from an earlier case would stay in the buffer.
        BinaryWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.bytes(), c.expected);
        EXPECT_EQ(writer.size(), c.expected.size());
    }
}

TEST(ContentKitBinaryWriter, SaveToWritesTheBytesAndMakesParentFolders) {
    contentkit::TempFolder folder;
    BinaryWriter writer;
    writer.int32(-2).lstring("ab");
    // The test does not create maps/deep itself, so saving succeeds only if the writer makes both
    // levels.
    const auto path = folder.file("maps/deep/level.dat");
    writer.saveTo(path);

    // Binary mode prevents newline translation, and the stream buffer iterators below do not skip
    // whitespace bytes. A file that failed to open would read as empty and fail against the 10
    // bytes written.
    std::ifstream in(path, std::ios::binary);
    const Bytes onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(onDisk, writer.bytes());
}

}  // namespace
