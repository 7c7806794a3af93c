// The real inspector asks for a few bytes at a time, and nothing outside it can make such a
// request fail short of exhausting the machine. This stand-in starts the run time with the
// real form, opens the main window and then asks for memory no allocator can give, to show
// how the run time reports it. From then on memory stays exhausted, as it would on a machine
// that ran out: every later request is refused too, so whatever the box's message loop does
// with the window behind it (painting it, above all) must do without memory.
#include <windows.h>

#include "app/inspector.h"
#include "impossible_allocation.h"
#include "runtime/core/form_instance.h"
#include "runtime/core/memory.h"
#include "runtime/window/form_loader.h"
#include "ui/main_form.h"

namespace {

bool memoryExhausted = false;

void* AllocateUntilExhausted(std::size_t count) {
  void* block = memoryExhausted ? nullptr : kSystemAllocator.allocate(count);
  memoryExhausted = block == nullptr;
  return block;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  static const Allocator untilExhausted = {AllocateUntilExhausted, kSystemAllocator.release};
  UseAllocator(untilExhausted);
  InitialiseFormRuntime(MainFormDescription(), kInspectorEventBindings, kInspectorEventBindingCount);
  LoadMainWindow();
  ReleaseBytes(AllocateBytes(kImpossibleByteCount));
  return 0;
}
