#pragma once
// The record of what was drawn on a device context, and its rendering to a PNG picture.
//
// A window keeps the record of its last paint (rvWindowPicture); a bitmap keeps the record of everything
// drawn on it while a memory device context held it (rvBitmapPicture). Calls are recorded in device
// coordinates (the viewport origin already applied), each with the drawing state in force.
#include <memory>
#include <string>
#include <vector>

#include "windows.h"

enum class RvGdiOp {
  FillRect,      // rect filled with brush
  FrameRect,     // rect outlined with brush colour, one pixel
  InvertRect,    // rect
  Rectangle,     // rect outlined with pen, filled with brush
  RoundRect,     // rect, corner size in points[0]
  Ellipse,       // rect
  Polyline,      // points, with pen
  Polygon,       // points, outlined with pen, filled with brush
  Pixel,         // points[0] in textColor
  Text,          // text at rect.left/top (rect is the text cell box), font, textColor, bkMode, bkColor
  Edge,          // rect, edge, flags
  FocusRect,     // rect
  FrameControl,  // rect, type in edge, state in flags
  Icon,          // rect, icon handle value in edge
  Image,         // rect, image list handle value in edge, image index in flags
  Blt,           // rect = destination, points[0] = source origin, rop in flags, source record
  PatBlt,        // rect with brush, rop in flags
};

struct RvGdiCall;
struct RvGdiRecording {
  LONG width = 0;
  LONG height = 0;
  std::vector<RvGdiCall> calls;
};

struct RvGdiCall {
  RvGdiOp op;
  RECT rect{};
  std::vector<POINT> points;
  std::u16string text;
  // Pen: style (PS_*), width, colour; brush: style (BS_*), colour.
  UINT penStyle = PS_SOLID;
  int penWidth = 1;
  COLORREF penColor = 0;
  UINT brushStyle = BS_SOLID;
  COLORREF brushColor = 0xFFFFFF;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  LOGFONTW font{};
  UINT edge = 0;
  UINT flags = 0;
  RECT clip{};  // the clip rectangle in force; empty when none
  std::shared_ptr<const RvGdiRecording> source;
};

// The record of a window's last paint (WM_PAINT, WM_PRINTCLIENT into a window DC, or GetDC drawing since).
const RvGdiRecording* rvWindowPicture(HWND window);
// The record of what was drawn on a bitmap; null for a handle that is not a bitmap.
const RvGdiRecording* rvBitmapPicture(HBITMAP bitmap);
// The record a device context draws into (a window's or its bitmap's).
const RvGdiRecording* rvDcPicture(HDC dc);

// Renders a record to a PNG file of its size on a white ground, written as rv::replaceFileBy writes (a
// file replaced keeps its mode); false when the file cannot be written.
bool rvGdiWritePng(const RvGdiRecording& recording, const std::string& path);

// The text of every Text call, in drawing order: the quickest way for a test to see what was written.
std::vector<std::u16string> rvGdiTexts(const RvGdiRecording& recording);
