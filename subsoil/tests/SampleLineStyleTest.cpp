// The geology section line style: its components, its stroke and the reading of older styles.
#include <memory>

#include "GeologyTestSupport.h"
#include "RvDbGeologySampleLineStyle.h"

namespace {

using GeologyLineStyleTest = rvgotest::GeologyDrawingTest;

// A style with extra components appended to both lists, as older or damaged styles carry them.
class RvGoTestLineStyleWithMore : public RvDbGeologySampleLineStyle {
public:
  explicit RvGoTestLineStyleWithMore(int extra) {
    for (int i = 0; i < extra; ++i) {
      mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Проекция", this, true, false));
      mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(u"Проекция", this, true, false));
    }
  }
};

// The style's record of the version with its lists and the given reals after the version.
std::string lineStyleBytes(const RvDbGeologySampleLineStyle& style, Adesk::UInt32 version,
                           std::initializer_list<double> reals) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
  style.RvDbObjectStyle::dwgOutFields(&filer);
  filer.writeUInt32(version);
  for (double value : reals) filer.writeDouble(value);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace

TEST_F(GeologyLineStyleTest, NewStyleComponents) {
  const RvDbGeologySampleLineStyle style;
  const ACHAR* names[] = {u"Сегмент", u"Штрих", u"Вершина", u"Стрелка направления"};
  const bool visible[] = {true, true, false, false};
  ASSERT_EQ(style.displayStyle2dCount(), 4);
  ASSERT_EQ(style.displayStyle3dCount(), 4);
  for (int i = 0; i < 4; ++i) {
    for (RvRsDisplayStyle* component : {style.displayStyle2dAt(i), style.displayStyle3dAt(i)}) {
      EXPECT_EQ(component->name(), CString(names[i])) << i;
      EXPECT_EQ(component->visible(), visible[i]) << i;
    }
  }
  EXPECT_EQ(style.stroke(), 10.0);
  EXPECT_EQ(style.displayBoreholeProjection(nullptr), nullptr);
  EXPECT_EQ(style.displayBoreholeProjectionLine(nullptr), nullptr);
}

// Six components become four with the first real as the stroke; five or seven stay; version 0 reads no
// stroke; a newer version is refused and changes nothing; the current version files and reads back.
TEST_F(GeologyLineStyleTest, ReadingOlderAndNewerStyles) {
  RvGoTestLineStyleWithMore six(2);
  RvDbGeologySampleLineStyle read;
  ASSERT_EQ(rvgotest::readRecord(read, lineStyleBytes(six, 1, {7.5, 99.0})), Acad::eOk);
  EXPECT_EQ(read.displayStyle2dCount(), 4);
  EXPECT_EQ(read.displayStyle3dCount(), 4);
  EXPECT_EQ(read.displayStyle2dAt(3)->name(), CString(u"Стрелка направления"));
  EXPECT_EQ(read.stroke(), 7.5);
  for (int extra : {1, 3}) {
    RvGoTestLineStyleWithMore more(extra);
    RvDbGeologySampleLineStyle other;
    ASSERT_EQ(rvgotest::readRecord(other, lineStyleBytes(more, 2, {4.0})), Acad::eOk);
    EXPECT_EQ(other.displayStyle2dCount(), 4 + extra);
    EXPECT_EQ(other.displayStyle3dCount(), 4 + extra);
  }
  // A version-0 record holds no stroke: it ends after the version and the stroke stays as it was.
  RvDbGeologySampleLineStyle first;
  first.setStroke(3.0);
  ASSERT_EQ(rvgotest::readRecord(first, lineStyleBytes(six, 0, {})), Acad::eOk);
  EXPECT_EQ(first.stroke(), 3.0);
  EXPECT_EQ(first.displayStyle2dCount(), 4);
  RvDbGeologySampleLineStyle newer;
  newer.setStroke(3.0);
  EXPECT_EQ(static_cast<int>(rvgotest::readRecord(newer, lineStyleBytes(six, 3, {7.5}))), 301);
  EXPECT_EQ(newer.displayStyle2dCount(), 4);
  EXPECT_EQ(newer.stroke(), 3.0);
  RvDbGeologySampleLineStyle source;
  source.setStroke(-2.0);
  source.displayStyle3dAt(2)->setVisible(true);
  RvDbGeologySampleLineStyle back;
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(back.stroke(), -2.0);
  EXPECT_TRUE(back.displayStyle3dAt(2)->visible());
  EXPECT_FALSE(back.displayStyle2dAt(2)->visible());
  EXPECT_EQ(rvgotest::recordBytes(back, &db), rvgotest::recordBytes(source, &db));
  std::unique_ptr<AcRxObject> copy(source.clone());
  EXPECT_EQ(rvgotest::recordBytes(*RvDbGeologySampleLineStyle::cast(copy.get())), rvgotest::recordBytes(source));
}
