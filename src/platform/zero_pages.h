#pragma once
// Pages of the program's zero-initialised static memory handed back to the system, to come back
// as zeros when next touched: a page never touched costs nothing to clear that way, where
// reading it to find it all 0 already makes the system map it.
#include <cstddef>

// The size of a memory page.
std::size_t memoryPageSize();

// Hands the block's pages back, so that the next read or write of any of its bytes finds 0. The
// block must start on a page boundary and span whole pages that nothing else shares. False, and
// the block left as it was, when it is not all in the program's zero-initialised static memory
// (the only memory sure to come back as zeros) or the system refuses.
bool handBackPages(void* block, std::size_t size);
