/*
 * Wraps GDI acquisitions in RAII types whose destructors undo them: BeginPaint is paired with
 * EndPaint, the whole-screen DC with ReleaseDC, and SelectObject with a reselection of the object
 * it replaced. Declare an ObjectSelection after the DC scope it uses, so that destruction in
 * reverse order restores the object before the DC is given back.
 */
#pragma once

#include <windows.h>

// Device contexts and selections that give themselves back on every path out.

class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_;
  HDC dc_;
};

class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HDC dc_;
};

class ObjectSelection {
 public:
  ObjectSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ObjectSelection() { SelectObject(dc_, previous_); }
  ObjectSelection(const ObjectSelection&) = delete;
  ObjectSelection& operator=(const ObjectSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};
