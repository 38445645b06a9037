#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "RvGiPicture.h"
#include "gisvg.h"
#include "rvtext.h"

namespace {

namespace rvpic = rvgi_picture;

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


class SvgEmitter {
public:
  explicit SvgEmitter(const rvpic::Picture& picture) : mPicture(picture) {}

  std::string emit() {
    mOut << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(mPicture.width) << "\" height=\""
         << num(mPicture.height) << "\" viewBox=\"0 0 " << num(mPicture.width) << ' ' << num(mPicture.height)
         << "\">\n"
         << "<rect width=\"100%\" height=\"100%\" fill=\"" << xmlEscape(mPicture.background) << "\"/>\n";
    clipDefinitions();
    mOut << "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const rvpic::Shape& shape : mPicture.shapes) {
      enterClips(shape.clips);
      this->shape(shape);
    }
    enterClips({});
    mOut << "</g>\n</svg>\n";
    return mOut.str();
  }

private:
  static std::string pointList(const std::vector<rvpic::Pt>& pts) {
    std::string s;
    for (const rvpic::Pt& p : pts) {
      if (!s.empty()) s += ' ';
      s += num(p.x) + ',' + num(p.y);
    }
    return s;
  }

  static std::string pathData(const std::vector<rvpic::Ring>& rings) {
    std::string d;
    for (const rvpic::Ring& r : rings) {
      if (r.points.empty()) continue;
      if (!d.empty()) d += ' ';
      d += 'M' + num(r.points[0].x) + ',' + num(r.points[0].y);
      for (size_t i = 1; i < r.points.size(); ++i) d += " L" + num(r.points[i].x) + ',' + num(r.points[i].y);
      if (r.closed) d += " Z";
    }
    return d;
  }

  void clipDefinitions() {
    if (mPicture.clips.empty()) return;
    mOut << "<defs>\n";
    for (size_t i = 0; i < mPicture.clips.size(); ++i) {
      std::vector<rvpic::Ring> rings;
      for (const auto& r : mPicture.clips[i].rings) rings.push_back({r, true});
      mOut << "<clipPath id=\"clip" << i << "\"><path d=\"" << pathData(rings) << "\"/></clipPath>\n";
    }
    mOut << "</defs>\n";
  }

  // Nested groups, one per clip in force: the open ones that the next shape shares stay open.
  void enterClips(const std::vector<size_t>& clips) {
    size_t common = 0;
    while (common < mOpen.size() && common < clips.size() && mOpen[common] == clips[common]) ++common;
    while (mOpen.size() > common) {
      mOut << "</g>\n";
      mOpen.pop_back();
    }
    for (size_t i = common; i < clips.size(); ++i) {
      mOut << "<g clip-path=\"url(#clip" << clips[i] << ")\">\n";
      mOpen.push_back(clips[i]);
    }
  }

  static std::string style(const rvpic::Shape& shape, bool filled) {
    const std::string c = shape.paint.hex();
    std::string s = filled ? " stroke=\"none\" fill=\"" + c + "\" fill-rule=\"evenodd\""
                           : " stroke=\"" + c + "\" stroke-width=\"" + num(shape.paint.strokeWidth) + "\" fill=\"none\"";
    if (shape.paint.opacity < 1.0) s += " opacity=\"" + num(shape.paint.opacity) + "\"";
    if (!filled && !shape.paint.dashes.empty()) {
      std::string list;
      for (double d : shape.paint.dashes) list += (list.empty() ? "" : " ") + num(d);
      s += " stroke-dasharray=\"" + list + "\"";
    }
    return s;
  }

  void shape(const rvpic::Shape& shape) {
    switch (shape.kind) {
      case rvpic::Shape::kDot:
        mOut << "<circle cx=\"" << num(shape.centre.x) << "\" cy=\"" << num(shape.centre.y) << "\" r=\""
             << num(shape.radius) << "\" stroke=\"" << shape.paint.hex() << "\" stroke-width=\""
             << num(shape.paint.strokeWidth) << "\" fill=\"" << shape.paint.hex() << "\""
             << (shape.paint.opacity < 1.0 ? " opacity=\"" + num(shape.paint.opacity) + "\"" : std::string()) << "/>\n";
        return;
      case rvpic::Shape::kCircle:
        mOut << "<circle cx=\"" << num(shape.centre.x) << "\" cy=\"" << num(shape.centre.y) << "\" r=\""
             << num(shape.radius) << "\"" << style(shape, shape.filled) << "/>\n";
        return;
      case rvpic::Shape::kText:
        text(shape);
        return;
      case rvpic::Shape::kPath:
        break;
    }
    if (shape.rings.size() == 1) {
      const rvpic::Ring& r = shape.rings[0];
      mOut << (r.closed ? "<polygon" : "<polyline") << " points=\"" << pointList(r.points) << "\""
           << style(shape, shape.filled) << "/>\n";
      return;
    }
    mOut << "<path d=\"" << pathData(shape.rings) << "\"" << style(shape, shape.filled) << "/>\n";
  }

  void text(const rvpic::Shape& shape) {
    std::string transform = "translate(" + num(shape.centre.x) + ' ' + num(shape.centre.y) + ") rotate(" +
                            num(-shape.angle) + ")";
    if (std::fabs(shape.widthFactor - 1.0) > 1e-9) transform += " scale(" + num(shape.widthFactor) + " 1)";
    if (std::fabs(shape.skew) > 1e-9) transform += " skewX(" + num(shape.skew) + ")";
    mOut << "<text x=\"0\" y=\"0\" transform=\"" << transform << "\" font-family=\"sans-serif\" font-size=\""
         << num(shape.fontSize) << "\" textLength=\"" << num(shape.length)
         << "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" << shape.paint.hex() << "\"";
    if (shape.paint.opacity < 1.0) mOut << " opacity=\"" << num(shape.paint.opacity) << "\"";
    mOut << " xml:space=\"preserve\">" << xmlEscape(shape.text) << "</text>\n";
  }

  const rvpic::Picture& mPicture;
  std::ostringstream mOut;
  std::vector<size_t> mOpen;
};

}  // namespace

std::string rvgiToSvg(const RvGiDisplayList& list, const RvGiSvgOptions& options) {
  return SvgEmitter(rvgi_picture::compose(list, options)).emit();
}

bool rvgiWriteSvg(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options) {
  if (path == nullptr || *path == 0) return false;
  std::ofstream file(rv::osPath(path), std::ios::binary | std::ios::trunc);
  if (!file) return false;
  const std::string svg = rvgiToSvg(list, options);
  file.write(svg.data(), static_cast<std::streamsize>(svg.size()));
  return static_cast<bool>(file);
}
