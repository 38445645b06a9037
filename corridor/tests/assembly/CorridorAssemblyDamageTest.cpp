// Damaged assemblies and subassemblies: every cut of a drawing record or an archive is refused; every
// single-byte change is refused or read, and what is taken answers its queries, is copied and files
// itself again both ways. The valid forms are the seeds of the fuzz target corridor_assemblies.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorAssemblyFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

constexpr const char* kAssemblySeeds = "corridor_assemblies";
// Entity records carry the styled base's many bytes: every second byte is changed.
constexpr size_t kAssemblyStride = 2;

const uint8_t* asmDamageBytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

class CorridorAssemblyDamage : public rvcrtest::CorridorDrawingTest {
protected:
  template <class Record, class Ask>
  void damageDrawing(const char* seed, char kind, Record& valid, Ask&& ask) {
    const std::string bytes = rvcrasmfuzz::drawingBytes(valid, &db);
    rvdamage::writeSeed(kAssemblySeeds, seed, std::string(1, kind) + bytes);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      Record read;
      EXPECT_NE(rvcrasmfuzz::readDrawing(asmDamageBytes(cut), cut.size(), read, &db), Acad::eOk) << seed << cut.size();
    });
    rvdamage::forEachByteChange(
        bytes,
        [&](const std::string& changed) {
          Record read;
          if (rvcrasmfuzz::readDrawing(asmDamageBytes(changed), changed.size(), read, &db) == Acad::eOk) ask(read, &db);
        },
        kAssemblyStride);
  }
  template <class Record, class Ask>
  void damageArchive(const char* seed, char kind, Record& valid, Ask&& ask) {
    const std::string bytes = rvcrasmfuzz::archiveOf(valid);
    rvdamage::writeSeed(kAssemblySeeds, seed, std::string(1, kind) + bytes);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      Record read;
      EXPECT_NE(rvcrasmfuzz::loadArchive(cut, read), 1) << seed << cut.size();
    });
    rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
      Record read;
      if (rvcrasmfuzz::loadArchive(changed, read) == 1) ask(read, &db);
    });
  }
};

TEST_F(CorridorAssemblyDamage, EveryCutOrChangedAssembly) {
  RvDbAssembly assembly;
  rvcrasmfuzz::fillAssembly(assembly);
  assembly.offsetAt(0)->groupAt(0)->addSubassemblyId(rvcrtest::appendLine(db));
  damageDrawing("assembly-drawing", 'a', assembly, rvcrasmfuzz::askAssembly);
  RvDbAssembly archived;
  rvcrasmfuzz::fillAssembly(archived);
  damageArchive("assembly-archive", 'A', archived, rvcrasmfuzz::askAssembly);
}

TEST_F(CorridorAssemblyDamage, EveryCutOrChangedSubassembly) {
  RvDbSubassembly sub;
  rvcrasmfuzz::fillSubassembly(sub);
  damageDrawing("subassembly-drawing", 's', sub, rvcrasmfuzz::askSubassembly);
  damageArchive("subassembly-archive", 'S', sub, rvcrasmfuzz::askSubassembly);
}

TEST_F(CorridorAssemblyDamage, CountsNoListCouldHoldAreRefused) {
  // An assembly record of a negative offset count, and one whose count runs past its end.
  RvDbAssembly valid;
  AcDbBinaryDwgFiler head(AcDb::kFileFiler, &db);
  valid.RvDbStyleEntity::dwgOutFields(&head);
  for (const Adesk::Int32 count : {-1, 0x7FFFFFFF}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    valid.RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(2);
    filer.writeHardPointerId(AcDbObjectId());
    filer.writeHardPointerId(AcDbObjectId());
    filer.writePoint2d(AcGePoint2d(1, 1));
    filer.writeInt32(count);
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    RvDbAssembly read;
    EXPECT_NE(rvcrasmfuzz::readDrawing(asmDamageBytes(bytes), bytes.size(), read, &db), Acad::eOk) << count;
    EXPECT_EQ(read.offsetsCount(), 1);
    EXPECT_EQ(read.position(), AcGePoint2d(0, 0));
  }
  // An offset whose position no drawing could hold is refused in an archive.
  RvRsAssemblyOffset offset(1, AcGePoint2d(1, 1), u"Смещение");
  std::string bytes = rvcrasmfuzz::archiveOf(offset);
  const double huge = 1e300;
  bytes.replace(8, sizeof huge, reinterpret_cast<const char*>(&huge), sizeof huge);
  RvRsAssemblyOffset read;
  EXPECT_EQ(rvcrasmfuzz::loadArchive(bytes, read), 0);
  EXPECT_EQ(read.assemblyOffsetNumber(), -1);
}

}  // namespace
