/*
 * Routes every allocation through one replaceable allocator, the C heap until UseAllocator points
 * elsewhere, and turns a refused block into a fatal report.
 */
#include "runtime/core/memory.h"

#include <cstdlib>

#include "runtime/core/fatal_error.h"

const Allocator kSystemAllocator = {
    [](std::size_t count) { return std::malloc(count); },
    [](void* block) { std::free(block); },
};

namespace {
const Allocator* activeAllocator = &kSystemAllocator;
}  // namespace

void UseAllocator(const Allocator& allocator) { activeAllocator = &allocator; }

void* AllocateBytes(std::size_t count) {
  // A request for 0 bytes asks for 1, so a null answer can only mean refusal. The report still
  // gives the size that was asked for.
  void* block = activeAllocator->allocate(count == 0 ? 1 : count);
  if (block == nullptr) ReportAllocationFailure(count);
  return block;
}

void ReleaseBytes(void* block) { activeAllocator->release(block); }
