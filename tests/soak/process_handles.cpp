/*
 * Counts the handles that one process holds. It reads the system-wide extended handle list from
 * NtQuerySystemInformation, doubling a buffer until the list fits, then counts the entries with
 * that process id. It returns -1 when the query fails.
 */
#include "process_handles.h"

#include <winternl.h>

#include <cstddef>

#include <vector>

namespace {

// The extended list of every handle in the system, with full-width process ids.
constexpr ULONG kSystemExtendedHandleInformation = 64;
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct HandleEntry {
  PVOID object;
  ULONG_PTR processId;
  ULONG_PTR handleValue;
  ULONG grantedAccess;
  USHORT creatorBackTraceIndex;
  USHORT objectTypeIndex;
  ULONG handleAttributes;
  ULONG reserved;
};

struct HandleList {
  ULONG_PTR count;
  ULONG_PTR reserved;
  HandleEntry entries[1];
};

}  // namespace

long CountProcessHandles(DWORD processId) {
  // Starts at 64 KiB.
  std::vector<unsigned char> buffer(1 << 16);
  NTSTATUS status;
  ULONG needed = 0;
  // The list grows between calls, so the buffer grows until one call fits.
  while ((status = NtQuerySystemInformation(static_cast<SYSTEM_INFORMATION_CLASS>(kSystemExtendedHandleInformation),
                                            buffer.data(), static_cast<ULONG>(buffer.size()), &needed)) ==
         kInfoLengthMismatch) {
    buffer.resize(buffer.size() * 2);
  }
  // A negative NTSTATUS is a failure, and a buffer smaller than the header cannot hold a count.
  if (status < 0 || buffer.size() < sizeof(HandleList)) return -1;
  const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
  // Caps the count at what the buffer holds. On a 64-bit build, (65536 - 16) / 40 gives 1638
  // entries.
  const ULONG_PTR room = (buffer.size() - offsetof(HandleList, entries)) / sizeof(HandleEntry);
  const ULONG_PTR count = list->count < room ? list->count : room;
  long held = 0;
  for (ULONG_PTR i = 0; i < count; ++i) {
    if (list->entries[i].processId == processId) ++held;
  }
  return held;
}
