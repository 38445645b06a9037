// Proxy graphics in drawing files: a drawing saved with a module's entity keeps what the entity draws,
// so that a host without the module draws its proxy the same; the proxy files them back unchanged; a
// file of the layout before them still reads (its proxies draw nothing); graphics that name no entity
// of the file refuse it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "acgi.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvdwgitems.h"
#include "rxregsvc.h"

namespace {

// A module's entity: a triangle outline round its corner and a circle beside it, in red.
class RvFileGraphicsMark : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvFileGraphicsMark);
  AcGePoint3d corner;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writePoint3d(corner);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
    if (es != Acad::eOk) return es;
    f->readPoint3d(&corner);
    return f->filerStatus();
  }

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
    mode->subEntityTraits().setColor(1);
    const AcGePoint3d outline[4] = {corner, corner + AcGeVector3d(10, 0, 0), corner + AcGeVector3d(0, 5, 0), corner};
    mode->geometry().polyline(4, outline);
    mode->geometry().circle(corner + AcGeVector3d(20, 0, 0), 2.5, AcGeVector3d::kZAxis);
    return true;
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvFileGraphicsMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        RVFILEGRAPHICSMARK, RvTest|Product Desc: test)
// clang-format on

struct DrawingFileProxyGraphics : ::testing::Test {
  void SetUp() override {
    RvFileGraphicsMark::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override { unloadModule(); }
  static void unloadModule() {
    if (AcRxClass* c = acrxFindClass(u"RvFileGraphicsMark")) deleteAcRxClass(c);
  }

  // A drawing with one mark in model space at (3, 4).
  static void fill(AcDbDatabase& db) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* mark = new RvFileGraphicsMark;
    mark->corner.set(3, 4, 0);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, mark), Acad::eOk);
    mark->close();
    space->close();
  }
  static std::vector<Adesk::UInt8> save(AcDbDatabase& db, RvDrawingLayout layout) {
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes, layout), Acad::eOk);
    return bytes;
  }
  static RvGiDisplayList drawn(AcDbDatabase& db) {
    RvGiDisplayList list;
    EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
    return list;
  }
  static std::string text(const std::vector<Adesk::UInt8>& bytes) { return std::string(bytes.begin(), bytes.end()); }
  // The file of a drawing with one mark in the layout, and its parts.
  static std::vector<Adesk::UInt8> markFile(RvDrawingLayout layout, rvdwg::Layout& parts) {
    AcDbDatabase db;
    fill(db);
    std::vector<Adesk::UInt8> file = save(db, layout);
    parts = rvdwg::layoutOf(text(file));
    EXPECT_TRUE(parts.ok);
    EXPECT_EQ(parts.version, static_cast<uint8_t>(layout));
    return file;
  }
};

}  // namespace

TEST_F(DrawingFileProxyGraphics, AHostWithoutTheModuleDrawsTheSavedGraphicsAndFilesThemBack) {
  rvdwg::Layout layout;
  const std::vector<Adesk::UInt8> file = markFile(RvDrawingLayout::kCompactWithGraphics, layout);
  // The file names the graphics of the mark's handle, the one entity of a module's class.
  const rvdwg::Record* mark = layout.firstOf(u"RvFileGraphicsMark");
  ASSERT_NE(mark, nullptr);
  ASSERT_EQ(layout.graphics.size(), 1u);
  EXPECT_EQ(layout.graphics[0].handle, mark->handle);

  unloadModule();
  AcDbDatabase bare(false, true);
  ASSERT_EQ(bare.readFromBuffer(file.data(), file.size()), Acad::eOk);
  const RvGiDisplayList list = drawn(bare);
  // The triangle and the circle as the mark drew them, in its colour.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(list[0].points, (std::vector<AcGePoint3d>{AcGePoint3d(3, 4, 0), AcGePoint3d(13, 4, 0), AcGePoint3d(3, 9, 0),
                                                      AcGePoint3d(3, 4, 0)}));
  EXPECT_EQ(list[0].traits.colorIndex, 1);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[1].center, AcGePoint3d(23, 4, 0));
  EXPECT_EQ(list[1].radius, 2.5);
  // Saved by the host without the module, the proxy gives the same file: its data and its graphics.
  EXPECT_EQ(save(bare, RvDrawingLayout::kCompactWithGraphics), file);
  rvdamage::writeSeed("drawing_file", "proxy-graphics.dwg", text(file));
}

// The layout before proxy graphics is still read: the same objects, and a proxy that draws nothing.
TEST_F(DrawingFileProxyGraphics, AFileOfTheEarlierLayoutStillReads) {
  rvdwg::Layout layout;
  const std::vector<Adesk::UInt8> earlier = markFile(RvDrawingLayout::kCompact, layout);
  EXPECT_TRUE(layout.graphics.empty());
  {
    AcDbDatabase withModule(false, true);
    ASSERT_EQ(withModule.readFromBuffer(earlier.data(), earlier.size()), Acad::eOk);
    EXPECT_EQ(drawn(withModule).size(), 2u);
  }
  unloadModule();
  AcDbDatabase bare(false, true);
  ASSERT_EQ(bare.readFromBuffer(earlier.data(), earlier.size()), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(bare.getAcDbObjectId(id, false, AcDbHandle(layout.firstOf(u"RvFileGraphicsMark")->handle)), Acad::eOk);
  AcDbProxyEntity* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(proxy->graphics().empty());
  proxy->close();
  EXPECT_EQ(drawn(bare).size(), 0u);
}

// Graphics under a handle that is no entity of the file (the step to it damaged) are left out, as the
// open report says; a list of graphics cut short refuses the file.
TEST_F(DrawingFileProxyGraphics, GraphicsOfNoEntityAreLeftOutAndACutListRefusesTheFile) {
  rvdwg::Layout layout;
  const std::string file = text(markFile(RvDrawingLayout::kCompactWithGraphics, layout));
  ASSERT_EQ(layout.graphics.size(), 1u);
  // The graphics' entry: its handle's step, its length, its bytes. The block table record that owns the
  // mark is no entity; a handle past every object is none of the file's.
  const size_t at = layout.graphics[0].at;
  const std::string length = rvdwg::numberBytes(layout.graphics[0].end - at);
  const std::string step = rvdwg::numberBytes(layout.graphics[0].handle);
  const size_t entry = at - length.size() - step.size();
  ASSERT_EQ(file.substr(entry, step.size() + length.size()), step + length);
  const uint64_t block = layout.firstOf(u"AcDbBlockTableRecord")->handle;
  uint64_t past = 0;
  for (const rvdwg::Record& r : layout.records) past = std::max(past, r.handle + 1);
  for (const uint64_t handle : {block, past}) {
    SCOPED_TRACE(handle);
    const std::string damaged = rvdwg::replaced(file, entry, entry + step.size(), rvdwg::numberBytes(handle));
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(damaged.data()), damaged.size()),
              Acad::eDwgObjectImproperlyRead);
    const std::vector<std::u16string>& findings = rvdbOpenReport(&back).findings;
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find(u", which is no entity of the drawing; left out"), std::u16string::npos);
    // The mark itself is read whole and draws itself.
    EXPECT_EQ(drawn(back).size(), 2u);
  }
  // The entry's bytes cut short: the file ends inside them.
  const std::string cut = rvdwg::replaced(file, at, layout.graphics[0].end, std::string(2, '\0'));
  AcDbDatabase back(false, true);
  EXPECT_EQ(back.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(cut.data()), cut.size()),
            Acad::eDwgNotRecoverable);
}
