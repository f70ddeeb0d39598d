#include "platform/zero_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

// The linker's bounds of the zero-initialised static memory. Its first page may share the
// system's mapping with initialised data read from the program's file, which a page handed back
// would come back as; every later page is private memory that comes back as zeros.
extern "C" char __bss_start[];
extern "C" char _end[];

std::size_t memoryPageSize() {
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

bool handBackPages(void* block, std::size_t size) {
    const std::uintptr_t page = memoryPageSize();
    const auto from = reinterpret_cast<std::uintptr_t>(block);
    const auto firstPrivate =
        (reinterpret_cast<std::uintptr_t>(__bss_start) + page - 1) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(_end);
    if (from % page != 0 || size % page != 0) return false;
    if (from < firstPrivate || from > end || size > end - from) return false;
    return madvise(block, size, MADV_DONTNEED) == 0;
}
