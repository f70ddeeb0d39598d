#include "platform/picture_prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "platform/files.h"
#include "platform/pixel_order.h"
#include "platform/refused_threads.h"

namespace platform_internal {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostFilesAhead = 512;
constexpr std::uintmax_t kMostBytesAhead = std::uintmax_t{24} << 20;
constexpr unsigned kMostWorkers = 6;

enum class JobState { Waiting, Decoding, Done, Failed };

struct Job {
    JobState state = JobState::Waiting;
    PrefetchedPicture picture;
};

std::mutex guard;
std::condition_variable jobChanged;
std::deque<std::string> waiting;
std::unordered_map<std::string, Job> jobs;
std::vector<std::string> finished;  // done and not taken, in the order they finished
std::set<std::string> foldersAsked;
bool stopping = false;

void stopAndJoin(std::vector<std::thread>& threads) {
    {
        const std::lock_guard<std::mutex> lock(guard);
        stopping = true;
        waiting.clear();
    }
    jobChanged.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
}

// A program that ends without stopping the platform still has its workers joined, before the
// tables above them go.
struct Workers {
    std::vector<std::thread> threads;
    ~Workers() { stopAndJoin(threads); }
};
Workers workers;

void decode(const std::string& resolved, Job& job) {
    const FileContent file = ReadWholeFile(resolved, MaxPictureFileBytes());
    auto pixels = std::make_shared<Pixmap>();
    bool hadAlpha = false;
    const bool decoded = file.fault == FileFault::None &&
                         decodePictureBlueFirst(file.bytes, *pixels, hadAlpha, nullptr);
    const std::lock_guard<std::mutex> lock(guard);
    job.picture = {stampOf(file.bytes), std::move(pixels), hadAlpha};
    job.state = decoded ? JobState::Done : JobState::Failed;
    if (decoded) finished.push_back(resolved);
    jobChanged.notify_all();
}

void work() {
    std::unique_lock<std::mutex> lock(guard);
    for (;;) {
        jobChanged.wait(lock, [] { return stopping || !waiting.empty(); });
        if (stopping) return;
        const std::string resolved = waiting.front();
        waiting.pop_front();
        Job& job = jobs[resolved];  // a job stays in the table while it is decoded
        job.state = JobState::Decoding;
        lock.unlock();
        decode(resolved, job);
        lock.lock();
    }
}

// Whether there is a worker to decode: as many as the system starts, up to the count the cores
// give. With none the folder is left alone, and each picture decodes as the game loads it.
bool startWorkers() {
    if (!workers.threads.empty()) return true;
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned count = std::min(kMostWorkers, cores - 1);
    try {
        for (unsigned n = 0; n < count; ++n)
            workers.threads.emplace_back(work);
    } catch (const std::system_error& error) {
        noteThreadRefused(error);
    }
    return !workers.threads.empty();
}

std::size_t digitsAt(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

// The number of `digits` digits at `at`, without its leading zeros: numbers so written of as
// many digits compare as text does.
std::string_view numberAt(const std::string& text, std::size_t at, std::size_t digits) {
    std::string_view number(text.data() + at, digits);
    while (number.size() > 1 && number.front() == '0')
        number.remove_prefix(1);
    return number;
}

// The folder's PNG files other than `loaded` that the caller wants, in the order the game
// loads them, or none when there are too many of them or they are too large to hold ahead.
std::vector<std::string> filesAhead(const fs::path& folder, const std::string& loaded,
                                    const std::function<bool(const std::string&)>& wanted) {
    std::vector<std::string> files;
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".png") continue;
        const std::string file = entry.path().string();
        if (file == loaded || !wanted(file)) continue;
        bytes += entry.file_size(error);
        files.push_back(file);
        if (files.size() > kMostFilesAhead || bytes > kMostBytesAhead) return {};
    }
    std::sort(files.begin(), files.end(), inLoadingOrder);
    return files;
}

}  // namespace

bool inLoadingOrder(const std::string& left, const std::string& right) {
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() && r < right.size()) {
        const std::size_t leftDigits = digitsAt(left, l);
        const std::size_t rightDigits = digitsAt(right, r);
        if (leftDigits == 0 || rightDigits == 0) {
            if (left[l] != right[r]) return left[l] < right[r];
            ++l;
            ++r;
            continue;
        }
        const std::string_view leftNumber = numberAt(left, l, leftDigits);
        const std::string_view rightNumber = numberAt(right, r, rightDigits);
        if (leftNumber.size() != rightNumber.size()) return leftNumber.size() < rightNumber.size();
        if (leftNumber != rightNumber) return leftNumber < rightNumber;
        l += leftDigits;
        r += rightDigits;
    }
    // A name that is the start of the other comes first; names alike in every number but for
    // its leading zeros, as text.
    if (l < left.size() || r < right.size()) return r < right.size();
    return left < right;
}

void prefetchFolderOf(const std::string& resolved,
                      const std::function<bool(const std::string&)>& wanted) {
    const fs::path folder = fs::path(resolved).parent_path();
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (!foldersAsked.insert(folder.string()).second) return;
    }
    const std::vector<std::string> files = filesAhead(folder, resolved, wanted);
    if (files.empty()) return;
    const std::lock_guard<std::mutex> lock(guard);
    if (!startWorkers()) return;
    for (const std::string& file : files) {
        if (jobs.contains(file)) continue;
        jobs[file] = Job{};
        waiting.push_back(file);
    }
    jobChanged.notify_all();
}

bool takePrefetched(const std::string& resolved, PrefetchedPicture& picture) {
    std::unique_lock<std::mutex> lock(guard);
    const auto found = jobs.find(resolved);
    if (found == jobs.end()) return false;
    // The job stays where it is while the lock is given up to wait: other jobs may come in.
    Job& job = found->second;
    if (job.state == JobState::Waiting) {
        waiting.erase(std::find(waiting.begin(), waiting.end(), resolved));
        jobs.erase(resolved);
        return false;
    }
    jobChanged.wait(lock, [&job] { return job.state != JobState::Decoding; });
    const bool decoded = job.state == JobState::Done;
    if (decoded) {
        picture = std::move(job.picture);
        finished.erase(std::find(finished.begin(), finished.end(), resolved));
    }
    jobs.erase(resolved);
    return decoded;
}

std::vector<std::pair<std::string, PrefetchedPicture>> takeFinishedPrefetches() {
    const std::lock_guard<std::mutex> lock(guard);
    std::vector<std::pair<std::string, PrefetchedPicture>> taken;
    for (const std::string& resolved : finished) {
        const auto found = jobs.find(resolved);
        taken.emplace_back(resolved, std::move(found->second.picture));
        jobs.erase(found);
    }
    finished.clear();
    return taken;
}

void waitForPrefetches() {
    std::unique_lock<std::mutex> lock(guard);
    jobChanged.wait(lock, [] {
        return waiting.empty() && std::none_of(jobs.begin(), jobs.end(), [](const auto& job) {
                   return job.second.state == JobState::Decoding;
               });
    });
}

void stopPrefetching() {
    stopAndJoin(workers.threads);
    const std::lock_guard<std::mutex> lock(guard);
    jobs.clear();
    finished.clear();
    foldersAsked.clear();
    stopping = false;
}

}  // namespace platform_internal
