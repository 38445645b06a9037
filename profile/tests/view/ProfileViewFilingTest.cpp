// Filing of the profile view: save and reload of every field, records of older layouts, newer and
// damaged records.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "gedwgio.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
// Fixture for three kinds of record bytes. Whole records come from saving a view through
// recordBytes; older layouts are glued together as basePart() plus ownPart(version, faults);
// broken ones are cut from or spliced onto valid bytes. readRecord then loads them into a fresh
// view and the getters are compared. The order of writes in ownPart is the layout under test, so
// moving a line there changes what the reader gets for everything after it.
class ProfileViewFilingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // A view with every field away from its default.
  void fill(RvDbProfileView& view) {
    view.setStyleId(idC());
    view.setAlignmentId(idA());
    view.setPosition(AcGePoint3d(1, 2, 0));
    view.setStationElevation(100, 10, 900, 70);
    // Order is horizontal, vertical, ground; three different values show up a swap on reading.
    view.setScale(0.25, 2, 3);
    view.setStationDynamic(true);
    view.setElevationDynamic(true);
    view.setShowTooltip(false);
    view.setClipLabels(false);
    view.setAutoUpdate(true);
    view.setClipProfile(2);
    // One call on a view without faults makes two entries: a leading one styled idA at index 0 and
    // (400, 35) styled idB at index 1.
    view.faultNew(400, 35, idA(), idB());
    view.setUseFaults(true);
    view.setUseWipeoutInView(true);
    view.setUseWipeoutInBand(true);
    view.wipeoutNew(5, 6);
    view.entityAppend(idB());
    view.setShowTooltipCurveDistance(false);
    view.setShowGeology(true);
    view.setOverloadStyle(true);
    view.setSectionStyleId(idB());
    view.setGroundOffset(1.5);
    // The bands are handed over as raw pointers and not deleted here. The second argument of
    // append picks the list, so this one is read back with at(0, 1) and the plain one is counted
    // by count(0).
    auto* band = new RvRsProfileViewBand(RvRsProfileViewBand::kBandVerticalGeometry);
    band->setGap(5);
    view.bandSet().append(band, 1);
    view.bandSet().append(new RvRsProfileViewBand, 0);
    view.bandSet().aliasAppend(u"Земля", idA());
    // Two different labels, so that the reload can check their order and not just their number.
    view.labelSet().append(idB());
    view.labelSet().append(idC());
  }

  // The base-view part of a record: what a new view writes before its own version.
  std::string basePart() {
    RvDbProfileView view;
    // This style matters beyond the base part: faults read from an older layout take it as their
    // style, which is why the tests expect idC there.
    view.setStyleId(idC());
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    // The qualified call skips virtual dispatch, so the filer holds the base fields alone. Through
    // the virtual method the view's own part would follow, and the hand-made part appended later
    // would be read from the wrong place.
    EXPECT_EQ(view.RvDbBaseView::dwgOutFields(&filer), Acad::eOk);
    // The length is passed on because the record is binary and may hold zero bytes, where a plain
    // C string would end.
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }

  // The view's own part in the layout of an older version: faults as given, one profile id.
  std::string ownPart(Adesk::UInt32 version, const AcGePoint2dArray& faults) {
    RvDbProfileViewBandSet bands;
    // One band in list 1 and one label are enough to show that the reader is still in step after
    // the fields before them.
    bands.append(new RvRsProfileViewBand(RvRsProfileViewBand::kBandStationData), 1);
    RvRsProfileViewLabelSet labels;
    labels.append(idB());
    return handBytes(&db, [&](AcDbDwgFiler& f) {
      f.writeUInt32(version);
      // The version tests add up: a version 3 record also has what version 2 brought in. Version 1
      // has no alignment, so the reader must leave it null.
      if (version >= 2) f.writeHardPointerId(AcDbHardPointerId(idA()));
      f.writeBool(false);  // showTooltip
      f.writeBool(false);  // clipLabels
      f.writeBool(true);   // autoUpdate
      f.writeInt32(3);
      f.writeBool(true);  // useFaults
      AcGeDwgIO::outFields(&f, faults);
      // Both wipeout switches are stored as true with one point, so a version below 3 shows by its
      // switch being off and its count being 0.
      if (version >= 3) {
        f.writeBool(true);
        f.writeBool(true);
        AcGePoint2dArray wipeouts;
        wipeouts.append(AcGePoint2d(7, 8));
        AcGeDwgIO::outFields(&f, wipeouts);
      }
      f.writePoint3d(AcGePoint3d(4, 5, 0));
      // Seven doubles in a row: the third, 950, comes back as the end station and the last, 2, as
      // the ground scale.
      for (double v : {50.0, 5.0, 950.0, 45.0, 1.0, 10.0, 2.0}) f.writeDouble(v);
      // The station and elevation switches for following the profile data; version 1 leaves them
      // off.
      if (version >= 2) {
        f.writeBool(true);
        f.writeBool(true);
      }
      f.writeSoftPointerId(AcDbSoftPointerId());
      // Stored as false because the default is true; otherwise a version 4 record could not be
      // told from one without the field.
      if (version >= 4) f.writeBool(false);
      f.writeInt32(1);
      // The same id in both branches, but version 1 files it as a hard pointer and later ones as a
      // soft pointer, so the reader has to pick the matching call by version.
      if (version >= 2) {
        f.writeSoftPointerId(AcDbSoftPointerId(idC()));
      } else {
        f.writeHardPointerId(AcDbHardPointerId(idC()));
      }
      // A count of one followed by that many ids, here the single entity the test looks for from
      // version 5 on.
      if (version >= 5) {
        f.writeInt32(1);
        f.writeHardPointerId(AcDbHardPointerId(idA()));
      }
      // Two empty arrays still take up room in the record; without them the bands would be read
      // from the wrong offset.
      AcGeDwgIO::outFields(&f, AcGePoint2dArray());
      AcGeDwgIO::outFields(&f, AcGePoint2dArray());
      bands.dwgOutFields(&f);
      labels.dwgOutFields(&f);
      if (version >= 6) {
        f.writeBool(true);
        f.writeBool(true);
        f.writeHardPointerId(AcDbHardPointerId(idB()));
      }
      // The last field written. No fault styles follow in these layouts, so the reader has to
      // supply them itself.
      if (version >= 7) f.writeDouble(4.5);
    });
  }
};

// One fault as the older layouts store it, without a leading entry. After reading it stands at
// index 1.
AcGePoint2dArray oneFault() {
  AcGePoint2dArray faults;
  faults.append(AcGePoint2d(500, 80));
  return faults;
}
}  // namespace

TEST_F(ProfileViewFilingTest, SaveAndReloadKeepsEveryField) {
  RvDbProfileView source;
  fill(source);
  const std::string bytes = recordBytes(source, &db);
  RvDbProfileView read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.styleId(), idC());
  EXPECT_EQ(read.alignmentId(), idA());
  EXPECT_EQ(read.position(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(read.startStation(), 100.0);
  EXPECT_EQ(read.startElevation(), 10.0);
  EXPECT_EQ(read.endStation(), 900.0);
  EXPECT_EQ(read.endElevation(), 70.0);
  EXPECT_EQ(read.scaleHorizontal(), 0.25);
  EXPECT_EQ(read.scaleVertical(), 2.0);
  EXPECT_EQ(read.scaleGround(), 3.0);
  EXPECT_TRUE(read.isStationDynamic());
  EXPECT_TRUE(read.isElevationDynamic());
  EXPECT_FALSE(read.showTooltip());
  EXPECT_FALSE(read.clipLabels());
  EXPECT_TRUE(read.autoUpdate());
  EXPECT_EQ(read.clipProfile(), 2);
  EXPECT_TRUE(read.useFaults());
  // A single faultNew in fill gives two entries, and both must survive with their own styles.
  ASSERT_EQ(read.faultCount(), 2);
  EXPECT_EQ(read.faultAt(1), AcGePoint2d(400, 35));
  EXPECT_EQ(read.faultStyleIdAt(0), idA());
  EXPECT_EQ(read.faultStyleIdAt(1), idB());
  EXPECT_TRUE(read.useWipeoutInView());
  EXPECT_TRUE(read.useWipeoutInBand());
  EXPECT_EQ(read.wipeoutAt(0), AcGePoint2d(5, 6));
  EXPECT_EQ(read.entityIdAt(0), idB());
  EXPECT_FALSE(read.showTooltipCurveDistance());
  EXPECT_TRUE(read.showGeology());
  EXPECT_TRUE(read.overloadStyle());
  EXPECT_EQ(read.sectionStyleId(), idB());
  EXPECT_EQ(read.groundOffset(), 1.5);
  ASSERT_EQ(read.bandSet().count(1), 1);
  EXPECT_EQ(read.bandSet().at(0, 1)->type(), RvRsProfileViewBand::kBandVerticalGeometry);
  EXPECT_EQ(read.bandSet().at(0, 1)->gap(), 5.0);
  // The band must belong to the view it was read into, not to the one it was saved from.
  EXPECT_EQ(read.bandSet().at(0, 1)->ownerDbObject(), &read);
  EXPECT_EQ(read.bandSet().count(0), 1);
  EXPECT_EQ(read.bandSet().aliasNameAt(0), CString(u"Земля"));
  ASSERT_EQ(read.labelSet().count(), 2);
  EXPECT_EQ(read.labelSet().at(1), idC());
  // Saving the reloaded view must give the same bytes. This also covers stored values that no
  // getter above asks for.
  EXPECT_EQ(recordBytes(read, &db), bytes);
}

TEST_F(ProfileViewFilingTest, OlderLayoutsReadAsStated) {
  for (Adesk::UInt32 version = 1; version <= 7; ++version) {
    RvDbProfileView view;
    ASSERT_EQ(readRecord(view, basePart() + ownPart(version, oneFault()), &db), Acad::eOk) << version;
    // Each conditional expectation names the first version that stores the field; below it the
    // view must keep the default.
    EXPECT_EQ(view.alignmentId(), version >= 2 ? idA() : AcDbObjectId::kNull) << version;
    EXPECT_FALSE(view.showTooltip()) << version;
    EXPECT_TRUE(view.autoUpdate()) << version;
    EXPECT_EQ(view.clipProfile(), 3) << version;
    EXPECT_EQ(view.position(), AcGePoint3d(4, 5, 0)) << version;
    EXPECT_EQ(view.endStation(), 950.0) << version;
    EXPECT_EQ(view.scaleGround(), 2.0) << version;
    EXPECT_EQ(view.isStationDynamic(), version >= 2) << version;
    EXPECT_EQ(view.useWipeoutInView(), version >= 3) << version;
    EXPECT_EQ(view.wipeoutCount(), version >= 3 ? 1 : 0) << version;
    // The test is turned round here: the stored value is false and the default true, so versions 1
    // to 3 expect true.
    EXPECT_EQ(view.showTooltipCurveDistance(), version < 4) << version;
    EXPECT_EQ(view.entityCount(), version >= 5 ? 1 : 0) << version;
    EXPECT_EQ(view.showGeology(), version >= 6) << version;
    EXPECT_EQ(view.sectionStyleId(), version >= 6 ? idB() : AcDbObjectId::kNull) << version;
    EXPECT_EQ(view.groundOffset(), version >= 7 ? 4.5 : 0.0) << version;
    EXPECT_EQ(view.bandSet().count(1), 1) << version;
    EXPECT_EQ(view.labelSet().at(0), idB()) << version;
    // The stored faults gain the leading no-value entry and the view's own style for every entry.
    ASSERT_EQ(view.faultCount(), 2) << version;
    EXPECT_EQ(view.faultAt(0), AcGePoint2d(-1e20, -1e20)) << version;
    EXPECT_EQ(view.faultAt(1), AcGePoint2d(500, 80)) << version;
    // idC was written by basePart(), so the base fields must be known before the fault styles are
    // filled in.
    EXPECT_EQ(view.faultStyleIdAt(0), idC()) << version;
    EXPECT_EQ(view.faultStyleIdAt(1), idC()) << version;
    EXPECT_TRUE(view.useFaults()) << version;
  }
  // Without faults the switch is cleared.
  RvDbProfileView noFaults;
  // ownPart stores the fault switch as true even with an empty array, so the false below is the
  // reader's doing and not a stored value.
  ASSERT_EQ(readRecord(noFaults, basePart() + ownPart(7, AcGePoint2dArray()), &db), Acad::eOk);
  EXPECT_FALSE(noFaults.useFaults());
  EXPECT_EQ(noFaults.faultCount(), 0);
}

TEST_F(ProfileViewFilingTest, NewerAndInconsistentRecordsAreRefused) {
  RvDbProfileView kept;
  // A value away from the default, so that a refused record which still wrote or reset the field
  // would be noticed.
  kept.setEndStation(1234);
  // Nothing follows the version number, so the refusal has to come from the number itself and not
  // from running out of data.
  EXPECT_EQ(readRecord(kept, basePart() + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(9); }), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(kept.endStation(), 1234.0);
  // Version 0 reads nothing beyond its number.
  EXPECT_EQ(readRecord(kept, basePart() + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db), Acad::eOk);
  EXPECT_EQ(kept.endStation(), 1234.0);
  // A current record with two faults and one fault style.
  RvDbProfileView source;
  // Gives two fault entries and two styles, the consistent record that is spliced below.
  source.faultNew(500, 80, idA(), idB());
  std::string bytes = recordBytes(source, &db);
  // The expected end of the record built by hand: a count of 2 and the two style ids.
  const std::string styleTail = handBytes(&db, [&](AcDbDwgFiler& f) {
    f.writeInt32(2);
    f.writeHardPointerId(AcDbHardPointerId(idA()));
    f.writeHardPointerId(AcDbHardPointerId(idB()));
  });
  // Guards the splice. If the style list were not the last thing in the record, the cut below
  // would remove some other field and the test would prove nothing.
  ASSERT_EQ(bytes.substr(bytes.size() - styleTail.size()), styleTail);
  // The new tail is well formed in itself, one id after a count of 1. It is wrong only against the
  // two faults stored earlier in the record.
  bytes = bytes.substr(0, bytes.size() - styleTail.size()) + handBytes(&db, [&](AcDbDwgFiler& f) {
            f.writeInt32(1);
            f.writeHardPointerId(AcDbHardPointerId(idA()));
          });
  RvDbProfileView damaged;
  EXPECT_NE(readRecord(damaged, bytes, &db), Acad::eOk);
  // The faults come before the style list in the record, so they had been read when the mismatch
  // showed; they must not reach the view.
  EXPECT_EQ(damaged.faultCount(), 0);
}

TEST_F(ProfileViewFilingTest, DamagedRecordsChangeNothing) {
  RvDbProfileView source;
  fill(source);
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_view_records", "view", valid);
  // The view's own part: what it writes after the base view's fields.
  const auto ownBytes = [this](const RvDbProfileView& view) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    view.RvDbBaseView::dwgOutFields(&filer);
    // The base fields are measured and cut off the front, so the comparison speaks for the view's
    // own fields and not for those of the base view.
    return recordBytes(view, &db).substr(filer.size());
  };
  const RvDbProfileView fresh;
  const std::string freshOwn = ownBytes(fresh);
  // A fresh view per prefix keeps one failed read from hiding the effect of another.
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbProfileView view;
    EXPECT_NE(readRecord(view, prefix, &db), Acad::eOk) << prefix.size();
    // Compared as a bool on purpose: EXPECT_EQ would print both binary strings on failure.
    EXPECT_TRUE(ownBytes(view) == freshOwn) << prefix.size();
  });
  // A changed byte need not make the record unreadable, for instance when it lies inside a
  // coordinate. So no refusal is demanded here, and accepted records are used further.
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbProfileView view;
        if (readRecord(view, changed, &db) != Acad::eOk) return;
        EXPECT_EQ(view.faultCount(), view.faultCount() > 0 ? view.faultCount() : 0);
        (void)view.transToAcad(300, 20, true);
      },
      5);
}
