/*
 * Compares the loaded main window's geometry, styles, texts, child stacking, icons and embedded
 * manifest against fixed expected values. The geometry expectations assume a 1920×1080 display.
 * The helpers read window text as ANSI bytes and map child rectangles into their parent's client
 * area.
 */
#include <cstring>
#include <string>

#include "main_window_fixture.h"
#include "ui/program_texts.h"

namespace {

// The text is truncated at 255 bytes and compared byte for byte, with no conversion.
std::string WindowTextBytes(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

RECT RectInClientArea(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // A RECT is laid out as two POINTs, so mapping 2 points converts both corners from screen
  // coordinates to the parent's client coordinates.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

struct Placement {
  MainFormComponent component;
  int left, top, width, height;
};

TEST_F(MainWindowTest, WindowIsCentredOnTheDisplayWithItsCaption) {
  // The window is 252 by 247 pixels, so centring gives left = (1920 − 252) / 2 = 834 and top =
  // (1080 − 247) / 2 = 416.5, truncated to 416.
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  RECT rect;
  ASSERT_TRUE(GetWindowRect(window_, &rect));
  EXPECT_EQ(rect.left, 834);
  EXPECT_EQ(rect.top, 416);
  EXPECT_EQ(rect.right, 1086);
  EXPECT_EQ(rect.bottom, 663);
  EXPECT_EQ(WindowTextBytes(window_), kMainWindowCaption);
}

TEST_F(MainWindowTest, FrameIsFixedMinimizableAndUnowned) {
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window_, GWL_STYLE));
  const struct {
    DWORD bit;
    bool set;
  } kStyleBits[] = {
      {WS_CAPTION, true},   {WS_SYSMENU, true},     {WS_MINIMIZEBOX, true},  {WS_CLIPCHILDREN, true},
      {WS_VISIBLE, true},   {WS_THICKFRAME, false}, {WS_MAXIMIZEBOX, false}, {WS_MINIMIZE, false},
      {WS_MAXIMIZE, false}, {WS_CHILD, false},      {WS_POPUP, false},
  };
  for (const auto& expected : kStyleBits) {
    // Testing (style & bit) == bit means a multi-bit mask such as WS_CAPTION (WS_BORDER |
    // WS_DLGFRAME) counts as set only when all of its bits are present.
    EXPECT_EQ((style & expected.bit) == expected.bit, expected.set) << std::hex << "style bit 0x" << expected.bit;
  }
  // The system adds the window edge to every captioned window; nothing else may be there.
  EXPECT_EQ(GetWindowLongA(window_, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, 0);
  // A null owner means the window has no owner window.
  EXPECT_EQ(GetWindow(window_, GW_OWNER), nullptr);
}

TEST_F(MainWindowTest, ComponentsSitAtTheirPlacesInTheClientArea) {
  // Rectangles are in the main window's client coordinates. Edit boxes are 120×24 at x = 80, and
  // labels are 43×30 at x = 36 or 37.
  const Placement kPlacements[] = {
      {编辑框5, 80, 168, 120, 24}, {标签6, 36, 160, 43, 30},   {编辑框4, 80, 128, 120, 24}, {编辑框3, 80, 91, 120, 24},
      {编辑框2, 80, 56, 120, 24},  {标签5, 37, 124, 43, 30},   {标签4, 37, 88, 43, 30},     {标签3, 37, 56, 43, 30},
      {标签1, 37, 18, 43, 30},     {编辑框1, 80, 24, 120, 24},
  };
  for (const Placement& expected : kPlacements) {
    const RECT rect = RectInClientArea(Control(expected.component));
    EXPECT_EQ(rect.left, expected.left) << "component " << expected.component;
    EXPECT_EQ(rect.top, expected.top) << "component " << expected.component;
    EXPECT_EQ(rect.right - rect.left, expected.width) << "component " << expected.component;
    EXPECT_EQ(rect.bottom - rect.top, expected.height) << "component " << expected.component;
  }
}

TEST_F(MainWindowTest, EditBoxesAreEmptySunkenSingleLineBoxesInTheGuiFont) {
  for (MainFormComponent box : {编辑框1, 编辑框2, 编辑框3, 编辑框4, 编辑框5}) {
    const HWND control = Control(box);
    char className[32] = {};
    GetClassNameA(control, className, sizeof className);
    EXPECT_STRCASEEQ(className, "Edit");
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    // WS_BORDER is forbidden and the extended style must be exactly WS_EX_CLIENTEDGE, so the
    // sunken edge is the box's only frame.
    const LONG required = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    const LONG forbidden = ES_MULTILINE | ES_READONLY | ES_PASSWORD | ES_UPPERCASE | ES_LOWERCASE | ES_CENTER |
                           ES_RIGHT | ES_NUMBER | WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_DISABLED;
    EXPECT_EQ(style & required, required) << "component " << box;
    EXPECT_EQ(style & forbidden, 0) << "component " << box;
    EXPECT_EQ(GetWindowLongA(control, GWL_EXSTYLE), WS_EX_CLIENTEDGE) << "component " << box;
    // WM_GETFONT returns the font handle the control is using, which must be the stock
    // DEFAULT_GUI_FONT object itself.
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT))
        << "component " << box;
    EXPECT_EQ(WindowTextBytes(control), "") << "component " << box;
  }
}

TEST_F(MainWindowTest, LabelsShowTheirTextsAndAreNoTabStops) {
  const struct {
    MainFormComponent label;
    const char* text;
  } kLabels[] = {
      {标签1, kHandleLabel}, {标签3, kLeftLabel}, {标签4, kRightLabel}, {标签5, kTopLabel}, {标签6, kBottomLabel}};
  for (const auto& expected : kLabels) {
    const HWND control = Control(expected.label);
    EXPECT_EQ(WindowTextBytes(control), expected.text) << "component " << expected.label;
    // Of the five masked bits, only WS_CHILD and WS_VISIBLE may be set; no other style bits are
    // checked.
    EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_DISABLED),
              WS_CHILD | WS_VISIBLE)
        << "component " << expected.label;
    EXPECT_EQ(GetWindowLongA(control, GWL_EXSTYLE), 0) << "component " << expected.label;
  }
}

TEST_F(MainWindowTest, ChildrenAreStackedInTheFormsOrder) {
  // GW_CHILD gives the topmost child and GW_HWNDNEXT steps downward, so this list runs from top to
  // bottom; the final null check rejects any extra child.
  const MainFormComponent kFromTop[] = {编辑框5, 标签6, 编辑框4, 编辑框3, 编辑框2, 标签5, 标签4, 标签3, 标签1, 编辑框1};
  HWND child = GetWindow(window_, GW_CHILD);
  for (MainFormComponent expected : kFromTop) {
    EXPECT_EQ(child, Control(expected)) << "component " << expected;
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, nullptr) << "no other child window";
}

TEST_F(MainWindowTest, CarriesTheIconGroupsLargeAndSmallImages) {
  const struct {
    int index;
    LONG size;
  } kIcons[] = {{GCLP_HICON, 32}, {GCLP_HICONSM, 16}};
  for (const auto& expected : kIcons) {
    const HICON icon = reinterpret_cast<HICON>(GetClassLongPtrA(window_, expected.index));
    ASSERT_NE(icon, nullptr) << "class icon " << expected.index;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, expected.size);
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  }
}

TEST_F(MainWindowTest, ManifestAsksForCommonControls6OfThisArchitecture) {
  // Resource type 24 is RT_MANIFEST, and ID 1 is the manifest the loader reads for an executable.
  const HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  ASSERT_NE(resource, nullptr);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
  // The resource data carries no terminator, so the string is built from its reported size.
  const std::string manifest(bytes, SizeofResource(nullptr, resource));
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  // The common controls asked for must be of the executable's own architecture, and only those.
#ifdef _WIN64
  const std::string own = "amd64", other = "x86";
#else
  const std::string own = "x86", other = "amd64";
#endif
  EXPECT_NE(manifest.find("processorArchitecture=\"" + own + "\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\""),
            std::string::npos);
  // The other architecture must not appear in any processorArchitecture attribute of the manifest.
  EXPECT_EQ(manifest.find("processorArchitecture=\"" + other + "\""), std::string::npos);
}

}  // namespace
