#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "gisvg.h"
#include "rvtext.h"

namespace {

// The colour of the standard palette's hue group k (0-23, 15 degrees apart) at full saturation and value.
void hueRgb(int k, double rgb[3]) {
  const double h = 15.0 * k;
  const int sector = static_cast<int>(h / 60.0);
  const double f = (h - 60.0 * sector) / 60.0;
  const double up = std::floor(255.0 * f), down = std::floor(255.0 * (1.0 - f));
  switch (sector) {
    case 0: rgb[0] = 255; rgb[1] = up; rgb[2] = 0; break;
    case 1: rgb[0] = down; rgb[1] = 255; rgb[2] = 0; break;
    case 2: rgb[0] = 0; rgb[1] = 255; rgb[2] = up; break;
    case 3: rgb[0] = 0; rgb[1] = down; rgb[2] = 255; break;
    case 4: rgb[0] = up; rgb[1] = 0; rgb[2] = 255; break;
    default: rgb[0] = 255; rgb[1] = 0; rgb[2] = down; break;
  }
}

}  // namespace

bool rvgiPaletteRgb(Adesk::UInt16 index, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue) {
  static const Adesk::UInt8 kFirst[10][3] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                                             {0, 255, 255}, {0, 0, 255},   {255, 0, 255},   {255, 255, 255},
                                             {128, 128, 128}, {192, 192, 192}};
  static const Adesk::UInt8 kGreys[6] = {51, 80, 105, 130, 190, 255};
  if (index == 0 || index > 255) return false;
  if (index < 10) {
    red = kFirst[index][0];
    green = kFirst[index][1];
    blue = kFirst[index][2];
    return true;
  }
  if (index >= 250) {
    red = green = blue = kGreys[index - 250];
    return true;
  }
  // 10-249: 24 hues of ten shades; even shades are the pure hue, odd ones the hue half way to white,
  // each pair darker than the one before.
  static const double kValue[5] = {255, 165, 127, 76, 38};
  const int k = (index - 10) / 10, shade = index % 10;
  double rgb[3];
  hueRgb(k, rgb);
  Adesk::UInt8* out[3] = {&red, &green, &blue};
  for (int i = 0; i < 3; ++i) {
    double c = rgb[i];
    if (shade % 2 == 1) c = std::floor(127.0 + c / 2.0 + 0.5);
    c = std::floor(c * kValue[shade / 2] / 255.0 + 0.5);
    *out[i] = static_cast<Adesk::UInt8>(std::clamp(c, 0.0, 255.0));
  }
  return true;
}

namespace {

std::string hexColor(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
  return buf;
}

std::string num(double v) {
  if (!std::isfinite(v)) v = 0.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  // Trim trailing zeros to keep the pictures small.
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters other than tab are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') out += ' ';
        else out += c;
    }
  }
  return out;
}

// The text as shown: unless drawn raw, the host's control codes become their characters (%%d degree,
// %%c diameter, %%p plus-minus, %%% percent, %%nnn the character of that code) and the underline and
// overline switches (%%u, %%o) are dropped.
std::u16string shownText(const std::u16string& text, bool raw) {
  if (raw) return text;
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%' || i + 2 >= text.size() || text[i + 1] != u'%') {
      out.push_back(text[i]);
      continue;
    }
    const char16_t code = text[i + 2];
    size_t used = 3;
    switch (code) {
      case u'd': case u'D': out.push_back(u'\u00B0'); break;
      case u'c': case u'C': out.push_back(u'\u2300'); break;
      case u'p': case u'P': out.push_back(u'\u00B1'); break;
      case u'%': out.push_back(u'%'); break;
      case u'u': case u'U': case u'o': case u'O': break;
      default:
        if (code >= u'0' && code <= u'9') {
          unsigned value = 0;
          size_t k = i + 2;
          while (k < text.size() && k < i + 5 && text[k] >= u'0' && text[k] <= u'9') value = value * 10 + (text[k++] - u'0');
          out.push_back(static_cast<char16_t>(value));
          used = k - i;
        } else {
          out.append(text, i, 3);  // not a control code: shown as it stands
        }
    }
    i += used - 1;
  }
  return out;
}

class SvgPainter {
public:
  SvgPainter(const RvGiDisplayList& list, const RvGiSvgOptions& options) : mList(list), mOptions(options) {}

  std::string paint() {
    fit();
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(mWidth) << "\" height=\"" << num(mHeight)
        << "\" viewBox=\"0 0 " << num(mWidth) << ' ' << num(mHeight) << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"" << xmlEscape(mOptions.background) << "\"/>\n"
        << "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const RvGiPrimitive& prim : mList.primitives()) paintPrimitive(out, prim);
    out << "</g>\n</svg>\n";
    return out.str();
  }

private:
  // The scale and offset that put the drawing's plan extents inside the picture.
  void fit() {
    const double margin = std::max(0.0, mOptions.margin);
    mMargin = margin;
    AcGePoint3d lo, hi;
    if (!mList.extents(lo, hi)) {
      mWidth = std::max(1.0, mOptions.width);
      mHeight = mWidth * 0.75;
      return;
    }
    const double dx = hi.x - lo.x, dy = hi.y - lo.y;
    const double innerW = std::max(1.0, mOptions.width - 2.0 * margin);
    const double innerH = std::max(1.0, mOptions.maxHeight - 2.0 * margin);
    // The larger scale that fits both ways; a drawing without width or height takes the other one.
    double scale = 0.0;
    if (dx > 0.0) scale = innerW / dx;
    if (dy > 0.0 && (scale == 0.0 || dy * scale > innerH)) scale = innerH / dy;
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
    mScale = scale;
    mWidth = std::max(dx * scale, 1.0) + 2.0 * margin;
    mHeight = std::max(dy * scale, 1.0) + 2.0 * margin;
    // Centre the drawing in the picture.
    mMinX = lo.x - ((mWidth - 2.0 * margin) / scale - dx) / 2.0;
    mMaxY = hi.y + ((mHeight - 2.0 * margin) / scale - dy) / 2.0;
    mDiagonal = std::hypot(dx, dy);
  }

  double px(const AcGePoint3d& p) const { return mMargin + (p.x - mMinX) * mScale; }
  double py(const AcGePoint3d& p) const { return mMargin + (mMaxY - p.y) * mScale; }

  std::string color(const RvGiTraits& t) const {
    if (t.hasTrueColor) return hexColor(t.trueColor.red(), t.trueColor.green(), t.trueColor.blue());
    Adesk::UInt16 index = t.colorIndex;
    if (index == 256 && mOptions.layerColor) {
      const AcCmEntityColor c = mOptions.layerColor(t.layerId);
      if (c.isByColor()) return hexColor(c.red(), c.green(), c.blue());
      index = c.colorIndex();
    }
    if (index == 7 || index == 0 || index > 255) return mOptions.darkBackground ? "#ffffff" : "#000000";
    Adesk::UInt8 r, g, b;
    rvgiPaletteRgb(index, r, g, b);
    return hexColor(r, g, b);
  }

  double strokeWidth(const RvGiTraits& t) const {
    int lw = static_cast<int>(t.lineWeight);
    if (lw < 0) lw = static_cast<int>(mOptions.defaultLineWeight);
    if (lw < 0) lw = 25;
    return std::max(0.75, lw / 100.0 * mOptions.pixelsPerMillimetre);
  }

  std::string style(const RvGiPrimitive& prim, bool filled) const {
    const std::string c = color(prim.traits);
    // A wide polyline is as wide as its width at the picture's scale, never thinner than its line weight.
    const double width = std::max(strokeWidth(prim.traits), prim.width * mScale);
    std::string s = " stroke=\"" + c + "\" stroke-width=\"" + num(width) + "\" fill=\"" +
                    (filled ? c : std::string("none")) + "\"";
    if (prim.traits.transparencyAlpha < 255) s += " opacity=\"" + num(prim.traits.transparencyAlpha / 255.0) + "\"";
    return s + dashes(prim);
  }

  // The line type's pattern at the primitive's line type scale, in pixels; a dot is a short dash.
  std::string dashes(const RvGiPrimitive& prim) const {
    if (!mOptions.lineTypePattern || prim.traits.lineTypeId.isNull()) return {};
    const std::vector<double> pattern = mOptions.lineTypePattern(prim.traits.lineTypeId);
    std::string list;
    double total = 0.0;
    for (double d : pattern) {
      const double len = std::isfinite(d) ? std::fabs(d) * prim.traits.lineTypeScale * mScale : 0.0;
      const double px = d == 0.0 ? 0.5 : len;
      total += px;
      if (!list.empty()) list += ' ';
      list += num(px);
    }
    // A pattern too fine to see is drawn continuous, as the host does.
    if (list.empty() || !(total >= 2.0)) return {};
    return " stroke-dasharray=\"" + list + "\"";
  }

  std::string pointList(const std::vector<AcGePoint3d>& pts) const {
    std::string s;
    for (const AcGePoint3d& p : pts) {
      if (!s.empty()) s += ' ';
      s += num(px(p)) + ',' + num(py(p));
    }
    return s;
  }

  void paintPath(std::ostream& out, const RvGiPrimitive& prim, const std::vector<AcGePoint3d>& pts, bool closed,
                 bool filled) const {
    if (pts.empty()) return;
    if (pts.size() == 1) {
      out << "<circle cx=\"" << num(px(pts[0])) << "\" cy=\"" << num(py(pts[0])) << "\" r=\""
          << num(strokeWidth(prim.traits)) << "\"" << style(prim, true) << "/>\n";
      return;
    }
    out << (closed ? "<polygon" : "<polyline") << " points=\"" << pointList(pts) << "\"" << style(prim, filled)
        << "/>\n";
  }

  bool planNormal(const AcGeVector3d& n) const { return n.isParallelTo(AcGeVector3d::kZAxis); }

  void paintPrimitive(std::ostream& out, const RvGiPrimitive& prim) const {
    const bool fill = prim.traits.fillType == kAcGiFillAlways;
    switch (prim.kind) {
      case RvGiPrimitive::kPolyline:
        paintPath(out, prim, prim.points, false, false);
        break;
      case RvGiPrimitive::kPolygon:
        paintPath(out, prim, prim.points, true, fill);
        break;
      case RvGiPrimitive::kCircle:
        if (planNormal(prim.normal)) {
          out << "<circle cx=\"" << num(px(prim.center)) << "\" cy=\"" << num(py(prim.center)) << "\" r=\""
              << num(prim.radius * mScale) << "\"" << style(prim, fill) << "/>\n";
        } else {
          paintPath(out, prim, prim.outline(deviation()), true, fill);
        }
        break;
      case RvGiPrimitive::kArc: {
        const bool closed = prim.arcType != kAcGiArcSimple;
        paintPath(out, prim, prim.outline(deviation()), closed, closed && fill);
        break;
      }
      case RvGiPrimitive::kText:
        paintText(out, prim);
        break;
      case RvGiPrimitive::kShell:
        paintShell(out, prim, fill);
        break;
      case RvGiPrimitive::kMesh:
        paintMesh(out, prim);
        break;
      case RvGiPrimitive::kXline:
      case RvGiPrimitive::kRay:
        paintInfinite(out, prim);
        break;
    }
  }

  // Chord height allowed for tessellated curves: half a pixel.
  double deviation() const { return mScale > 0.0 ? 0.5 / mScale : 0.01; }

  void paintText(std::ostream& out, const RvGiPrimitive& prim) const {
    if (prim.text.empty() || prim.height <= 0.0) return;
    const AcGeVector3d dir = prim.direction;
    const double angle = std::atan2(dir.y, dir.x) * 180.0 / AcGe::kPi;
    // The height is the height of capitals; a sans-serif capital is about 0.72 of the font size.
    const double fontSize = prim.height * mScale / 0.72;
    std::string transform = "translate(" + num(px(prim.position)) + ' ' + num(py(prim.position)) + ") rotate(" +
                            num(-angle) + ")";
    if (std::fabs(prim.widthFactor - 1.0) > 1e-9 && prim.widthFactor > 0.0)
      transform += " scale(" + num(prim.widthFactor) + " 1)";
    if (std::fabs(prim.oblique) > 1e-9) transform += " skewX(" + num(-prim.oblique * 180.0 / AcGe::kPi) + ")";
    // The text is stretched to the width the display list gives it, so that the picture and its extents agree.
    const std::u16string shown = shownText(prim.text, prim.raw);
    const double length = prim.height * AcGiTextStyle::kCharAdvance * static_cast<double>(shown.size()) * mScale;
    out << "<text x=\"0\" y=\"0\" transform=\"" << transform << "\" font-family=\"sans-serif\" font-size=\""
        << num(fontSize) << "\" textLength=\"" << num(length) << "\" lengthAdjust=\"spacingAndGlyphs\" fill=\""
        << color(prim.traits) << "\"";
    if (prim.traits.transparencyAlpha < 255) out << " opacity=\"" << num(prim.traits.transparencyAlpha / 255.0) << "\"";
    out << " xml:space=\"preserve\">" << xmlEscape(rv::toUtf8(shown)) << "</text>\n";
  }

  void paintShell(std::ostream& out, const RvGiPrimitive& prim, bool fill) const {
    const std::vector<Adesk::Int32>& faces = prim.faceList;
    size_t i = 0;
    while (i < faces.size()) {
      const Adesk::Int32 count = faces[i] < 0 ? -faces[i] : faces[i];
      std::vector<AcGePoint3d> pts;
      for (Adesk::Int32 k = 1; k <= count && i + k < faces.size(); ++k) {
        const Adesk::Int32 idx = faces[i + k];
        if (idx >= 0 && static_cast<size_t>(idx) < prim.points.size()) pts.push_back(prim.points[idx]);
      }
      paintPath(out, prim, pts, true, fill && faces[i] > 0);
      i += static_cast<size_t>(count) + 1;
    }
  }

  void paintMesh(std::ostream& out, const RvGiPrimitive& prim) const {
    for (Adesk::UInt32 r = 0; r < prim.rows; ++r) {
      std::vector<AcGePoint3d> row(prim.points.begin() + r * prim.columns,
                                   prim.points.begin() + (r + 1) * prim.columns);
      paintPath(out, prim, row, false, false);
    }
    for (Adesk::UInt32 c = 0; c < prim.columns; ++c) {
      std::vector<AcGePoint3d> col;
      for (Adesk::UInt32 r = 0; r < prim.rows; ++r) col.push_back(prim.points[r * prim.columns + c]);
      paintPath(out, prim, col, false, false);
    }
  }

  // Unbounded lines reach past the picture on the sides where they are unbounded.
  void paintInfinite(std::ostream& out, const RvGiPrimitive& prim) const {
    if (prim.points.size() < 2) return;
    const AcGePoint3d a = prim.points[0], b = prim.points[1];
    AcGeVector3d u(b.x - a.x, b.y - a.y, 0.0);
    if (u.isZeroLength()) return;
    u.normalize();
    const double reach = (mDiagonal + mWidth / std::max(mScale, 1e-12)) * 2.0 + 1.0;
    const AcGePoint3d from = prim.kind == RvGiPrimitive::kXline ? a - u * reach : a;
    paintPath(out, prim, {from, a + u * reach}, false, false);
  }

  const RvGiDisplayList& mList;
  const RvGiSvgOptions& mOptions;
  double mScale = 1.0;
  double mWidth = 0.0;
  double mHeight = 0.0;
  double mMinX = 0.0;
  double mMaxY = 0.0;
  double mMargin = 0.0;
  double mDiagonal = 0.0;
};

}  // namespace

std::string rvgiToSvg(const RvGiDisplayList& list, const RvGiSvgOptions& options) {
  return SvgPainter(list, options).paint();
}

bool rvgiWriteSvg(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options) {
  if (path == nullptr || *path == 0) return false;
  std::ofstream file(rv::osPath(path), std::ios::binary | std::ios::trunc);
  if (!file) return false;
  const std::string svg = rvgiToSvg(list, options);
  file.write(svg.data(), static_cast<std::streamsize>(svg.size()));
  return static_cast<bool>(file);
}
