/*
 * Binds platform functions by name on first use through a replaceable loader and chains each bound
 * entry into one list. ReleaseBoundLibraries then unloads each entry's library and returns the
 * entry to unbound.
 */
#include "runtime/core/platform_function.h"

#include "runtime/core/fatal_error.h"

const LibraryLoader kSystemLibraryLoader = {
    [](const char* libraryName) { return LoadLibraryA(libraryName); },
    [](HMODULE library, const char* functionName) { return GetProcAddress(library, functionName); },
    [](HMODULE library) { FreeLibrary(library); },
};

namespace {
const LibraryLoader* activeLoader = &kSystemLibraryLoader;
PlatformFunction* boundEntries = nullptr;
}  // namespace

void UseLibraryLoader(const LibraryLoader& loader) { activeLoader = &loader; }

FARPROC BindPlatformFunction(PlatformFunction& entry) {
  // Already bound: there is no second load, so each bound entry holds one library reference.
  if (entry.address != nullptr) return entry.address;

  HMODULE library = activeLoader->load(entry.libraryName);
  FARPROC address = library != nullptr ? activeLoader->lookUp(library, entry.functionName) : nullptr;
  // A library that fails to load and an export that is missing both end here. A library that
  // loaded without the export is released before the report.
  if (address == nullptr) {
    if (library != nullptr) activeLoader->release(library);
    ReportMissingExport(entry.libraryName, entry.functionName);
  }
  entry.address = address;
  entry.library = library;
  // Pushed at the head, so release walks the entries in the reverse of binding order.
  entry.nextBound = boundEntries;
  boundEntries = &entry;
  return address;
}

void ReleaseBoundLibraries() {
  while (boundEntries != nullptr) {
    PlatformFunction& entry = *boundEntries;
    // The head is unlinked before its fields are cleared, so each entry leaves the list once.
    boundEntries = entry.nextBound;
    activeLoader->release(entry.library);
    entry.address = nullptr;
    entry.library = nullptr;
    entry.nextBound = nullptr;
  }
}
