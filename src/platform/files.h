#pragma once
// Binary and text files relative to the program's folder, with either slash; a path not found
// as written is matched component by component without regard to case. Streams are Int
// handles, 0 = none. Reading past the end of a stream is the runtime error.
#include <string>

inline constexpr int kFileNone = 0;
inline constexpr int kFileRegular = 1;
inline constexpr int kFileFolder = 2;

int ReadFile(const std::string& path);
// A stream to write; the file on the disk changes only when the stream is closed.
int WriteFile(const std::string& path);
// Closing a written stream puts its bytes in place of the file in one step: the old file stays
// whole until the new one is complete on the disk, and keeps it when the write fails. The new
// file keeps the old one's permission bits, and its owner may always read and write it. False
// when the file was not replaced; the reason goes to `failure`, or without one to a line on
// standard output.
bool CloseFile(int stream, std::string* failure = nullptr);
int Eof(int stream);
int StreamPos(int stream);
int StreamSize(int stream);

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
int FileSize(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
bool DeleteFile(const std::string& path);
bool CreateDir(const std::string& path);

// Folder listing: NextFile gives "." and ".." too, then "" once the listing is done.
int ReadDir(const std::string& path);
std::string NextFile(int dir);
void CloseDir(int dir);

// The path as the file system knows it: slashes mended, case matched where needed.
std::string ResolvePath(const std::string& path);
