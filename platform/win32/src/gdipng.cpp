// Renders a drawing record to a PNG picture through cairo, so that a control's look can be checked by eye.
#include <cairo.h>

#include <cmath>

#include "rvfile.h"
#include "rvgdi.h"
#include "rvtext.h"

namespace {

void setColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void clipTo(cairo_t* cr, const RECT& clip) {
  if (IsRectEmpty(&clip)) return;
  cairo_rectangle(cr, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
  cairo_clip(cr);
}

void rectPath(cairo_t* cr, const RECT& r, double inset) {
  cairo_rectangle(cr, r.left + inset, r.top + inset, r.right - r.left - 2 * inset, r.bottom - r.top - 2 * inset);
}

void dash(cairo_t* cr, UINT style) {
  static const double dashes[] = {6, 2};
  static const double dots[] = {1, 1};
  if (style == PS_DASH) cairo_set_dash(cr, dashes, 2, 0);
  else if (style == PS_DOT || style == PS_DASHDOT || style == PS_DASHDOTDOT) cairo_set_dash(cr, dots, 2, 0);
  else cairo_set_dash(cr, nullptr, 0, 0);
}

// Fills the current path with the call's brush and strokes it with its pen, as GDI's shapes do.
void fillAndStroke(cairo_t* cr, const RvGdiCall& c) {
  if (c.brushStyle != BS_NULL) {
    setColor(cr, c.brushColor);
    cairo_fill_preserve(cr);
  }
  if (c.penStyle != PS_NULL) {
    setColor(cr, c.penColor);
    cairo_set_line_width(cr, c.penWidth);
    dash(cr, c.penStyle);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_new_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, COLORREF color) {
  setColor(cr, color);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// One ring of a 3D edge: top and left in one colour, bottom and right in the other.
void edgeRing(cairo_t* cr, const RECT& r, UINT flags, COLORREF topLeft, COLORREF bottomRight) {
  double l = r.left + 0.5, t = r.top + 0.5, rr = r.right - 0.5, b = r.bottom - 0.5;
  if ((flags & BF_LEFT) != 0) line(cr, l, t, l, b, topLeft);
  if ((flags & BF_TOP) != 0) line(cr, l, t, rr, t, topLeft);
  if ((flags & BF_RIGHT) != 0) line(cr, rr, t, rr, b, bottomRight);
  if ((flags & BF_BOTTOM) != 0) line(cr, l, b, rr, b, bottomRight);
}

void drawEdge(cairo_t* cr, const RvGdiCall& c) {
  RECT r = c.rect;
  if ((c.flags & BF_MIDDLE) != 0) {
    setColor(cr, c.brushColor);
    rectPath(cr, r, 0);
    cairo_fill(cr);
  }
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), face = GetSysColor(COLOR_3DLIGHT);
  if ((c.edge & BDR_RAISEDOUTER) != 0) edgeRing(cr, r, c.flags, face, dark);
  if ((c.edge & BDR_SUNKENOUTER) != 0) edgeRing(cr, r, c.flags, shadow, light);
  if ((c.edge & 0x3) != 0) InflateRect(&r, -1, -1);
  if ((c.edge & BDR_RAISEDINNER) != 0) edgeRing(cr, r, c.flags, light, shadow);
  if ((c.edge & BDR_SUNKENINNER) != 0) edgeRing(cr, r, c.flags, dark, face);
}

void drawText(cairo_t* cr, const RvGdiCall& c) {
  LONG height = c.rect.bottom - c.rect.top;
  if (c.bkMode == OPAQUE) {
    setColor(cr, c.bkColor);
    rectPath(cr, c.rect, 0);
    cairo_fill(cr);
  }
  cairo_select_font_face(cr, "DejaVu Sans Mono", c.font.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         c.font.lfWeight >= FW_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // The mono face advances 0.602 of its size: this size makes its glyphs fill the fixed cells.
  cairo_set_font_size(cr, rvFontCharWidth(height) / 0.602);
  setColor(cr, c.textColor);
  std::string utf8 = rv::toUtf8(c.text);
  cairo_move_to(cr, c.rect.left, c.rect.top + height - height / 4.0);
  cairo_show_text(cr, utf8.c_str());
  if (c.font.lfUnderline) line(cr, c.rect.left, c.rect.bottom - 1.5, c.rect.right, c.rect.bottom - 1.5, c.textColor);
}

void drawFrameControl(cairo_t* cr, const RvGdiCall& c) {
  RvGdiCall edge = c;
  edge.edge = (c.flags & DFCS_PUSHED) != 0 ? EDGE_SUNKEN : EDGE_RAISED;
  edge.flags = BF_RECT | BF_MIDDLE;
  if (c.edge == DFC_BUTTON && (c.flags & 0x1F) != DFCS_BUTTONPUSH) edge.edge = EDGE_SUNKEN;
  drawEdge(cr, edge);
  if ((c.flags & DFCS_CHECKED) != 0) {
    setColor(cr, 0);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, c.rect.left + 3, (c.rect.top + c.rect.bottom) / 2.0);
    cairo_line_to(cr, (c.rect.left + c.rect.right) / 2.0, c.rect.bottom - 3);
    cairo_line_to(cr, c.rect.right - 3, c.rect.top + 3);
    cairo_stroke(cr);
  }
  if (c.edge == DFC_SCROLL) {
    double cx = (c.rect.left + c.rect.right) / 2.0, cy = (c.rect.top + c.rect.bottom) / 2.0;
    double dir = (c.flags & 0xF) == DFCS_SCROLLUP ? -1 : 1;
    setColor(cr, (c.flags & DFCS_INACTIVE) != 0 ? GetSysColor(COLOR_GRAYTEXT) : 0);
    cairo_move_to(cr, cx - 3, cy - 1.5 * dir);
    cairo_line_to(cr, cx + 3, cy - 1.5 * dir);
    cairo_line_to(cr, cx, cy + 1.5 * dir);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void render(cairo_t* cr, const RvGdiRecording& recording);

void drawCall(cairo_t* cr, const RvGdiCall& c) {
  cairo_save(cr);
  clipTo(cr, c.clip);
  switch (c.op) {
    case RvGdiOp::FillRect:
    case RvGdiOp::PatBlt:
      if (c.brushStyle != BS_NULL) {
        setColor(cr, c.brushColor);
        rectPath(cr, c.rect, 0);
        cairo_fill(cr);
      }
      break;
    case RvGdiOp::FrameRect:
      setColor(cr, c.brushColor);
      cairo_set_line_width(cr, 1);
      rectPath(cr, c.rect, 0.5);
      cairo_stroke(cr);
      break;
    case RvGdiOp::InvertRect:
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      cairo_set_source_rgb(cr, 1, 1, 1);
      rectPath(cr, c.rect, 0);
      cairo_fill(cr);
      break;
    case RvGdiOp::Rectangle:
    case RvGdiOp::RoundRect:
      rectPath(cr, c.rect, 0.5);
      fillAndStroke(cr, c);
      break;
    case RvGdiOp::Ellipse: {
      double w = c.rect.right - c.rect.left - 1, h = c.rect.bottom - c.rect.top - 1;
      if (w <= 0 || h <= 0) break;
      cairo_save(cr);
      cairo_translate(cr, c.rect.left + 0.5 + w / 2, c.rect.top + 0.5 + h / 2);
      cairo_scale(cr, w / 2, h / 2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      fillAndStroke(cr, c);
      break;
    }
    case RvGdiOp::Polyline:
    case RvGdiOp::Polygon: {
      for (size_t i = 0; i < c.points.size(); ++i) {
        double x = c.points[i].x + 0.5, y = c.points[i].y + 0.5;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
      }
      RvGdiCall shape = c;
      if (c.op == RvGdiOp::Polygon) cairo_close_path(cr);
      else shape.brushStyle = BS_NULL;
      fillAndStroke(cr, shape);
      break;
    }
    case RvGdiOp::Pixel:
      setColor(cr, c.textColor);
      cairo_rectangle(cr, c.points[0].x, c.points[0].y, 1, 1);
      cairo_fill(cr);
      break;
    case RvGdiOp::Text: drawText(cr, c); break;
    case RvGdiOp::Edge: drawEdge(cr, c); break;
    case RvGdiOp::FocusRect: {
      static const double dots[] = {1, 1};
      cairo_set_dash(cr, dots, 2, 0);
      setColor(cr, 0);
      cairo_set_line_width(cr, 1);
      rectPath(cr, c.rect, 0.5);
      cairo_stroke(cr);
      break;
    }
    case RvGdiOp::FrameControl: drawFrameControl(cr, c); break;
    case RvGdiOp::Icon:
    case RvGdiOp::Image:
      setColor(cr, c.op == RvGdiOp::Icon ? RGB(70, 110, 170) : c.brushColor);
      rectPath(cr, c.rect, 1);
      cairo_fill(cr);
      break;
    case RvGdiOp::Blt:
      if (c.source != nullptr) {
        rectPath(cr, c.rect, 0);
        cairo_clip(cr);
        cairo_translate(cr, c.rect.left - c.points[0].x, c.rect.top - c.points[0].y);
        render(cr, *c.source);
      }
      break;
  }
  cairo_restore(cr);
}

void render(cairo_t* cr, const RvGdiRecording& recording) {
  for (const auto& c : recording.calls) drawCall(cr, c);
}

}  // namespace

bool rvGdiWritePng(const RvGdiRecording& recording, const std::string& path) {
  int width = std::max<LONG>(1, recording.width);
  int height = std::max<LONG>(1, recording.height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  render(cr, recording);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // Through a temporary file beside it (rvfile.h): a failed write keeps the old picture, and a picture
  // replaced keeps its mode.
  const bool ok = rv::replaceFileBy(path, [surface](const std::string& temporary) {
    return cairo_surface_write_to_png(surface, temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  });
  cairo_surface_destroy(surface);
  return ok;
}
