/*
 * Builds a form's edit box as a child EDIT control in the default GUI font, at least tall enough
 * for one line of that font. Also supplies the box's fixed colours for the parent's paint message.
 */
#include "runtime/window/edit_box.h"

#include "runtime/window/gdi_scopes.h"

namespace {

constexpr DWORD kEditBoxStyle = WS_CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;

// Reads the font's line height from a screen device context with the font selected into it.
int LineHeight(HGDIOBJ font) {
  ScreenDc screen;
  ObjectSelection selection(screen.Dc(), font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Dc(), &metrics);
  return metrics.tmHeight;
}

// A box too low for one line of its font and the sunken edge above and below it grows to fit.
int HeightFittingOneLine(int height, HGDIOBJ font) {
  // A 13-pixel line and 2-pixel edges give a minimum of 17, so a described height of 12 becomes
  // 17, while a height of 20 stays 20.
  const int minimum = LineHeight(font) + 2 * GetSystemMetrics(SM_CYEDGE);
  return height < minimum ? minimum : height;
}

}  // namespace

HWND CreateEditBoxControl(HWND parent, int controlId, const Component& box) {
  const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  // The control identifier goes in the menu argument, as it does for child windows. The style has
  // no WS_VISIBLE, so the control stays hidden until it is shown.
  const HWND control =
      CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", box.text.Bytes(), kEditBoxStyle, box.left, box.top, box.width,
                      HeightFittingOneLine(box.height, font), parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), GetModuleHandleA(nullptr), nullptr);
  // FALSE asks for no immediate redraw of the still hidden control.
  if (control != nullptr) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

HBRUSH PaintEditBoxColours(HDC dc) {
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  // A stock brush, so nothing has to free it.
  return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}
