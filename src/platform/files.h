#pragma once
// Binary and text files relative to the program's folder, with either slash; a path not found
// as written is matched component by component without regard to case. Streams are Int
// handles, 0 = none. Reading past the end of a stream is the runtime error.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kFileNone = 0;
inline constexpr int kFileRegular = 1;
inline constexpr int kFileFolder = 2;

// What kept a file from being read: nothing, nothing at the path, something there that cannot be
// read (a folder, a link that loops, no permission, a disk error), or a file larger than its
// kind of file can be.
enum class FileFault { None, Missing, Unreadable, Oversized };

// A file read whole, or what kept it from being read: `reason` gives the system's reason, or the
// size and the cap of an oversized file, for the caller's line.
struct FileContent {
    FileFault fault = FileFault::None;
    std::string reason;
    std::vector<std::uint8_t> bytes;
    std::string resolved;  // the path as ResolvePath gives it
};

// Reads a regular file of at most maxBytes whole. The size is taken from the open file before a
// byte is read, so no file, however large it claims or is, takes more memory than its cap.
FileContent ReadWholeFile(const std::string& path, std::int64_t maxBytes);

// A stream of a file read whole, 0 with the fault and its reason otherwise.
struct OpenedFile {
    int stream = 0;
    FileFault fault = FileFault::None;
    std::string reason;
};
OpenedFile OpenFile(const std::string& path, std::int64_t maxBytes);
// A stream to write; the file on the disk changes only when the stream is closed.
int WriteFile(const std::string& path);
// Closing a written stream puts its bytes in place of the file in one step: the old file stays
// whole until the new one is complete on the disk, and keeps it when the write fails. The new
// file keeps the old one's permission bits, and its owner may always read and write it. False
// when the file was not replaced; the reason goes to `failure`, or without one to a line on
// standard output.
bool CloseFile(int stream, std::string* failure = nullptr);
int Eof(int stream);
std::int64_t StreamPos(int stream);
std::int64_t StreamSize(int stream);
// Moves a read stream to `position`, from 0 to its size.
void SeekStream(int stream, std::int64_t position);

int ReadByte(int stream);
int ReadInt(int stream);
float ReadFloat(int stream);
double ReadDouble(int stream);
std::string ReadString(int stream, int length);
std::string ReadLine(int stream);

void WriteByte(int stream, int value);
void WriteInt(int stream, int value);
void WriteFloat(int stream, float value);
void WriteDouble(int stream, double value);
void WriteString(int stream, const std::string& text);
// A text line ending in CR LF.
void WriteLine(int stream, const std::string& text);

int FileType(const std::string& path);
// The size of the file, -1 when there is none.
std::int64_t FileSize(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
bool DeleteFile(const std::string& path);
bool CreateDir(const std::string& path);

// Removes what writes to `path` left behind when the program was killed before it closed them:
// the temporary files beside it of the names a write gives them, and nothing else. The number
// removed.
int RemoveLeftoverWrites(const std::string& path);

// Folder listing: NextFile gives "." and ".." too, then "" once the listing is done.
int ReadDir(const std::string& path);
std::string NextFile(int dir);
void CloseDir(int dir);

// The path as the file system knows it: slashes mended, case matched where needed.
std::string ResolvePath(const std::string& path);
