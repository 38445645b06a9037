// Damaged records of corridor points, links and shapes: every cut of a valid record is refused and leaves
// the element as it was; every single-byte change is refused or read as the format allows, and what is
// taken answers its codes, points and outline and files itself again. The valid records are the seeds
// of the fuzz target corridor_element_records.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

using rvcrtest::readRecord;
using rvcrtest::recordBytes;

constexpr const char* kElementSeeds = "corridor_element_records";

template <class Element, class Ask>
void damageElement(const char* seedName, char seedKind, const Element& valid, Ask&& ask) {
  RvRsAppliedSubassembly holder;
  rvcrfuzz::fillHolder(holder);
  const std::string bytes = recordBytes(valid);
  rvdamage::writeSeed(kElementSeeds, seedName, std::string(1, seedKind) + bytes);
  const std::string fresh = recordBytes(Element());
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    Element read;
    read.setOwnerAppliedSubassembly(&holder);
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << seedName << " " << cut.size();
    EXPECT_TRUE(recordBytes(read) == fresh) << seedName << " " << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    Element read;
    read.setOwnerAppliedSubassembly(&holder);
    if (readRecord(read, changed) == Acad::eOk) ask(read);
  });
}

TEST(CorridorElementDamage, EveryCutOrChangedPointLinkAndShape) {
  RvRsAppliedSubassembly holder;
  rvcrfuzz::fillHolder(holder);
  RvRsCorridorPoint* first = holder.pointByNumber(1);
  RvRsCorridorPoint* second = holder.pointByNumber(2);

  rvcrfuzz::FuzzPoint point(-3.5, 10.25, 7);
  point.setStation(120.0);
  point.addCode(u"Crown");
  point.addCode(u"ETW");
  point.setUseToConnect(1);
  damageElement("point", 'p', static_cast<const RvRsCorridorPoint&>(point), rvcrfuzz::askPoint);

  RvRsCorridorLink link;
  link.setStartPoint(first);
  link.setEndPoint(second);
  link.addCode(u"Top");
  damageElement("link", 'l', link, rvcrfuzz::askLink);

  RvRsCorridorShape shape;
  shape.addPoint(AcArray<RvRsCorridorPoint*>({first, second, holder.pointByNumber(10000)}));
  shape.addCode(u"Pave1");
  damageElement("shape", 's', shape, rvcrfuzz::askShape);
}

}  // namespace
