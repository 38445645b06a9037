// The host program's pictures of a drawing made outside the project (data/outside-picture.dxf, written
// by ezdxf: platform/testing/ezdxf_check.py picture): what its layers, blocks, polylines and MTexts ask
// for, as the program draws it on white paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rvimage.h"
#include "rvtestfont.h"
#include "rvtext.h"
#include "../rx/RunHostProgram.h"

namespace runner_picture_test {

namespace fs = std::filesystem;

std::string pictureFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The numbers of an attribute's value ("12.5,3 14,3" gives 12.5, 3, 14, 3).
std::vector<double> pictureNumbers(const std::string& value) {
  std::vector<double> out;
  std::string token;
  std::stringstream s(value);
  while (std::getline(s, token, ' ')) {
    std::stringstream pair(token);
    for (std::string part; std::getline(pair, part, ',');)
      if (!part.empty()) out.push_back(std::stod(part));
  }
  return out;
}

// The elements of the SVG document whose tag is `tag`, each as its text up to its end.
std::vector<std::string> pictureElements(const std::string& svg, const std::string& tag) {
  std::vector<std::string> out;
  for (size_t at = svg.find("<" + tag + " "); at != std::string::npos; at = svg.find("<" + tag + " ", at + 1))
    out.push_back(svg.substr(at, svg.find('>', at) - at));
  return out;
}

std::string pictureAttribute(const std::string& element, const std::string& name) {
  const size_t at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  const size_t from = at + name.size() + 3;
  return element.substr(from, element.find('"', from) - from);
}

class RunnerPicture : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rv_runner_picture_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string dxf = std::string(RV_TEST_DATA_DIR) + "/outside-picture.dxf";
    const hostprogram::RunResult r = hostprogram::runCommand(
        "cd '" + folder.string() + "' && '" + (hostprogram::binFolder() / ("rvhost" + hostprogram::kSfx)).string() +
        "' --quiet --open '" + dxf + "' --svg picture.svg --png picture.png");
    ASSERT_EQ(r.status, 0) << r.output;
    svg = pictureFileText(folder / "picture.svg");
    ASSERT_TRUE(rvReadImageFile(rv::fromUtf8((folder / "picture.png").string()), image));
    // The line from (0, 0) to (100, 0) on the dashed layer gives the picture's scale and origin.
    for (const std::string& line : pictureElements(svg, "polyline")) {
      if (pictureAttribute(line, "stroke-dasharray").empty()) continue;
      dashed = line;
      const std::vector<double> p = pictureNumbers(pictureAttribute(line, "points"));
      ASSERT_EQ(p.size(), 4u) << line;
      scale = (p[2] - p[0]) / 100.0;
      originX = p[0];
      originY = p[1];
    }
    ASSERT_GT(scale, 0.0) << svg;
  }
  void TearDown() override { fs::remove_all(folder); }

  // The pixel of a drawing point (x right, y up in the drawing; down in the picture).
  uint32_t pixelAt(double x, double y) const {
    const int px = static_cast<int>(originX + x * scale), py = static_cast<int>(originY - y * scale);
    return image.pixels[static_cast<size_t>(py) * static_cast<size_t>(image.width) + static_cast<size_t>(px)];
  }

  fs::path folder;
  std::string svg;
  RvImage image;
  std::string dashed;
  double scale = 0.0, originX = 0.0, originY = 0.0;
};

// The ByLayer line takes its layer's line type: DASHED as ezdxf defines it in the file, a dash of 1.27
// and a gap of 0.254 drawing units.
TEST_F(RunnerPicture, AByLayerLineTakesItsLayersLineType) {
  const std::vector<double> dashes = pictureNumbers(pictureAttribute(dashed, "stroke-dasharray"));
  ASSERT_EQ(dashes.size(), 2u) << dashed;
  EXPECT_NEAR(dashes[0], 1.27 * scale, 2e-3);
  EXPECT_NEAR(dashes[1], 0.254 * scale, 2e-3);
}

// The lines on the layer that is off (red) and on the frozen one (green) are not drawn; nothing else of
// those colours is stroked.
TEST_F(RunnerPicture, LayersOffOrFrozenAreNotDrawn) {
  for (const std::string& line : pictureElements(svg, "polyline")) {
    EXPECT_EQ(line.find("stroke=\"#ff0000\""), std::string::npos) << line;
    EXPECT_EQ(line.find("stroke=\"#00ff00\""), std::string::npos) << line;
  }
  // Nor do they count in the picture's extents: the drawing's top is the masked MText's, at y = 281.25.
  EXPECT_EQ(pixelAt(50, 150), 0xFFFFFFu);
}

// The circle of radius 10 in the block inserted at scales 2 and 0.5 is an ellipse 40 wide and 10 high.
TEST_F(RunnerPicture, ACircleInABlockScaledUnevenlyIsAnEllipse) {
  bool found = false;
  for (const std::string& outline : pictureElements(svg, "polyline")) {
    const std::vector<double> p = pictureNumbers(pictureAttribute(outline, "points"));
    if (p.size() < 40) continue;
    found = true;
    double x0 = p[0], x1 = p[0], y0 = p[1], y1 = p[1];
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
      x0 = std::min(x0, p[i]);
      x1 = std::max(x1, p[i]);
      y0 = std::min(y0, p[i + 1]);
      y1 = std::max(y1, p[i + 1]);
    }
    EXPECT_NEAR((x1 - x0) / scale, 40.0, 0.05);
    EXPECT_NEAR((y1 - y0) / scale, 10.0, 0.05);
    EXPECT_NEAR((x0 + x1) / 2, originX + 250 * scale, 0.05);
    EXPECT_NEAR((y0 + y1) / 2, originY - 50 * scale, 0.05);
  }
  EXPECT_TRUE(found) << svg;
}

// The polyline of constant width 4 is a stroke 4 drawing units wide.
TEST_F(RunnerPicture, APolylineIsAsWideAsItsWidth) {
  bool found = false;
  for (const std::string& line : pictureElements(svg, "polyline")) {
    const std::vector<double> p = pictureNumbers(pictureAttribute(line, "points"));
    if (p.size() != 4 || std::fabs(p[1] - (originY - 200 * scale)) > 1e-2) continue;
    found = true;
    EXPECT_NEAR(std::stod(pictureAttribute(line, "stroke-width")), 4 * scale, 1e-2) << line;
  }
  EXPECT_TRUE(found) << svg;
}

// "Один {\C1;Два}": the second word is red and follows the first, as far along as the font measures
// "Один " at the height 5.
TEST_F(RunnerPicture, MTextRunsTakeTheirInlineColours) {
  bool first = false, second = false;
  for (const std::string& text : pictureElements(svg, "text")) {
    const size_t close = svg.find("</text>", svg.find(text));
    const std::string shown = svg.substr(svg.find(text) + text.size() + 1, close - svg.find(text) - text.size() - 1);
    const std::string transform = pictureAttribute(text, "transform");
    const std::vector<double> at = pictureNumbers(transform.substr(10, transform.find(')') - 10));
    if (shown == "Один ") {
      first = true;
      EXPECT_EQ(pictureAttribute(text, "fill"), "#000000");
      EXPECT_NEAR(at[0], originX + 200 * scale, 1e-2);
    }
    if (shown == "Два") {
      second = true;
      EXPECT_EQ(pictureAttribute(text, "fill"), "#ff0000");
      EXPECT_NEAR(at[0], originX + (200 + rvTestFontWidth(u"Один ", 5.0)) * scale, 1e-2);
    }
  }
  EXPECT_TRUE(first && second) << svg;
}

// The MText "Маска" at (230, 280), 5 high, masks in the colour behind the drawing: on the picture, a plot,
// that is the white paper. The line at y = 275 runs under it: hidden by the mask, drawn beside it.
TEST_F(RunnerPicture, AMaskIsThePapersColour) {
  EXPECT_NE(pixelAt(215, 275), 0xFFFFFFu);                                         // the line, left of the mask
  EXPECT_EQ(pixelAt(229.5, 275), 0xFFFFFFu);                                       // in the margin on the left
  EXPECT_EQ(pixelAt(230 + rvTestFontWidth(u"Маска", 5.0) + 0.6, 275), 0xFFFFFFu);  // in the margin on the right
  EXPECT_NE(pixelAt(295, 275), 0xFFFFFFu);                                         // the line, right of it
}

}  // namespace runner_picture_test
