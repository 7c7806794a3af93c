// A second failure from inside the error box's own message loop: a timer armed before the
// first report fires while the box is up and asks for memory no allocator can give.
#include <windows.h>

#include "app/inspector.h"
#include "impossible_allocation.h"
#include "runtime/core/fatal_error.h"
#include "runtime/core/form_instance.h"
#include "runtime/core/memory.h"
#include "runtime/window/form_loader.h"
#include "ui/main_form.h"

namespace {

// Long enough for a test to see the first box before the second failure comes.
constexpr UINT kSecondFailureDelayMs = 1500;

VOID CALLBACK AskForTheImpossible(HWND, UINT, UINT_PTR, DWORD) { ReleaseBytes(AllocateBytes(kImpossibleByteCount)); }

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  InitialiseFormRuntime(MainFormDescription(), kInspectorEventBindings, kInspectorEventBindingCount);
  LoadMainWindow();
  SetTimer(nullptr, 0, kSecondFailureDelayMs, AskForTheImpossible);
  ReportFatalError("first");
}
