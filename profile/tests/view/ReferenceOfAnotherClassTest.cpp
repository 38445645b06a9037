// References of the profile module's records, and of the alignment module's, that keep objects of one
// class, saved pointing at an object of another class (an alignment, or a layer): the drawing opens with
// the audit's report of the reference and the reference null, the rest of the record as saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../ProfileViewTestObjects.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbTableDataAlignmentAlongPoint.h"
#include "RvDbTableDataAlignmentEntity.h"
#include "RvDbTableDataProfileElevation.h"
#include "RvDbTableDataProfileEntity.h"
#include "RvDbTableDataProfileStationData.h"
#include "RvRsProfileViewLabel.h"
#include "RvRsProfileViewLabelSet.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfileOverride.h"
#include "rvdbtest.h"

namespace {

class ReferenceOfAnotherClass : public rvpfviewtest::ViewDrawingTest {};

// Appends an entity to model space and closes it; its id.
using Append = std::function<AcDbObjectId(AcDbEntity*)>;

struct Case {
  const char* what;
  std::string holderClass, keptClass;
  // Makes the record in the drawing with the reference at `wrong`; the id of the object that holds it.
  std::function<AcDbObjectId(const Append& append, const AcDbObjectId& wrong)> make;
  // The reference as the object opened again holds it.
  std::function<AcDbObjectId(const AcDbObject&)> reference;
};

TEST_F(ReferenceOfAnotherClass, IsReportedAndSetToNull) {
  const Case cases[] = {
      {"a profile view's fault style", "RvDbProfileView", "RvDbProfileViewStyle",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* view = new RvDbProfileView();
         view->setStationElevation(0, 0, 200, 50);
         view->faultNew(100, 20, wrong, AcDbObjectId::kNull);
         return append(view);
       },
       [](const AcDbObject& o) { return RvDbProfileView::cast(&o)->faultStyleIdAt(1); }},
      {"a profile label generator's other profile", "RvDbProfile", "RvDbProfile",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* profile = new RvDbProfile();
         RvRsProfileGenerator* generator = profile->labelSet().append(RvRsProfileGenerator::kPVI, AcDbObjectId::kNull);
         generator->setProfile(wrong);
         return append(profile);
       },
       // Its getter answers a profile only, whatever the record holds: the report says the id was set to null.
       [](const AcDbObject& o) { return RvDbProfile::cast(&o)->labelSet().at(0)->profile(); }},
      {"a profile view label's profile", "RvDbProfileViewLabel", "RvDbStyleEntity",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* label = new RvDbProfileViewLabel();
         label->setProfile1(wrong);
         return append(label);
       },
       [](const AcDbObject& o) { return RvDbProfileViewLabel::cast(&o)->profile1(); }},
      {"a profile's view record's style", "RvDbProfile", "RvDbProfileStyle",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* view = new RvDbProfileView();
         view->setStationElevation(0, 0, 200, 50);
         const AcDbObjectId viewId = append(view);
         auto* profile = new RvDbProfile();
         profile->viewAppend(viewId);
         profile->overrideAt(0)->setStyleId(wrong);
         return append(profile);
       },
       [](const AcDbObject& o) { return RvDbProfile::cast(&o)->overrideAt(0)->storedStyleId(); }},
      {"a profile label generator's style of a rise", "RvDbProfile", "RvDbLabelStyle",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* profile = new RvDbProfile();
         profile->labelSet().append(RvRsProfileGenerator::kPVI, AcDbObjectId::kNull)->setStylePositive(wrong);
         return append(profile);
       },
       [](const AcDbObject& o) { return RvDbProfile::cast(&o)->labelSet().at(0)->stylePositive(); }},
      {"a profile view's alias profile", "RvDbProfileView", "RvDbProfile",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* view = new RvDbProfileView();
         view->setStationElevation(0, 0, 200, 50);
         view->bandSet().aliasAppend(u"Земля", wrong);
         return append(view);
       },
       // Its getter answers a profile only: the report says the id was set to null.
       [](const AcDbObject& o) { return RvDbProfileView::cast(&o)->bandSet().aliasProfileAt(0); }},
      {"an alignment's current profile", "RvDbAlignment", "RvDbProfile",
       [this](const Append&, const AcDbObjectId& wrong) {
         return addAlignment(0, {{0, 0}, {100, 0}}, [&](RvDbAlignment& a) { a.setCurrentProfile(wrong); });
       },
       [](const AcDbObject& o) { return RvDbAlignment::cast(&o)->currentProfile(); }},
      {"an alignment's error profile", "RvDbAlignment", "RvDbProfile",
       [this](const Append&, const AcDbObjectId& wrong) {
         return addAlignment(0, {{0, 0}, {100, 0}}, [&](RvDbAlignment& a) { a.setErrorProfileId(wrong); });
       },
       [](const AcDbObject& o) { return RvDbAlignment::cast(&o)->errorProfileId(); }},
      {"an alignment's first tooltip profile", "RvDbAlignment", "RvDbProfile",
       [this](const Append&, const AcDbObjectId& wrong) {
         return addAlignment(0, {{0, 0}, {100, 0}}, [&](RvDbAlignment& a) { a.setTooltipProfile1(wrong); });
       },
       [](const AcDbObject& o) { return RvDbAlignment::cast(&o)->tooltipProfile1(); }},
      {"an alignment's error style", "RvDbAlignment", "RvDbAlignmentErrorStyle",
       [this](const Append&, const AcDbObjectId& wrong) {
         return addAlignment(0, {{0, 0}, {100, 0}}, [&](RvDbAlignment& a) { a.setErrorStyleId(wrong); });
       },
       [](const AcDbObject& o) { return RvDbAlignment::cast(&o)->errorStyleId(); }},
      {"a table of profile entities' profile", "RvDbTableDataProfileEntity", "RvDbProfile",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* table = new RvDbTableDataProfileEntity();
         table->setProfileId(wrong);
         return append(table);
       },
       [](const AcDbObject& o) { return RvDbTableDataProfileEntity::cast(&o)->profileId(); }},
      {"a table of profile station data's other profile", "RvDbTableDataProfileStationData", "RvDbProfile",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* table = new RvDbTableDataProfileStationData();
         table->setProfileOtherId(wrong);
         return append(table);
       },
       [](const AcDbObject& o) { return RvDbTableDataProfileStationData::cast(&o)->profileOtherId(); }},
      {"a table of profile elevations' design profile", "RvDbTableDataProfileElevation", "RvDbProfile",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* table = new RvDbTableDataProfileElevation();
         table->setProfileRedId(wrong);
         return append(table);
       },
       [](const AcDbObject& o) { return RvDbTableDataProfileElevation::cast(&o)->profileRedId(); }},
      {"a table of alignment points' alignment", "RvDbTableDataAlignmentAlongPoint", "RvDbAlignment",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* table = new RvDbTableDataAlignmentAlongPoint();
         table->setAlignmentId(wrong);
         return append(table);
       },
       [](const AcDbObject& o) { return RvDbTableDataAlignmentAlongPoint::cast(&o)->alignmentId(); }},
      {"a table of alignment entities' alignment", "RvDbTableDataAlignmentEntity", "RvDbAlignment",
       [](const Append& append, const AcDbObjectId& wrong) {
         auto* table = new RvDbTableDataAlignmentEntity();
         table->setAlignmentId(wrong);
         return append(table);
       },
       [](const AcDbObject& o) { return RvDbTableDataAlignmentEntity::cast(&o)->alignmentId(); }},
  };
  // The drawing keeps the records of the cases before: each case's finding is told by its holder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A layer is no entity: of no class a reference of these records keeps.
    const AcDbObjectId holder = c.make([this](AcDbEntity* e) { return appendEntityTo(e); }, db.layerZero());
    rvdbtest::expectReopenedWithWrongClassNull(db, holder, c.holderClass, db.layerZero(), "AcDbLayerTableRecord",
                                               c.keptClass, c.reference);
  }
}

// The label records of an older view's label set are never saved again (they become label entities),
// so no drawing of today holds one: their reader is shown to note its profiles as of the class the
// audit of a drawing read checks them against.
TEST_F(ReferenceOfAnotherClass, AnOlderViewLabelRecordReadsItsProfilesAsProfiles) {
  RvRsProfileViewLabel record;
  record.setProfile1(idA());
  record.setProfile2(idB());
  const std::string bytes = rvpfviewtest::handBytes(&db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(RvRsProfileViewLabelSet::kLegacyRecordsVersion);
    f.writeInt32(1);
    record.dwgOutFields(&f);
  });
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, &db);
  AcDbDwgFiler::ReadNotes notes;
  filer.setReadNotes(&notes);
  RvRsProfileViewLabelSet set;
  ASSERT_EQ(set.dwgInFields(&filer), Acad::eOk);
  int profiles = 0;
  for (const AcDbDwgFiler::PointerKind& k : notes.kinds) {
    if ((k.id == idA() || k.id == idB()) && k.kind == RvDbProfile::desc()) ++profiles;
  }
  EXPECT_EQ(profiles, 2);
}

// Only a profile view owns its label set: an id of another label class there (an alignment label, which
// no kind of view lists) is reported and dropped.
TEST_F(ReferenceOfAnotherClass, AProfileViewsLabelOfAnotherLabelClassIsSetToNull) {
  const AcDbObjectId other = appendEntityTo(new RvDbAlignmentLabel());
  auto* view = new RvDbProfileView();
  view->labelSet().append(other);
  const AcDbObjectId holder = appendEntityTo(view);
  rvdbtest::expectReopenedWithWrongClassNull<RvDbProfileView>(
      db, holder, other, "RvDbProfileViewLabel", [](const RvDbProfileView& v) { return v.labelSet().at(0); });
}

}  // namespace
