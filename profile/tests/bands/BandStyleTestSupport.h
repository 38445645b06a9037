#pragma once
// Checks shared by the band style tests: the fields every band style files in the bases' part, the
// sizes of a style's layouts, and the registry of its layouts.
#include <gtest/gtest.h>

#include <cstddef>

#include "RvDbProfileViewBandStyle.h"
#include "RvRsLabelLayout.h"

namespace rvpfbandtest {

// The name, description, title and draw-label mode; the height and components are left to the caller.
inline void expectSameBandBase(const RvDbProfileViewBandStyle& a, const RvDbProfileViewBandStyle& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.titleWidth(), b.titleWidth());
  EXPECT_EQ(a.titleTextContent(), b.titleTextContent());
  EXPECT_EQ(a.titleTextAttachmentType(), b.titleTextAttachmentType());
  EXPECT_EQ(a.drawLabelMode(), b.drawLabelMode());
}

// The number of components of each of the two styles' layouts.
template <class Style>
void expectSameLayoutSizes(Style& a, Style& b) {
  for (int k = 0; k < Style::kLayoutCount; ++k) {
    EXPECT_EQ(a.layoutAt(typename Style::LayoutKind(k)).count(), b.layoutAt(typename Style::LayoutKind(k)).count())
        << k;
  }
}

// The registry lists the style's own layouts, by mode, in registration order: row k gives the name
// (through `name`) and the mode (0 simple only, 1 extended only, 2 both) of layout kind k.
template <class Style, class Row, std::size_t N, class Name>
void expectBandRegistry(Style& style, const Row (&rows)[N], Name name) {
  for (const RvPf::ViewBandDrawLabelMode mode : {RvPf::kDrawLabelMode0, RvPf::kDrawLabelMode1}) {
    const int otherOnly = mode == RvPf::kDrawLabelMode0 ? 1 : 0;
    int index = 0;
    for (std::size_t k = 0; k < N; ++k) {
      if (rows[k].mode == otherOnly) continue;
      ASSERT_LT(index, style.layoutCount(mode)) << k;
      EXPECT_EQ(style.layoutObjectAt(index, mode), &style.layoutAt(typename Style::LayoutKind(k))) << k;
      EXPECT_EQ(style.layoutNameAt(index, mode), CString(name(rows[k]))) << k;
      ++index;
    }
    EXPECT_EQ(style.layoutCount(mode), index) << mode;
  }
}

}  // namespace rvpfbandtest
