/*
 * Checks strings stored as a four-byte length followed by their bytes, written to a file and read
 * back through the same stream functions. Damaged lengths must end the program with a message that
 * gives the file and the byte position.
 */
#include "shared/lstring.h"

#include <gtest/gtest.h>

#include <string>

#include "contentkit/binary_writer.h"
#include "platform/files.h"
#include "support/program_folder.h"

namespace {

TEST(LString, WrittenStringsReadBackInOrder) {
    ProgramFolder folder;
    // The explicit length of 3 keeps the zero byte inside the string; without it the text would
    // end at "a".
    const std::string texts[] = {"hello", "", std::string("a\0b", 3), std::string(300, 'x')};
    const int out = WriteFile("strings.dat");
    ASSERT_NE(out, 0);
    for (const std::string& text : texts)
        writeLString(out, text);
    CloseFile(out);

    const int in = OpenFile("strings.dat", 1 << 20).stream;
    ASSERT_NE(in, 0);
    // Four lengths of 4 bytes and 308 bytes of text make 324, so no terminators or padding are
    // stored.
    EXPECT_EQ(StreamSize(in), 4 * 4 + 5 + 0 + 3 + 300);
    for (const std::string& text : texts)
        EXPECT_EQ(readLString(in), text);
    CloseFile(in);
}

TEST(LString, ALengthTheFileCannotHoldIsTheStreamError) {
    struct BadLength {
        const char* what;
        int length;
        const char* message;
    };
    // The file has 4 bytes of length and 3 of text. A negative length is reported right after the
    // length, at byte 4; one that is too large is reported at the end of the file, byte 7.
    const BadLength cases[] = {{"negative", -1, "bad.dat: a length of -1 at byte 4"},
                               {"past the end", 4, "bad.dat: unexpected end at byte 7"},
                               {"huge", 0x7fffffff, "bad.dat: unexpected end at byte 7"}};
    for (const BadLength& c : cases) {
        EXPECT_EXIT(
            {
                ProgramFolder folder;
                contentkit::BinaryWriter().int32(c.length).raw("abc").saveTo(
                    folder.file("bad.dat"));
                const int in = OpenFile("bad.dat", 1 << 20).stream;
                readLString(in);
            },
            testing::ExitedWithCode(255), c.message)
            << c.what;
    }
}

}  // namespace
