#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/handle_table.h"
#include "platform/platform_internal.h"
#include "platform/runtime.h"

namespace fs = std::filesystem;

namespace {

struct StreamRecord {
    bool writing = false;
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

struct DirRecord {
    std::vector<std::string> names;
    std::size_t next = 0;
};

HandleTable<StreamRecord> streams;
HandleTable<DirRecord> dirs;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The entry of folder whose name matches name without regard to case, or name itself.
std::string matchEntry(const fs::path& folder, const std::string& name) {
    std::error_code error;
    const fs::path search = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator it(search, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name)) return entry;
    }
    return name;
}

// Reads n bytes at the stream's position, or ends the program: the format ran out. The message
// names the file and where it ends, so a content author knows which file to mend.
const std::uint8_t* take(int stream, std::size_t n) {
    StreamRecord* record = streams.find(stream);
    if (record == nullptr || record->writing) RuntimeError("Error reading from stream");
    if (record->bytes.size() - record->position < n) {
        RuntimeError(record->path + ": unexpected end at byte " +
                     std::to_string(record->bytes.size()));
    }
    const std::uint8_t* at = record->bytes.data() + record->position;
    record->position += n;
    return at;
}

std::uint32_t takeU32(int stream) {
    const std::uint8_t* b = take(stream, 4);
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
           (std::uint32_t{b[3]} << 24);
}

void put(int stream, const void* data, std::size_t n) {
    StreamRecord* record = streams.find(stream);
    if (record == nullptr || !record->writing) return;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    record->bytes.insert(record->bytes.end(), bytes, bytes + n);
}

void putU32(int stream, std::uint32_t value) {
    const std::uint8_t b[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    put(stream, b, 4);
}

std::string systemError() {
    return std::strerror(errno);
}

// A write goes to path + "." and six letters or digits that mkostemp chooses in place of these.
constexpr std::string_view kTemporaryMark = "XXXXXX";

bool isTemporaryOf(const std::string& name, const std::string& file) {
    if (name.size() != file.size() + 1 + kTemporaryMark.size() || !name.starts_with(file + ".")) {
        return false;
    }
    return std::all_of(name.end() - static_cast<std::ptrdiff_t>(kTemporaryMark.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

FileContent failed(FileFault fault, std::string reason) {
    FileContent content;
    content.fault = fault;
    content.reason = std::move(reason);
    return content;
}

// What keeps the open file from being read whole, if anything: a folder or a device in its
// place, or more bytes than its cap.
FileContent refusalOf(const struct stat& info, std::int64_t maxBytes) {
    if (S_ISDIR(info.st_mode)) return failed(FileFault::Unreadable, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return failed(FileFault::Unreadable, "not a regular file");
    if (info.st_size > maxBytes) {
        return failed(FileFault::Oversized, std::to_string(info.st_size) + " bytes, above the " +
                                                std::to_string(maxBytes) + " it may have");
    }
    return {};
}

// The bytes of the open file, as many as its size says or fewer when it shrank meanwhile.
FileContent readOpenFile(int fd, std::int64_t size) {
    FileContent content;
    content.bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < content.bytes.size()) {
        const ssize_t n = read(fd, content.bytes.data() + done, content.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(FileFault::Unreadable, systemError());
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    content.bytes.resize(done);
    return content;
}

// The mode a new file gets: the old file's permission bits (never its set-id or sticky bits),
// or what the user's file-creation mask allows; its owner can always read and write it again,
// so a save never leaves a file the game cannot read or save over the next time.
mode_t modeFor(const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        return (old.st_mode & 0777) | S_IRUSR | S_IWUSR;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return (0666 & ~mask) | S_IRUSR | S_IWUSR;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// So that the rename itself survives a power cut.
void syncFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const int fd = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Puts the bytes in place of the file at `path`: they go to a temporary file of a name nobody
// else holds, created beside it (never an existing file, never through a link), flushed to the
// disk, given the old file's mode, and only then renamed over the old file. A failure at any step
// leaves the old file as it was. Gives the reason of a failure, or "" once the file is replaced.
std::string replaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temporary = path + "." + std::string(kTemporaryMark);
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return systemError();
    std::string failure;
    if (fchmod(fd, modeFor(path)) != 0 || !writeAll(fd, bytes) || fsync(fd) != 0) {
        failure = systemError();
    }
    if (close(fd) != 0 && failure.empty()) failure = systemError();
    if (failure.empty() && rename(temporary.c_str(), path.c_str()) != 0) failure = systemError();
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return failure;
    }
    syncFolderOf(path);
    return {};
}

}  // namespace

namespace platform_internal {
void releaseStreams() {
    for (int i = 1; i < streams.size(); ++i)
        CloseFile(i);
    streams.clear();
    dirs.clear();
}
}  // namespace platform_internal

std::string ResolvePath(const std::string& path) {
    std::string written = path;
    std::replace(written.begin(), written.end(), '\\', '/');
    std::error_code error;
    if (written.empty() || fs::exists(written, error)) return written;
    fs::path resolved;
    for (const fs::path& part : fs::path(written)) {
        const std::string name = part.string();
        if (name.empty() || part == "/" || name == "." || name == "..") {
            resolved /= part;
            continue;
        }
        const fs::path exact = resolved / part;
        resolved = fs::exists(exact, error) ? exact : resolved / matchEntry(resolved, name);
    }
    return resolved.string();
}

namespace {

int openToRead(const std::string& path) {
    // Not blocking, so that a pipe in the file's place is refused instead of waited on.
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

// The file opened for reading, or -1 with errno telling why. It is opened under its path as
// written first, as ResolvePath would give it when the file is there; only when there is none
// of that name is it looked for as ResolvePath finds it. `resolved` is the path it was opened
// under, or the one ResolvePath gives when there is none.
int openResolved(const std::string& path, std::string& resolved) {
    resolved = path;
    std::replace(resolved.begin(), resolved.end(), '\\', '/');
    const int fd = openToRead(resolved);
    if (fd >= 0 || (errno != ENOENT && errno != ENOTDIR)) return fd;
    const int notThere = errno;
    std::string matched = ResolvePath(path);
    if (matched == resolved) {
        errno = notThere;
        return -1;
    }
    resolved = std::move(matched);
    return openToRead(resolved);
}

}  // namespace

FileContent ReadWholeFile(const std::string& path, std::int64_t maxBytes) {
    std::string resolved;
    const int fd = openResolved(path, resolved);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        FileContent content =
            failed(missing ? FileFault::Missing : FileFault::Unreadable, systemError());
        content.resolved = std::move(resolved);
        return content;
    }
    struct stat info {};
    FileContent content = fstat(fd, &info) != 0 ? failed(FileFault::Unreadable, systemError())
                                                : refusalOf(info, maxBytes);
    if (content.fault == FileFault::None) content = readOpenFile(fd, info.st_size);
    close(fd);
    content.resolved = std::move(resolved);
    return content;
}

OpenedFile OpenFile(const std::string& path, std::int64_t maxBytes) {
    FileContent content = ReadWholeFile(path, maxBytes);
    if (content.fault != FileFault::None) return {0, content.fault, std::move(content.reason)};
    StreamRecord record;
    record.path = std::move(content.resolved);
    // In one read of the whole file: byte by byte, loading was slower than parsing.
    record.bytes = std::move(content.bytes);
    return {streams.add(std::move(record)), FileFault::None, {}};
}

int WriteFile(const std::string& path) {
    if (path.empty()) return 0;
    StreamRecord record;
    record.writing = true;
    record.path = ResolvePath(path);
    return streams.add(std::move(record));
}

bool CloseFile(int stream, std::string* failure) {
    StreamRecord* record = streams.find(stream);
    if (record == nullptr) return false;
    std::string reason;
    if (record->writing) reason = replaceFile(record->path, record->bytes);
    if (!reason.empty()) {
        if (failure != nullptr) {
            *failure = reason;
        } else {
            Print("cannot write " + record->path + ": " + reason);
        }
    }
    streams.release(stream);
    return reason.empty();
}

int Eof(int stream) {
    const StreamRecord* record = streams.find(stream);
    return record == nullptr || record->position >= record->bytes.size() ? 1 : 0;
}

std::int64_t StreamPos(int stream) {
    const StreamRecord* record = streams.find(stream);
    if (record == nullptr) return 0;
    return static_cast<std::int64_t>(record->writing ? record->bytes.size() : record->position);
}

std::int64_t StreamSize(int stream) {
    const StreamRecord* record = streams.find(stream);
    return record ? static_cast<std::int64_t>(record->bytes.size()) : 0;
}

void SeekStream(int stream, std::int64_t position) {
    StreamRecord* record = streams.find(stream);
    if (record == nullptr || record->writing) return;
    record->position = static_cast<std::size_t>(
        std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(record->bytes.size())));
}

int ReadByte(int stream) {
    return *take(stream, 1);
}
int ReadInt(int stream) {
    return static_cast<int>(takeU32(stream));
}
float ReadFloat(int stream) {
    return std::bit_cast<float>(takeU32(stream));
}

double ReadDouble(int stream) {
    const std::uint64_t low = takeU32(stream);
    const std::uint64_t high = takeU32(stream);
    return std::bit_cast<double>(low | (high << 32));
}

std::string ReadString(int stream, int length) {
    if (length < 0) {
        const StreamRecord* record = streams.find(stream);
        RuntimeError((record ? record->path : std::string("a stream")) + ": a length of " +
                     std::to_string(length) + " at byte " +
                     std::to_string(record ? record->position : 0));
    }
    const auto n = static_cast<std::size_t>(length);
    const std::uint8_t* at = take(stream, n);
    return std::string(reinterpret_cast<const char*>(at), n);
}

std::string ReadLine(int stream) {
    StreamRecord* record = streams.find(stream);
    if (record == nullptr || record->writing) return {};
    std::string line;
    while (record->position < record->bytes.size()) {
        const char c = static_cast<char>(record->bytes[record->position++]);
        if (c == '\n') break;
        if (c != '\r') line.push_back(c);
    }
    return line;
}

void WriteByte(int stream, int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    put(stream, &byte, 1);
}

void WriteInt(int stream, int value) {
    putU32(stream, static_cast<std::uint32_t>(value));
}
void WriteFloat(int stream, float value) {
    putU32(stream, std::bit_cast<std::uint32_t>(value));
}

void WriteDouble(int stream, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    putU32(stream, static_cast<std::uint32_t>(bits));
    putU32(stream, static_cast<std::uint32_t>(bits >> 32));
}

void WriteString(int stream, const std::string& text) {
    put(stream, text.data(), text.size());
}

void WriteLine(int stream, const std::string& text) {
    WriteString(stream, text);
    WriteString(stream, "\r\n");
}

int FileType(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(ResolvePath(path), error);
    if (error) return kFileNone;
    if (fs::is_regular_file(status)) return kFileRegular;
    if (fs::is_directory(status)) return kFileFolder;
    return kFileNone;
}

std::int64_t FileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(ResolvePath(path), error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

bool RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(ResolvePath(from), ResolvePath(to), error);
    return !error;
}

bool DeleteFile(const std::string& path) {
    std::error_code error;
    return fs::remove(ResolvePath(path), error);
}

bool CreateDir(const std::string& path) {
    std::error_code error;
    fs::create_directories(ResolvePath(path), error);
    return !error;
}

int RemoveLeftoverWrites(const std::string& path) {
    const fs::path file = ResolvePath(path);
    const std::string name = file.filename().string();
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Only regular files of the exact name: never a link, a folder or anything else.
        if (!isTemporaryOf(it->path().filename().string(), name)) continue;
        std::error_code kind;
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

int ReadDir(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    std::error_code error;
    fs::directory_iterator it(resolved.empty() ? "." : resolved, error);
    if (error) return 0;
    DirRecord record;
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        record.names.push_back(it->path().filename().string());
    }
    // A fixed order, so that everything built from a listing is the same on every machine.
    std::sort(record.names.begin(), record.names.end());
    record.names.insert(record.names.begin(), {".", ".."});
    return dirs.add(std::move(record));
}

std::string NextFile(int dir) {
    DirRecord* record = dirs.find(dir);
    if (record == nullptr || record->next >= record->names.size()) return {};
    return record->names[record->next++];
}

void CloseDir(int dir) {
    dirs.release(dir);
}
