#pragma once

#include <cstddef>

// Every block of the program comes from here. A block that cannot be had is fatal: the run
// time reports its size and ends the process, so callers never see a null pointer.
void* AllocateBytes(std::size_t count);
void ReleaseBytes(void* block);

// Where the blocks come from: the C library's heap by default. A test program can put another
// in place, before the first block, to stage memory running out; a null block is a refusal.
struct Allocator {
  void* (*allocate)(std::size_t count);
  void (*release)(void* block);
};

extern const Allocator kSystemAllocator;
void UseAllocator(const Allocator& allocator);
