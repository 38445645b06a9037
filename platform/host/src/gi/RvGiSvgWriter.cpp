/*
 * Maps colour-table indexes to RGB values and turns a display list into SVG text, either as a
 * string or as a file. Both SVG entry points differ only in the sink they give to the buffered
 * writer; the emitter above it composes the picture and streams elements into it as they arrive.
 * The frame has to come before the shapes, because it writes the header and the clip definitions
 * that later groups refer to by index. Buffered text reaches the sink only when a chunk fills or
 * when finish() is called, so each caller ends with finish().
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <string_view>

#include "RvGiPicture.h"
#include "gisvg.h"
#include "rvgifont.h"
#include "rvfile.h"
#include "rvtext.h"

#include "../RvHugePages.h"

namespace {

namespace rvpic = rvgi_picture;

// The colour of the standard palette's hue group k (0-23, 15 degrees apart) at full saturation and value.
void hueRgb(int k, double rgb[3]) {
  // Within each 60-degree sector one channel stays at 255, one at 0 and the third ramps. For k =
  // 5, h is 75, so the sector is 1, f is 0.25 and down is floor(191.25), giving (191, 255, 0).
  // With k at most 23, h ends at 345 and the default case covers sector 5.
  const double h = 15.0 * k;
  const int sector = static_cast<int>(h / 60.0);
  const double f = (h - 60.0 * sector) / 60.0;
  const double up = std::floor(255.0 * f), down = std::floor(255.0 * (1.0 - f));
  switch (sector) {
    case 0:
      rgb[0] = 255;
      rgb[1] = up;
      rgb[2] = 0;
      break;
    case 1:
      rgb[0] = down;
      rgb[1] = 255;
      rgb[2] = 0;
      break;
    case 2:
      rgb[0] = 0;
      rgb[1] = 255;
      rgb[2] = up;
      break;
    case 3:
      rgb[0] = 0;
      rgb[1] = down;
      rgb[2] = 255;
      break;
    case 4:
      rgb[0] = up;
      rgb[1] = 0;
      rgb[2] = 255;
      break;
    default:
      rgb[0] = 255;
      rgb[1] = 0;
      rgb[2] = down;
      break;
  }
}

}  // namespace

// Returns false for 0 and for anything above 255, and then leaves the three outputs untouched, so
// callers must check the result before using them.
bool rvgiPaletteRgb(Adesk::UInt16 index, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue) {
  static const Adesk::UInt8 kFirst[10][3] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                             {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {255, 255, 255},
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
  // Index 34 gives k = 2 and shade 4: hue (255, 127, 0) scaled by 127/255 becomes (127, 63, 0).
  // Index 11 gives k = 0 and shade 1: red is first lightened to (255, 127, 127), then scaled by
  // 255/255. The lightening has to precede the scaling, or the darker odd shades would come out
  // too bright.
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

// The picture's text, written out in pieces as it grows: a large drawing's picture is never held whole
// when it goes to a file.
class SvgOut {
public:
  // The sink gets a pointer into the buffer that is valid only during the call, and returns false
  // to refuse the data. There is no flush on destruction, so text still in the buffer is lost
  // unless finish() is called.
  explicit SvgOut(std::function<bool(const char*, size_t)> sink) : mSink(std::move(sink)) { mBuffer.reserve(kChunk); }
  SvgOut(const SvgOut&) = delete;
  SvgOut& operator=(const SvgOut&) = delete;

  SvgOut& operator<<(std::string_view text) {
    mBuffer.append(text);
    if (mBuffer.size() >= kChunk) flush();
    return *this;
  }
  // Does not test the chunk size, so the buffer may run somewhat past kChunk until the next string
  // is appended.
  SvgOut& operator<<(char c) {
    mBuffer.push_back(c);
    return *this;
  }
  SvgOut& operator<<(size_t n) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return *this << std::string_view(buf, static_cast<size_t>(end - buf));
  }
  // A number with at most three decimals, trailing zeros dropped ("-0" as "0"), as "%.3f" rounds it.
  SvgOut& num(double v) {
    // NaN and infinity have no form that SVG accepts as a number, so they are written as 0.
    if (!std::isfinite(v)) v = 0.0;
    char buf[400];  // room for the widest double in fixed notation
    // to_chars ignores the locale, so the decimal mark is a point everywhere. The fixed three
    // decimals also guarantee that a point is present, which stops the zero trimming there:
    // 100.000 becomes "100." and then "100", not "1".
    char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3).ptr;
    while (end > buf && end[-1] == '0') --end;
    if (end > buf && end[-1] == '.') --end;
    std::string_view text(buf, static_cast<size_t>(end - buf));
    // Small negatives end up here: -0.0004 is formatted as "-0.000" and trimmed to "-0".
    if (text == "-0") text = "0";
    return *this << text;
  }
  SvgOut& point(const rvpic::Pt& p) {
    num(p.x) << ',';
    return num(p.y);
  }
  SvgOut& colour(const rvpic::Paint& paint) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const uint8_t parts[3] = {paint.red, paint.green, paint.blue};
    // Exactly seven characters with no terminator, which is why the length is passed explicitly
    // below. (255, 128, 0) gives #ff8000.
    char text[7] = {'#'};
    for (int i = 0; i < 3; ++i) {
      text[1 + 2 * i] = kDigits[parts[i] >> 4];
      text[2 + 2 * i] = kDigits[parts[i] & 0xF];
    }
    return *this << std::string_view(text, sizeof text);
  }
  SvgOut& escaped(std::string_view s) {
    for (char c : s) {
      switch (c) {
        case '&': *this << "&amp;"; break;
        case '<': *this << "&lt;"; break;
        case '>': *this << "&gt;"; break;
        case '"': *this << "&quot;"; break;
        // The unsigned cast matters where char is signed: bytes of multi-byte UTF-8 characters
        // would otherwise compare as negative and be replaced by spaces. Line breaks do become
        // spaces.
        default:
          // Control characters other than tab are not allowed in XML 1.0.
          *this << (static_cast<unsigned char>(c) < 0x20 && c != '\t' ? ' ' : c);
      }
    }
    return *this;
  }

  // Hands what is left to the sink; false when the sink refused any of it.
  bool finish() {
    flush();
    return mGood;
  }

private:
  static constexpr size_t kChunk = 1 << 16;

  void flush() {
    // Once the sink has refused a chunk it is not called again. Later text is still accepted but
    // dropped, so emitting code needs no error checks and the failure shows up in finish().
    if (mGood && !mBuffer.empty()) mGood = mSink(mBuffer.data(), mBuffer.size());
    mBuffer.clear();
  }

  std::function<bool(const char*, size_t)> mSink;
  std::string mBuffer;
  bool mGood = true;
};

// Writes the picture as it is composed: the frame and the clip regions, each shape in turn, the end.
class SvgEmitter {
public:
  explicit SvgEmitter(SvgOut& out) : mOut(out) {}

  void emit(const RvGiDisplayList& list, const RvGiSvgOptions& options) {
    rvpic::composeEach(
        list, options, [this](const rvpic::Picture& frame) { begin(frame); },
        [this](const rvpic::Shape& shape) {
          enterClips(shape.clips);
          // The explicit this-> is needed because the lambda's parameter hides the member function
          // of the same name.
          this->shape(shape);
        });
    // An empty clip list closes whatever clip groups the last shape left open, so that the closing
    // tags that follow match the outer group and the root.
    enterClips({});
    mOut << "</g>\n</svg>\n";
  }

private:
  void begin(const rvpic::Picture& frame) {
    mOut << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    mOut.num(frame.width) << "\" height=\"";
    mOut.num(frame.height) << "\" viewBox=\"0 0 ";
    mOut.num(frame.width) << ' ';
    mOut.num(frame.height) << "\">\n<rect width=\"100%\" height=\"100%\" fill=\"";
    mOut.escaped(frame.background) << "\"/>\n";
    clipDefinitions(frame);
    mOut << "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  }

  void pointList(const std::vector<rvpic::Pt>& pts) {
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i > 0) mOut << ' ';
      mOut.point(pts[i]);
    }
  }

  void pathData(const std::vector<rvpic::Ring>& rings) {
    bool first = true;
    for (const rvpic::Ring& r : rings) {
      // Empty rings are skipped, and the separator depends on what has been written rather than on
      // the ring's position.
      if (r.points.empty()) continue;
      if (!first) mOut << ' ';
      first = false;
      mOut << 'M';
      mOut.point(r.points[0]);
      for (size_t i = 1; i < r.points.size(); ++i) {
        mOut << " L";
        mOut.point(r.points[i]);
      }
      if (r.closed) mOut << " Z";
    }
  }

  // An arc as SVG arc commands: a whole turn in two halves (one command cannot end where it starts).
  void arcData(const rvpic::Shape& shape) {
    auto at = [&](double angle) {
      return rvpic::Pt{shape.centre.x + shape.radius * std::cos(angle),
                       shape.centre.y + shape.radius * std::sin(angle)};
    };
    // Angles are in radians. More than half a turn is split in two, so no piece exceeds 180
    // degrees and the large-arc flag can stay 0. A sweep of 3*pi/2 becomes two arcs of 135
    // degrees; a full turn from 0 goes through pi and back to the start.
    const double sweep = std::clamp(shape.sweep, -2.0 * M_PI, 2.0 * M_PI);
    const int pieces = std::fabs(sweep) > M_PI ? 2 : 1;
    mOut << 'M';
    mOut.point(at(shape.startAngle));
    for (int i = 1; i <= pieces; ++i) {
      mOut << " A";
      mOut.num(shape.radius) << ',';
      mOut.num(shape.radius) << " 0 0," << (sweep > 0.0 ? '1' : '0') << ' ';
      mOut.point(at(shape.startAngle + sweep * i / pieces));
    }
    // A sector runs through the centre before closing, a simple arc stays open, and any other type
    // is closed straight across its chord.
    if (shape.arcType == kAcGiArcSector) {
      mOut << " L";
      mOut.point(shape.centre);
    }
    if (shape.arcType != kAcGiArcSimple) mOut << " Z";
  }

  void clipDefinitions(const rvpic::Picture& frame) {
    if (frame.clips.empty()) return;
    mOut << "<defs>\n";
    for (size_t i = 0; i < frame.clips.size(); ++i) {
      std::vector<rvpic::Ring> rings;
      for (const auto& r : frame.clips[i].rings) rings.push_back({r, true});
      // The id is the position in frame.clips, the same number that enterClips writes into its
      // references, so the two must stay in step.
      mOut << "<clipPath id=\"clip" << i << "\"><path d=\"";
      pathData(rings);
      mOut << "\"/></clipPath>\n";
    }
    mOut << "</defs>\n";
  }

  // Nested groups, one per clip in force: the open ones that the next shape shares stay open.
  void enterClips(const std::vector<size_t>& clips) {
    // Nesting makes the clips intersect. With 0 and 1 open and a shape that needs 0 and 2, the
    // common prefix is one long: group 1 is closed and group 2 opened inside 0. Order counts,
    // since only a shared prefix is kept.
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

  void opacity(const rvpic::Paint& paint) {
    if (paint.opacity >= 1.0) return;
    mOut << " opacity=\"";
    mOut.num(paint.opacity) << '"';
  }

  void style(const rvpic::Shape& shape, bool filled) {
    if (filled) {
      mOut << " stroke=\"none\" fill=\"";
      // The even-odd rule lets a ring lying inside another cut a hole, whichever way either is
      // drawn.
      mOut.colour(shape.paint) << "\" fill-rule=\"evenodd\"";
    } else {
      mOut << " stroke=\"";
      mOut.colour(shape.paint) << "\" stroke-width=\"";
      mOut.num(shape.paint.strokeWidth) << "\" fill=\"none\"";
    }
    opacity(shape.paint);
    if (filled || shape.paint.dashes.empty()) return;
    mOut << " stroke-dasharray=\"";
    for (size_t i = 0; i < shape.paint.dashes.size(); ++i) {
      if (i > 0) mOut << ' ';
      mOut.num(shape.paint.dashes[i]);
    }
    mOut << '"';
  }

  // Leaves the element open so that the caller can add its paint attributes and close it.
  void circle(const rvpic::Shape& shape) {
    mOut << "<circle cx=\"";
    mOut.num(shape.centre.x) << "\" cy=\"";
    mOut.num(shape.centre.y) << "\" r=\"";
    mOut.num(shape.radius) << '"';
  }

  void shape(const rvpic::Shape& shape) {
    switch (shape.kind) {
      case rvpic::Shape::kDot:
        // A dot is both filled and stroked in one colour, so it measures twice the radius plus the
        // stroke width: radius 1 with width 0.5 is 2.5 across.
        circle(shape);
        mOut << " stroke=\"";
        mOut.colour(shape.paint) << "\" stroke-width=\"";
        mOut.num(shape.paint.strokeWidth) << "\" fill=\"";
        mOut.colour(shape.paint) << '"';
        opacity(shape.paint);
        mOut << "/>\n";
        return;
      case rvpic::Shape::kCircle:
        circle(shape);
        style(shape, shape.filled);
        mOut << "/>\n";
        return;
      case rvpic::Shape::kArc:
        mOut << "<path d=\"";
        arcData(shape);
        mOut << '"';
        style(shape, shape.filled);
        mOut << "/>\n";
        return;
      case rvpic::Shape::kText: text(shape); return;
      case rvpic::Shape::kPath: break;
    }
    // Only a single ring can be a polygon or polyline; several rings must share one path for the
    // even-odd fill to see them together.
    if (shape.rings.size() == 1) {
      const rvpic::Ring& r = shape.rings[0];
      mOut << (r.closed ? "<polygon" : "<polyline") << " points=\"";
      pointList(r.points);
      mOut << '"';
      style(shape, shape.filled);
      mOut << "/>\n";
      return;
    }
    mOut << "<path d=\"";
    pathData(shape.rings);
    mOut << '"';
    style(shape, shape.filled);
    mOut << "/>\n";
  }

  void text(const rvpic::Shape& shape) {
    // The transforms act on the text from last to first: skew, scale, rotate, then move from the
    // origin into place. The angle is negated because SVG turns clockwise for positive values, and
    // both it and the skew are in degrees, unlike the arc angles.
    mOut << "<text x=\"0\" y=\"0\" transform=\"translate(";
    mOut.num(shape.centre.x) << ' ';
    mOut.num(shape.centre.y) << ") rotate(";
    mOut.num(-shape.angle) << ')';
    if (std::fabs(shape.widthFactor - 1.0) > 1e-9 || shape.mirrored) {
      mOut << " scale(";
      mOut.num(shape.widthFactor) << (shape.mirrored ? " -1)" : " 1)");
    }
    if (std::fabs(shape.skew) > 1e-9) {
      mOut << " skewX(";
      mOut.num(shape.skew) << ')';
    }
    mOut << "\" font-family=\"" << kRvGiFontFamily << ", sans-serif\" font-size=\"";
    // The text length applies before the transform and makes a viewer fit the run to it even with
    // a substitute font. A length of 100 with a width factor of 0.8 therefore covers 80 units.
    mOut.num(shape.fontSize) << "\" textLength=\"";
    mOut.num(shape.length) << "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"";
    mOut.colour(shape.paint) << '"';
    opacity(shape.paint);
    mOut << " xml:space=\"preserve\">";
    mOut.escaped(shape.text) << "</text>\n";
  }

  SvgOut& mOut;
  // Indexes of the clip groups now open, outermost first; it must match the group tags written so
  // far.
  std::vector<size_t> mOpen;
};

}  // namespace

std::string rvgiToSvg(const RvGiDisplayList& list, const RvGiSvgOptions& options) {
  std::string svg;
  SvgOut out([&svg](const char* data, size_t size) {
    rvhost::makeRoom(svg, size);
    svg.append(data, size);
    return true;
  });
  SvgEmitter(out).emit(list, options);
  // Without this a picture smaller than one chunk would come back empty. The result can be ignored
  // because this sink accepts everything.
  out.finish();
  return svg;
}

bool rvgiWriteSvg(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options) {
  if (path == nullptr || *path == 0) return false;
  // Beside the file first, so that a write that fails or is killed leaves the previous picture.
  return rv::replaceFileBy(rv::osPath(path), [&](const std::string& temporary) {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    SvgOut out([&file](const char* data, size_t size) {
      file.write(data, static_cast<std::streamsize>(size));
      return static_cast<bool>(file);
    });
    SvgEmitter(out).emit(list, options);
    // The last chunk goes to the stream here, before the file is closed.
    if (!out.finish()) return false;
    // Closing pushes out the stream's own buffer, which can still fail, for example on a full
    // disk, so the state is tested afterwards.
    file.close();
    return static_cast<bool>(file);
  });
}
