// Pictures of what was drawn as pixels and PNG files: the composed picture painted through cairo.
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "RvGiPicture.h"
#include "gisvg.h"
#include "rvgifont.h"
#include "rvfile.h"
#include "rvtext.h"

namespace {

namespace rvpic = rvgi_picture;


struct PngCairoSurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct PngCairoFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using PngSurface = std::unique_ptr<cairo_surface_t, PngCairoSurfaceFree>;
using PngContext = std::unique_ptr<cairo_t, PngCairoFree>;

// "#rrggbb" as red, green and blue in 0..1; white for anything else.
void pngBackgroundRgb(const std::string& text, double rgb[3]) {
  rgb[0] = rgb[1] = rgb[2] = 1.0;
  if (text.size() != 7 || text[0] != '#') return;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
  if (end != text.c_str() + 7) return;
  rgb[0] = ((value >> 16) & 0xFF) / 255.0;
  rgb[1] = ((value >> 8) & 0xFF) / 255.0;
  rgb[2] = (value & 0xFF) / 255.0;
}

void pngRingsPath(cairo_t* cr, const std::vector<rvpic::Ring>& rings) {
  cairo_new_path(cr);
  for (const rvpic::Ring& r : rings) {
    if (r.points.empty()) continue;
    cairo_move_to(cr, r.points[0].x, r.points[0].y);
    for (size_t i = 1; i < r.points.size(); ++i) cairo_line_to(cr, r.points[i].x, r.points[i].y);
    if (r.closed) cairo_close_path(cr);
  }
}

// Cairo's angles, like the picture's, turn from x towards y (clockwise as seen).
void pngArcPath(cairo_t* cr, const rvpic::Shape& shape) {
  cairo_new_path(cr);
  const double from = shape.startAngle, to = shape.startAngle + shape.sweep;
  if (shape.sweep >= 0.0) cairo_arc(cr, shape.centre.x, shape.centre.y, shape.radius, from, to);
  else cairo_arc_negative(cr, shape.centre.x, shape.centre.y, shape.radius, from, to);
  if (shape.arcType == kAcGiArcSector) cairo_line_to(cr, shape.centre.x, shape.centre.y);
  if (shape.arcType != kAcGiArcSimple) cairo_close_path(cr);
}

void pngSource(cairo_t* cr, const rvpic::Shape& shape) {
  cairo_set_source_rgba(cr, shape.paint.red / 255.0, shape.paint.green / 255.0, shape.paint.blue / 255.0,
                        shape.paint.opacity);
}

void pngStroke(cairo_t* cr, const rvpic::Shape& shape) {
  pngSource(cr, shape);
  cairo_set_line_width(cr, shape.paint.strokeWidth);
  cairo_set_dash(cr, shape.paint.dashes.empty() ? nullptr : shape.paint.dashes.data(),
                 static_cast<int>(shape.paint.dashes.size()), 0.0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
}

void pngFill(cairo_t* cr, const rvpic::Shape& shape) {
  pngSource(cr, shape);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
}

void pngText(cairo_t* cr, const rvpic::Shape& shape) {
  cairo_select_font_face(cr, kRvGiFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, shape.fontSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, shape.text.c_str(), &extents);
  cairo_translate(cr, shape.centre.x, shape.centre.y);
  cairo_rotate(cr, -shape.angle * M_PI / 180.0);
  cairo_scale(cr, shape.widthFactor, shape.mirrored ? -1.0 : 1.0);
  if (std::fabs(shape.skew) > 1e-9) {
    cairo_matrix_t skew;
    cairo_matrix_init(&skew, 1.0, 0.0, std::tan(shape.skew * M_PI / 180.0), 1.0, 0.0, 0.0);
    cairo_transform(cr, &skew);
  }
  // Squeezed or stretched to the length the picture gives the text.
  if (extents.x_advance > 0.0 && shape.length > 0.0) cairo_scale(cr, shape.length / extents.x_advance, 1.0);
  pngSource(cr, shape);
  cairo_move_to(cr, 0.0, 0.0);
  cairo_show_text(cr, shape.text.c_str());
  cairo_new_path(cr);
}

void pngPaintShape(cairo_t* cr, const rvpic::Picture& picture, const rvpic::Shape& shape) {
  cairo_save(cr);
  for (size_t clip : shape.clips) {
    cairo_new_path(cr);
    for (const std::vector<rvpic::Pt>& r : picture.clips[clip].rings) {
      if (r.empty()) continue;
      cairo_move_to(cr, r[0].x, r[0].y);
      for (size_t i = 1; i < r.size(); ++i) cairo_line_to(cr, r[i].x, r[i].y);
      cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);  // intersects with the clips already in force
  }
  switch (shape.kind) {
    case rvpic::Shape::kDot:
      cairo_new_path(cr);
      cairo_arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0.0, 2 * M_PI);
      pngSource(cr, shape);
      cairo_fill_preserve(cr);
      pngStroke(cr, shape);
      break;
    case rvpic::Shape::kCircle:
      cairo_new_path(cr);
      cairo_arc(cr, shape.centre.x, shape.centre.y, shape.radius, 0.0, 2 * M_PI);
      if (shape.filled) pngFill(cr, shape);
      else pngStroke(cr, shape);
      break;
    case rvpic::Shape::kArc:
      pngArcPath(cr, shape);
      if (shape.filled) pngFill(cr, shape);
      else pngStroke(cr, shape);
      break;
    case rvpic::Shape::kText: pngText(cr, shape); break;
    case rvpic::Shape::kPath:
      pngRingsPath(cr, shape.rings);
      if (shape.filled) pngFill(cr, shape);
      else pngStroke(cr, shape);
      break;
  }
  cairo_restore(cr);
}

// The picture painted on a surface of its size; null when it is too large.
PngSurface pngPaint(const rvpic::Picture& picture) {
  const double w = std::ceil(picture.width), h = std::ceil(picture.height);
  if (!(w >= 1.0) || !(h >= 1.0) || w > kRvImageMaxSide || h > kRvImageMaxSide ||
      w * h > static_cast<double>(kRvImageMaxPixels))
    return nullptr;
  PngSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  PngContext cr(cairo_create(surface.get()));
  double rgb[3];
  pngBackgroundRgb(picture.background, rgb);
  cairo_set_source_rgb(cr.get(), rgb[0], rgb[1], rgb[2]);
  cairo_paint(cr.get());
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
  for (const rvpic::Shape& shape : picture.shapes) pngPaintShape(cr.get(), picture, shape);
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace

bool rvgiToImage(const RvGiDisplayList& list, RvImage& image, const RvGiSvgOptions& options) {
  image = RvImage();
  const PngSurface surface = pngPaint(rvgi_picture::compose(list, options));
  if (!surface) return false;
  const int w = cairo_image_surface_get_width(surface.get()), h = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  image.width = w;
  image.height = h;
  image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
    for (int x = 0; x < w; ++x) image.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + x] = row[x] & 0xFFFFFFu;
  }
  return true;
}

bool rvgiWritePng(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options) {
  if (path == nullptr || *path == 0) return false;
  const PngSurface surface = pngPaint(rvgi_picture::compose(list, options));
  if (!surface) return false;
  // Beside the file first, so that a write that fails or is killed leaves the previous picture.
  return rv::replaceFileBy(rv::osPath(path), [&surface](const std::string& temporary) {
    return cairo_surface_write_to_png(surface.get(), temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  });
}
