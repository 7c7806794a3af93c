/*
 * Describes the main window as compile-time data: helper constructors build component rows, each
 * row is stored at the index of its MainFormComponent, a static_assert rejects any row left unset,
 * and MainFormDescription hands out the finished form.
 */
#include "ui/main_form.h"

#include <array>

#include "ui/program_texts.h"

namespace {

// A timer gets no place, size or text; only its period and handler name carry values.
constexpr ComponentDescription Timer(std::int32_t period, const char* handler) {
  return {ComponentKind::Timer, 0, 0, 0, 0, nullptr, period, handler};
}
constexpr ComponentDescription EditBox(int left, int top, int width, int height) {
  return {ComponentKind::EditBox, left, top, width, height, "", 0, nullptr};
}
constexpr ComponentDescription Label(int left, int top, int width, int height, const char* text) {
  return {ComponentKind::Label, left, top, width, height, text, 0, nullptr};
}

// Marks a row nobody filled in; a size below 0 also makes the form unreadable at run time.
constexpr ComponentDescription kUnset = {ComponentKind::Label, 0, 0, -1, -1, nullptr, 0, nullptr};

// Each row goes to the place its MainFormComponent names, so the order is the enum's alone.
constexpr std::array<ComponentDescription, kMainFormComponentCount> MainFormComponents() {
  std::array<ComponentDescription, kMainFormComponentCount> rows{};
  // Filling every row with kUnset first means a forgotten assignment keeps a size of -1, which
  // EveryRowFilledIn catches.
  for (ComponentDescription& row : rows) row = kUnset;
  rows[时钟1] = Timer(0, kPeriodicHandlerName);
  rows[编辑框5] = EditBox(80, 168, 120, 24);
  // Labels end where the edit boxes begin: 37 + 43 = 80, the boxes' left edge; this label starts
  // at 36, so it ends at 79.
  rows[标签6] = Label(36, 160, 43, 30, kBottomLabel);
  rows[编辑框4] = EditBox(80, 128, 120, 24);
  rows[编辑框3] = EditBox(80, 91, 120, 24);
  rows[编辑框2] = EditBox(80, 56, 120, 24);
  rows[标签5] = Label(37, 124, 43, 30, kTopLabel);
  rows[标签4] = Label(37, 88, 43, 30, kRightLabel);
  rows[标签3] = Label(37, 56, 43, 30, kLeftLabel);
  rows[标签1] = Label(37, 18, 43, 30, kHandleLabel);
  rows[编辑框1] = EditBox(80, 24, 120, 24);
  return rows;
}
constexpr std::array<ComponentDescription, kMainFormComponentCount> kComponents = MainFormComponents();

constexpr bool EveryRowFilledIn() {
  for (const ComponentDescription& row : kComponents) {
    if (row.width < 0 || row.height < 0) return false;
  }
  return true;
}
static_assert(EveryRowFilledIn(), "a row for every component of the main form");

constexpr FormDescription kMainForm = {
    {kMainWindowCaption, 252, 247, "DEFAULT_ICON", true, kCreatedHandlerName},
    kComponents.data(),
    kMainFormComponentCount,
};

}  // namespace

// Returns a reference to a constexpr object at namespace scope, valid for the whole run.
const FormDescription& MainFormDescription() { return kMainForm; }
