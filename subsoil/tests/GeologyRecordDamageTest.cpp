// Damaged geology records: every cut is refused and leaves the object as it was made; every changed byte
// is refused, leaving the object as it was, or read whole, never a crash or a half-read list.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <memory>

#include "GeologyTestSupport.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvRsGeologySectionGenerator.h"
#include "RvRsGeologySectionLabelSet.h"
#include "RvRsGeologySectionRecords.h"
#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbSettingsGeology.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "RvGoTypes.h"
#include "dbobjptr.h"
#include "rvdamage.h"

namespace {

using GeologyRecordDamage = rvgotest::GeologyDrawingTest;

// The record's own part: what it files after the part of its base class `Base` (the whole record for a
// record without one). The base classes read their part first and answer for it themselves; a refused
// record must leave its own fields and lists as they were.
template <class Base, class Record>
std::string ownRecordBytes(const Record& record, AcDbDatabase* db) {
  // The offset found here is measured afresh for the record in hand. The base part may have been
  // read and changed in length, as with a longer name, and the own part is still cut out at the
  // right place. With 120 bytes in all and 40 from the base, the last 80 are returned.
  const std::string whole = rvgotest::recordBytes(record, db);
  // With Base equal to Record there is no earlier part to drop, so the full bytes are compared and
  // a change in any filed field counts.
  if constexpr (std::is_same_v<Base, Record>) {
    return whole;
  } else {
    // The size of this filer serves as an offset into the bytes from recordBytes, so both must lay
    // out the base part alike: same filer type, same database.
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
    // The qualified name turns off virtual dispatch. A plain call would run the override of the
    // record's real class and count its own fields as part of the base.
    record.Base::dwgOutFields(&filer);
    // substr throws when the start lies beyond the end, so the start is held to the size of the
    // whole. A start equal to the size gives an empty string.
    return whole.substr(std::min<size_t>(filer.size(), whole.size()));
  }
}

// Reads every cut and every changed byte of `valid` into records as `make` makes them; `use` asks a
// record that was taken everything it answers.
template <class Record, class Base = Record>
void expectGeologyRecordSurvivesDamage(AcDbDatabase* db, const char* seed, const std::string& valid,
                                       const std::function<std::unique_ptr<Record>()>& make,
                                       const std::function<void(Record&)>& use,
                                       const char* target = "geology_data_records") {
  // The undamaged bytes are handed over before any reading, under the names of the target and the
  // seed. The seed name also marks each failure message below, so it should tell the records of a
  // test apart.
  rvdamage::writeSeed(target, seed, valid);
  // One object takes all the cuts in turn. Whatever a refused cut left behind would still be there
  // at the next one, so a single leak shows up in the count for later cuts as well.
  std::unique_ptr<Record> read = make();
  // This snapshot is the yardstick for both passes. In the second pass it is compared with other
  // objects from `make`, so `make` must return records that file identical own bytes at each call;
  // a field that differs between calls would look like damage.
  const std::string made = ownRecordBytes<Base>(*read, db);
  int unchangedAfterCut = 0, cuts = 0;
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    ++cuts;
    // Each prefix has to be refused, so a reader that takes missing last fields as defaults fails
    // here. The message gives the length at which the cut was accepted.
    EXPECT_NE(rvgotest::readRecord(*read, bytes, db), Acad::eOk) << seed << " cut at " << bytes.size();
    if (ownRecordBytes<Base>(*read, db) == made) ++unchangedAfterCut;
  });
  // The cuts that left the record alone are counted and compared once, which gives one failure per
  // record type instead of one for each length.
  EXPECT_EQ(unchangedAfterCut, cuts) << seed;
  int refusedButChanged = 0;
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    // A changed byte may be accepted and its value kept, so each change gets a new record. Reusing
    // one would carry the accepted value into the next comparison with `made`.
    std::unique_ptr<Record> changed = make();
    if (rvgotest::readRecord(*changed, bytes, db) != Acad::eOk) {
      // Refusal is judged by the own part. Base fields may already hold values from the damaged
      // bytes at this point, because the base reads first.
      if (ownRecordBytes<Base>(*changed, db) != made) ++refusedButChanged;
      return;
    }
    // An accepted record may hold odd but permitted values. `use` runs the getters and
    // calculations on it, and its own expectations state what must still hold after a successful
    // read.
    use(*changed);
    // Writing an accepted record has to work too. The bytes are not compared with `valid`, since
    // an accepted change rightly files a different value.
    rvgotest::recordBytes(*changed, db);
  });
  EXPECT_EQ(refusedButChanged, 0) << seed;
}

// Returns the same value at each call, so dates set from it are equal in the source and in each
// made record and cannot upset the byte comparison.
AcDbDate damageTestDate() {
  AcDbDate date;
  date.setDate(5, 6, 2021);
  return date;
}

}  // namespace

// Fills the borehole's lists before writing, so that cuts and changed bytes also land inside the
// nested records and their counts. GoogleTest builds a new fixture for each test, so the objects
// added to `db` here are not shared with the other tests.
TEST_F(GeologyRecordDamage, BoreholeWithItsRecords) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId e1 = rvgotest::addElement(db, site, u"1");
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт");
  RvDbGeologyBorehole source;
  source.setName(u"С-1");
  source.setGeologySiteId(site);
  source.setPosition(AcGePoint3d(1, 2, 100));
  source.setStartDate(damageTestDate());
  source.setPicketPlusOffset(3, 12.5, 1.0);
  // The same element is appended twice, with 2.0 and then 1.5, so the filed list holds a repeated
  // id with different values.
  source.elementAppend(e1, 2.0);
  source.elementAppend(e1, 1.5);
  source.aquiferAppend(aquifer, 1.0);
  source.probeAppend(0.5, RvGo::kProbeWater);
  // Index 0 exists because of the append just above; the two lines must stay in this order.
  source.probeAt(0)->setNumber(3);
  source.addResistancelData(1.0, 0.5, 4.0);
  // An element's id goes into the view list. The damage run needs an id in that place, not a real
  // view.
  source.viewAppend(e1);
  expectGeologyRecordSurvivesDamage<RvDbGeologyBorehole, RvDbStyleEntity>(
      &db, "borehole", rvgotest::recordBytes(source, &db),
      [] {
        auto b = std::make_unique<RvDbGeologyBorehole>();
        // Both dates are set although the source sets just the start date. The comparison is
        // between separately made boreholes, so neither date may depend on when its object was
        // built.
        b->setStartDate(damageTestDate());
        b->setEndDate(damageTestDate());
        return b;
      },
      [](RvDbGeologyBorehole& b) {
        b.depth();
        b.bottomElevation();
        // Each index below the count must give a usable pointer. A reader that accepts a count
        // without the matching items would fail in this loop or the next.
        for (int i = 0; i < b.elementCount(); ++i) b.elementAt(i)->elevationBottomAbsolute();
        for (int i = 0; i < b.aquiferCount(); ++i) b.aquiferAt(i)->detectionDateString();
        b.probeNextNumber();
        double min = 0, max = 0;
        b.resistanceRange(min, max);
        // Sorting changes the borehole, which does no harm to the later comparisons because each
        // changed byte has its own object. The sorted list is then written out by the caller.
        b.resistanceSort();
        b.aquiferValidate();
        // Both sides must be true or both false. With no measurements the index is -1 and the
        // answer must be kRvGoNoValue; with one, index 0 must give a real value. An accepted
        // record therefore may not end in the no-value mark.
        EXPECT_EQ(b.lateralValueAt(b.resistanceCount() - 1) == kRvGoNoValue, b.resistanceCount() == 0);
      });
}

// The records that a borehole holds are read here without it. No Base is named, so it defaults to
// the record type and the full bytes must stay unchanged after a refusal.
TEST_F(GeologyRecordDamage, BoreholeRecordsAlone) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvRsGeologyBoreholeElement layer;
  // The site's id stands in for an element id, as the record is read by itself and just needs a
  // filled id.
  layer.setElementId(site);
  layer.setPower(2.5);
  expectGeologyRecordSurvivesDamage<RvRsGeologyBoreholeElement>(
      &db, "layer", rvgotest::recordBytes(layer, &db), [] { return std::make_unique<RvRsGeologyBoreholeElement>(); },
      [](RvRsGeologyBoreholeElement& r) { r.power(); });
  RvRsGeologyBoreholeAquifer met;
  met.setAquiferId(site);
  met.setDepth(3.0);
  met.setDetectionDate(damageTestDate());
  // The default date is taken once and captured by value for each made record. If the default
  // follows the clock, records built at different moments still file the same bytes.
  const AcDbDate now = RvRsGeologyBoreholeAquifer().detectionDate();
  expectGeologyRecordSurvivesDamage<RvRsGeologyBoreholeAquifer>(
      &db, "aquifer_record", rvgotest::recordBytes(met, &db),
      [now] {
        auto record = std::make_unique<RvRsGeologyBoreholeAquifer>();
        record->setDetectionDate(now);
        return record;
      },
      [](RvRsGeologyBoreholeAquifer& r) { r.detectionDateString(); });
  RvRsGeologyBoreholeProbe probe;
  probe.setDepth(1.0);
  probe.setNumber(4);
  expectGeologyRecordSurvivesDamage<RvRsGeologyBoreholeProbe>(
      &db, "probe", rvgotest::recordBytes(probe, &db), [] { return std::make_unique<RvRsGeologyBoreholeProbe>(); },
      [](RvRsGeologyBoreholeProbe& r) { r.number(); });
}

// Two boreholes 50 units apart hold the same two elements with different values, which gives the
// analysis something to work on. The site is written after the analysis, so its results are part
// of the bytes being damaged.
TEST_F(GeologyRecordDamage, SiteAfterAnalysis) {
  const AcDbObjectId siteId = rvgotest::addSite(db);
  const AcDbObjectId e1 = rvgotest::addElement(db, siteId, u"1");
  const AcDbObjectId e2 = rvgotest::addElement(db, siteId, u"2");
  rvgotest::addBorehole(db, siteId, u"С-1", AcGePoint3d(0, 0, 100), {{e1, 2.0}, {e2, 3.0}});
  rvgotest::addBorehole(db, siteId, u"С-2", AcGePoint3d(50, 0, 100), {{e1, 1.0}, {e2, 3.0}});
  rvgotest::addAquifer(db, siteId, u"Горизонт");
  // Declared outside the block so that the bytes outlast the open site. The smart pointer closes
  // the site at the closing brace, before the damage run starts.
  std::string valid;
  {
    AcDbObjectPointer<RvDbGeologySite> site(siteId, AcDb::kForWrite);
    site->setInfoAuthors(u"Авторы");
    site->setInfoStartWorkDate(damageTestDate());
    site->setInfoEndWorkDate(damageTestDate());
    // ASSERT ends the test when the analysis fails. With EXPECT the run would go on with a site
    // that lacks the analysis results.
    ASSERT_TRUE(site->analysis());
    valid = rvgotest::recordBytes(*site.object(), &db);
  }
  const AcDbDate date = damageTestDate();
  expectGeologyRecordSurvivesDamage<RvDbGeologySite, RvDbStyleObject>(
      &db, "site", valid,
      [date] {
        auto site = std::make_unique<RvDbGeologySite>();
        // The source and the made sites carry the same two dates, so the dates cannot be what
        // separates a refused site from the snapshot.
        site->setInfoStartWorkDate(date);
        site->setInfoEndWorkDate(date);
        return site;
      },
      [](RvDbGeologySite& s) {
        AcArray<DescriptiveAdjectives> adjectives;
        AcGePoint3dArray points;
        AcArray<ContentsList> contents;
        // The three lists are output arguments and start empty for each accepted site.
        s.getDescriptiveAdjectives(adjectives, points, contents);
        s.elementNextName(CString());
        s.infoStartWorkDateString();
      });
}

TEST_F(GeologyRecordDamage, ElementsCataloguesAquifersAndSettings) {
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db);
  const AcDbObjectId site = rvgotest::addSite(db);
  RvDbGeologyElement element;
  element.setName(u"ИГЭ-1");
  element.setGeologySiteId(site);
  element.setConsistency(RvGo::kConsistencyFluid);
  element.setStyleId(branch.standards.at(RvGo::kStyleElementObject));
  expectGeologyRecordSurvivesDamage<RvDbGeologyElement, RvDbStyleEntity>(
      &db, "element", rvgotest::recordBytes(element, &db),
      // The element files a copy of its base's style id: the made element has the same, so that only its
      // own fields can differ.
      [&branch] {
        auto e = std::make_unique<RvDbGeologyElement>();
        e->setStyleId(branch.standards.at(RvGo::kStyleElementObject));
        return e;
      },
      [](RvDbGeologyElement& e) { e.consistency(); });
  RvDbGeologyElementStyle style;
  // The source gets an explicit colour mode, while the made style keeps what its constructor sets.
  style.setColor3d(RvDbGeologyElementStyle::kColorGeoindex);
  expectGeologyRecordSurvivesDamage<RvDbGeologyElementStyle, RvDbObjectStyle>(
      &db, "element_style", rvgotest::recordBytes(style, &db),
      [] { return std::make_unique<RvDbGeologyElementStyle>(); },
      [](RvDbGeologyElementStyle& s) {
        // Together with the next line this fixes the range at 1 to 7 after any accepted read. A
        // changed byte that would give 0 or 8 must be refused or corrected before the getter
        // returns it.
        EXPECT_GE(s.color3d(), 1);
        EXPECT_LE(s.color3d(), 7);
      });
  RvDbGeologyAquifer aquifer;
  aquifer.setGeologySiteId(site);
  expectGeologyRecordSurvivesDamage<RvDbGeologyAquifer, RvDbStyleObject>(
      &db, "aquifer", rvgotest::recordBytes(aquifer, &db), [] { return std::make_unique<RvDbGeologyAquifer>(); },
      [](RvDbGeologyAquifer& a) { a.geologySiteId(); });
  RvDbGeologyClassGround ground;
  ground.setHatchMainName(u"ANSI31");
  expectGeologyRecordSurvivesDamage<RvDbGeologyClassGround, RvDbStyleObject>(
      &db, "class_ground", rvgotest::recordBytes(ground, &db),
      [] { return std::make_unique<RvDbGeologyClassGround>(); }, [](RvDbGeologyClassGround& g) { g.hatchMainName(); });
  RvDbGeologyClassGeoindex index;
  index.setN1(u"Q");
  index.setH1(u"IV");
  expectGeologyRecordSurvivesDamage<RvDbGeologyClassGeoindex, RvDbStyleObject>(
      &db, "class_geoindex", rvgotest::recordBytes(index, &db),
      [] { return std::make_unique<RvDbGeologyClassGeoindex>(); },
      [](RvDbGeologyClassGeoindex& i) { i.indexFormat(); });
  RvDbSettingsGeology settings;
  // Just the source gets the defaults. The made settings come straight from the constructor, so a
  // refused read that had already stored some entries would differ from them.
  settings.createDefault(&db);
  // `db` is a member of the fixture. A local pointer lets the lambda capture the address by value
  // without capturing `this`.
  AcDbDatabase* drawing = &db;
  expectGeologyRecordSurvivesDamage<RvDbSettingsGeology>(
      &db, "settings", rvgotest::recordBytes(settings, &db), [] { return std::make_unique<RvDbSettingsGeology>(); },
      [drawing](RvDbSettingsGeology& s) {
        // The same 81 numbers go to all three lookups, whether or not the settings hold an entry
        // for them. Each lookup must return for a kind it does not know.
        for (int kind = 0; kind <= 80; ++kind) {
          s.valueFormat(kind);
          s.styleId(static_cast<RvGo::StyleType>(kind));
          s.layerName(static_cast<RvGo::ObjectType>(kind));
        }
        // The upgrade runs on settings that may carry an accepted changed value, and the caller
        // then writes the upgraded result.
        s.upgradeDefault(drawing);
      });
}

// The records of borehole markers and column views.
using BoreholeViewDamage = rvgotest::GeologyDrawingTest;

TEST_F(BoreholeViewDamage, StylesSetAndView) {
  // These records go to their own seed target instead of the default one, so the name has to be
  // passed to each call in this test.
  constexpr const char* kTarget = "borehole_view_records";
  RvDbGeologyBoreholeStyle marker;
  marker.setMarkerType(RvGo::kMarkerCross);
  marker.setMarkerScale(1, 2, 3);
  // An accepted marker style must answer a size of zero or more. A NaN fails this too, because any
  // ordered comparison with NaN is false.
  expectGeologyRecordSurvivesDamage<RvDbGeologyBoreholeStyle, RvDbObjectStyle>(
      &db, "borehole_style", rvgotest::recordBytes(marker, &db),
      [] { return std::make_unique<RvDbGeologyBoreholeStyle>(); },
      [](RvDbGeologyBoreholeStyle& s) { EXPECT_GE(s.markerSize(), 0.0); }, kTarget);
  RvDbGeologyBoreholeViewStyle viewStyle;
  viewStyle.setTitleOffsetX(2.0);
  // Title attachment has 8 as its upper limit after an accepted read, whatever number the changed
  // byte gave.
  expectGeologyRecordSurvivesDamage<RvDbGeologyBoreholeViewStyle, RvDbObjectStyle>(
      &db, "view_style", rvgotest::recordBytes(viewStyle, &db),
      [] { return std::make_unique<RvDbGeologyBoreholeViewStyle>(); },
      [](RvDbGeologyBoreholeViewStyle& s) { EXPECT_LE(s.titleAttachment(), 8); }, kTarget);
  RvDbGeologyBoreholeViewColumnStyle columnStyle;
  columnStyle.setWidth(15.0);
  expectGeologyRecordSurvivesDamage<RvDbGeologyBoreholeViewColumnStyle, RvDbObjectStyle>(
      &db, "column_style", rvgotest::recordBytes(columnStyle, &db),
      [] { return std::make_unique<RvDbGeologyBoreholeViewColumnStyle>(); },
      [](RvDbGeologyBoreholeViewColumnStyle& s) { s.width(); }, kTarget);
  // The source is a probe column, but the made ones are element columns. A reader that stores the
  // type before it finds the record damaged is caught by this difference.
  RvRsGeologyBoreholeViewColumn column(RvRsGeologyBoreholeViewColumn::kColumnProbe);
  column.setDescription(u"Пробы");
  column.setGap(2.0);
  expectGeologyRecordSurvivesDamage<RvRsGeologyBoreholeViewColumn>(
      &db, "column", rvgotest::recordBytes(column, &db),
      [] { return std::make_unique<RvRsGeologyBoreholeViewColumn>(RvRsGeologyBoreholeViewColumn::kColumnElement); },
      [](RvRsGeologyBoreholeViewColumn& c) { c.typeString(); }, kTarget);
  RvDbGeologyBoreholeView view;
  view.setPosition(AcGePoint3d(1, 2, 0));
  // Two columns are needed to place damage between list items; the gaps 5.0 and 0.0 make them
  // differ.
  for (double gap : {5.0, 0.0}) {
    auto* c = new RvRsGeologyBoreholeViewColumn(RvRsGeologyBoreholeViewColumn::kColumnAquifer);
    c->setGap(gap);
    // The test does not delete the column after this call; it is left to the set.
    view.columnSet().append(c);
  }
  expectGeologyRecordSurvivesDamage<RvDbGeologyBoreholeView, RvDbStyleEntity>(
      &db, "view", rvgotest::recordBytes(view, &db), [] { return std::make_unique<RvDbGeologyBoreholeView>(); },
      [](RvDbGeologyBoreholeView& v) {
        // The scale must stay above zero, so an accepted record may hold neither 0 nor NaN here.
        EXPECT_GT(v.scaleVertical(), 0.0);
        // The two lists are read in parallel, one start and one end per segment, so their lengths
        // must agree even in a view with a changed byte.
        EXPECT_EQ(v.segmentStarts().length(), v.segmentEnds().length());
        for (int i = 0; i < v.columnSet().count(); ++i) v.columnSet().at(i)->acadBoundFull();
      },
      kTarget);
}

TEST_F(BoreholeViewDamage, NewerVersionsAreKeptAsProxies) {
  // The base part of each record (written by the base's own writer), then version 2, newer than any.
  const auto newer = [this](auto& record, const auto& writeBase) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    writeBase(&filer);
    filer.writeUInt32(2);
    // The filer's buffer is raw bytes that may contain zeros, so the string is built from pointer
    // and length, not as a C string.
    return rvgotest::readRecord(record, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db);
  };
  RvDbGeologyBoreholeStyle marker;
  RvDbGeologyBoreholeViewStyle viewStyle;
  RvDbGeologyBoreholeViewColumnStyle columnStyle;
  RvDbGeologyBoreholeViewColumnSet set;
  RvDbGeologyBoreholeView view;
  RvRsGeologyBoreholeViewColumn column(RvRsGeologyBoreholeViewColumn::kColumnElement);
  // The qualified call writes just the part that the style's reader hands to its base. The version
  // number that follows then lies exactly where the style looks for its own. eMakeMeProxy tells
  // the host to keep the object's data as a proxy.
  EXPECT_EQ(newer(marker, [&](AcDbDwgFiler* f) { marker.RvDbObjectStyle::dwgOutFields(f); }), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(viewStyle, [&](AcDbDwgFiler* f) { viewStyle.RvDbObjectStyle::dwgOutFields(f); }), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(columnStyle, [&](AcDbDwgFiler* f) { columnStyle.RvDbObjectStyle::dwgOutFields(f); }),
            Acad::eMakeMeProxy);
  // The column set is built on RvDbLabelSet, so another base part comes before its version than
  // for the styles.
  EXPECT_EQ(newer(set, [&](AcDbDwgFiler* f) { set.RvDbLabelSet::dwgOutFields(f); }), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(view, [&](AcDbDwgFiler* f) { view.RvDbStyleEntity::dwgOutFields(f); }), Acad::eMakeMeProxy);
  // A column has no base part, so the writer does nothing and the version is the first value in
  // the stream.
  EXPECT_EQ(newer(column, [](AcDbDwgFiler*) {}), Acad::eMakeMeProxy);
}

// The records of the column style kinds: a refused record leaves the whole style as it was, its base
// part included.
using ColumnStyleDamage = rvgotest::GeologyDrawingTest;

namespace {
template <class Kind>
void expectColumnStyleSurvivesDamage(AcDbDatabase* db, const char* seed, Kind& source,
                                     const std::function<void(Kind&)>& use) {
  // The defaults come first, so that they cannot overwrite the width of 17.0 set next. The made
  // styles get neither, which keeps them distinct from the source.
  source.createDefault();
  source.setWidth(17.0);
  // Kind is passed without a Base, so the base part is compared as well. `use` is captured by
  // reference, which holds because the whole run ends before this function returns.
  expectGeologyRecordSurvivesDamage<Kind>(
      db, seed, rvgotest::recordBytes(source, db), [] { return std::make_unique<Kind>(); },
      [&use](Kind& s) {
        // The layouts are reached by index, and each index below layoutCount must give an object
        // even in a style with an accepted changed byte.
        for (int i = 0; i < s.layoutCount(); ++i) s.layoutObjectAt(i)->count();
        use(s);
      },
      "column_style_records");
}
}  // namespace

TEST_F(ColumnStyleDamage, EveryKind) {
  RvDbGeologyBoreholeViewColumnStyleAquifer aquifer;
  aquifer.setSignSize(2.0);
  // The kind has to be written out: a template argument cannot be deduced from a lambda passed as
  // std::function. The generic lambda then receives that kind by reference.
  expectColumnStyleSurvivesDamage<RvDbGeologyBoreholeViewColumnStyleAquifer>(&db, "aquifer_column_style", aquifer,
                                                                             [](auto& s) { s.displayLabel(); });
  RvDbGeologyBoreholeViewColumnStyleConsistency consistency;
  consistency.displayHatchRun()->setHatchName(u"ANSI31");
  expectColumnStyleSurvivesDamage<RvDbGeologyBoreholeViewColumnStyleConsistency>(
      &db, "consistency_column_style", consistency, [](auto& s) { s.displayHatchSolid(); });
  RvDbGeologyBoreholeViewColumnStyleElement element;
  element.setUseClassGroundColor(false);
  expectColumnStyleSurvivesDamage<RvDbGeologyBoreholeViewColumnStyleElement>(&db, "element_column_style", element,
                                                                             [](auto& s) { s.displayBackground(); });
  RvDbGeologyBoreholeViewColumnStyleGraph graph;
  // The second argument is null on purpose, so the conversion has to return without it for each
  // accepted graph style.
  expectColumnStyleSurvivesDamage<RvDbGeologyBoreholeViewColumnStyleGraph>(
      &db, "graph_column_style", graph, [](auto& s) { s.transResistanceToAcad(1.0, nullptr); });
  RvDbGeologyBoreholeViewColumnStyleProbe probe;
  probe.setSignWaterSize(3.0);
  expectColumnStyleSurvivesDamage<RvDbGeologyBoreholeViewColumnStyleProbe>(&db, "probe_column_style", probe,
                                                                           [](auto& s) { s.signWaterSize(); });
}

TEST_F(ColumnStyleDamage, NewerVersionsAreKeptAsProxies) {
  // The base part, then a version above the kind's: 1 for the graph (which files 0), 2 for the others.
  const auto newer = [this](auto& style, Adesk::UInt32 version) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    style.RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(&filer);
    filer.writeUInt32(version);
    // Taken from the same object that is about to be read into, so no second instance or fixed
    // starting values are needed.
    const std::string before = rvgotest::recordBytes(style, &db);
    const Acad::ErrorStatus es =
        rvgotest::readRecord(style, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db);
    EXPECT_EQ(rvgotest::recordBytes(style, &db), before);
    return es;
  };
  RvDbGeologyBoreholeViewColumnStyleAquifer aquifer;
  RvDbGeologyBoreholeViewColumnStyleConsistency consistency;
  RvDbGeologyBoreholeViewColumnStyleElement element;
  RvDbGeologyBoreholeViewColumnStyleGraph graph;
  RvDbGeologyBoreholeViewColumnStyleProbe probe;
  EXPECT_EQ(newer(aquifer, 2), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(consistency, 2), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(element, 2), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(graph, 1), Acad::eMakeMeProxy);
  EXPECT_EQ(newer(probe, 2), Acad::eMakeMeProxy);
}

using GeologySectionDamage = rvgotest::GeologyDrawingTest;

// The geology data object with its borehole list, surface name and profile link.
TEST_F(GeologySectionDamage, ExtendedData) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId b1 = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(1, 2, 3));
  const AcDbObjectId b2 = rvgotest::addBorehole(db, site, u"2", AcGePoint3d(4, 5, 6));
  RvDbGeologyExtendedData source(site, b1);
  // The list passed in names b1 twice, so the append has to deal with a repeated id.
  source.boreholeAppend(AcDbObjectIdArray{b1, b2, b1});
  // Borehole ids also fill the section and profile links. They make the links non-null, and the
  // made object built without arguments has none of them.
  source.setSecionId(b2);
  source.setSurfaceName(u"Рельеф");
  source.setAlignmentProfileId(b1);
  source.setIsNeedRecalculateSection(true);
  expectGeologyRecordSurvivesDamage<RvDbGeologyExtendedData, RvDbStyleEntity>(
      &db, "extended_data", rvgotest::recordBytes(source, &db),
      [] { return std::make_unique<RvDbGeologyExtendedData>(); },
      [](RvDbGeologyExtendedData& d) {
        // Runs from one below the first index to one past the last. With two boreholes the indexes
        // are -1, 0, 1 and 2, and the outer two must be answered without reading outside the list.
        for (int i = -1; i <= d.boreholeCount(); ++i) d.boreholePosition(i, 0);
        d.elevationAt(1.0);
        d.sampleObjectName();
        AcDbObjectIdArray views;
        // The array is an output argument, filled from whatever ids the accepted record holds.
        d.sampleObjectViewArray(views);
      },
      "geology_section_records");
}

// The section's node, border and stratum records and the section line's vertex record, each alone.
TEST_F(GeologySectionDamage, SectionRecords) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvRsGeologySamplePoint sample;
  sample.setType(RvGo::kSamplePointBorehole);
  sample.setBoreholeId(site);
  sample.setCoordinate(AcGePoint2d(1, 2));
  sample.setElevation(3);
  expectGeologyRecordSurvivesDamage<RvRsGeologySamplePoint>(
      &db, "sample_point", rvgotest::recordBytes(sample, &db),
      [] { return std::make_unique<RvRsGeologySamplePoint>(); }, [](RvRsGeologySamplePoint& r) { r.station(); },
      "geology_section_records");
  // The node is built without an owning section, so reading, writing and the getters must work
  // with a null owner.
  RvRsGeologySectionPoint node(nullptr, RvGo::kSectionDrawMode1);
  node.setNumber(4);
  node.setPosition(AcGePoint2d(12.5, 101.25));
  node.setBoreholeId(site);
  node.borderAppend(1);
  node.borderAppend(6);
  // A changed count may leave the border list empty. The index is then -1, and borderAt has to
  // cope with it.
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionPoint>(
      &db, "section_point", rvgotest::recordBytes(node, &db),
      [] { return std::make_unique<RvRsGeologySectionPoint>(); },
      [](RvRsGeologySectionPoint& r) { r.borderAt(r.borderCount() - 1); }, "geology_section_records");
  RvRsGeologySectionBorder border;
  border.setNumber(2);
  // Point 1 is listed twice in a row, so the filed list has a repeat. The order 0, 1, 1, 5 is the
  // order in which the points are appended.
  for (int number : {0, 1, 1, 5}) border.pointAppend(number);
  border.stratumAppend(3);
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionBorder>(
      &db, "section_border", rvgotest::recordBytes(border, &db),
      [] { return std::make_unique<RvRsGeologySectionBorder>(); },
      [](RvRsGeologySectionBorder& r) { r.pointAt(r.pointCount() - 1); }, "geology_section_records");
  RvRsGeologySectionStratum stratum;
  stratum.setNumber(1);
  stratum.setElementId(site);
  stratum.borderAppend(2);
  // Index 0 is asked for without looking at the count. The source has one border, but an accepted
  // change may leave none.
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionStratum>(
      &db, "section_stratum", rvgotest::recordBytes(stratum, &db),
      [] { return std::make_unique<RvRsGeologySectionStratum>(); }, [](RvRsGeologySectionStratum& r) { r.borderAt(0); },
      "geology_section_records");
}

TEST_F(GeologySectionDamage, SampleLineStyle) {
  RvDbGeologySampleLineStyle style;
  style.setStroke(4.5);
  // The made style is a plain default one, so the stroke of 4.5 shows if a refused read has stored
  // it. The arrow display is asked for with a null argument.
  expectGeologyRecordSurvivesDamage<RvDbGeologySampleLineStyle, RvDbObjectStyle>(
      &db, "sample_line_style", rvgotest::recordBytes(style, &db),
      [] { return std::make_unique<RvDbGeologySampleLineStyle>(); },
      [](RvDbGeologySampleLineStyle& s) { s.displayArrow(nullptr); }, "geology_section_records");
}

TEST_F(GeologySectionDamage, SectionStyle) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvDbGeologySectionStyle style;
  // A site id takes the place of the label styles. The made style has different starting values,
  // so a stored id or switch from a refused record can be seen.
  style.setBoreholeLabelStyle(site);
  style.setRightElementLabelStyle(site);
  style.setProbeSignSize(2.5);
  style.setShowGripThinning(false);
  // Both display getters get a null pointer, so they must answer from the style alone.
  expectGeologyRecordSurvivesDamage<RvDbGeologySectionStyle, RvDbObjectStyle>(
      &db, "section_style", rvgotest::recordBytes(style, &db),
      [] { return std::make_unique<RvDbGeologySectionStyle>(); },
      [](RvDbGeologySectionStyle& s) {
        s.displayBoreholeAquiferLabel(nullptr);
        s.displayHatchConsistency(RvGo::kConsistencyFluid, nullptr);
      },
      "geology_section_records");
}

// The section line with its plan polyline, views, label style and data object.
TEST_F(GeologySectionDamage, SampleLine) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId b1 = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(0, 0, 3));
  const AcDbObjectId b2 = rvgotest::addBorehole(db, site, u"2", AcGePoint3d(40, 30, 6));
  AcDbObjectId lineId;
  auto* line = new RvDbGeologySampleLine;
  ASSERT_EQ(db.addAcDbObject(lineId, line), Acad::eOk);
  // An object just added to the database is still open for write. It has to be closed here, or the
  // later opening for write through the smart pointer would fail.
  line->close();
  AcDbObjectId dataId;
  auto* data = new RvDbGeologyExtendedData(site, lineId);
  data->boreholeAppend(AcDbObjectIdArray{b1, b2});
  ASSERT_EQ(db.addAcDbObject(dataId, data), Acad::eOk);
  // Called after the data object has its database id and before it is closed, as the links need
  // both the id and an open object.
  data->updateReferences();
  data->close();
  AcDbObjectPointer<RvDbGeologySampleLine> source(lineId, AcDb::kForWrite);
  // The line is updated once its data object is linked and closed. The boreholes lie at (0, 0) and
  // (40, 30) in plan, a straight distance of 50.
  source->updateLine();
  source->viewAppend(b1);
  source->setLabelStyleId(b2);
  expectGeologyRecordSurvivesDamage<RvDbGeologySampleLine, RvDbStyleEntity>(
      &db, "sample_line", rvgotest::recordBytes(*source.object(), &db),
      [] { return std::make_unique<RvDbGeologySampleLine>(); },
      [](RvDbGeologySampleLine& l) {
        // The calls below must also work on an accepted line whose vertices were altered by the
        // changed byte.
        l.length();
        l.middlePoint();
        l.middleDirection();
        l.stationOffset(AcGePoint2d(1, 1));
      },
      "geology_section_records");
}

// The section with records in both sets, its tables and a label.
TEST_F(GeologySectionDamage, Section) {
  RvDbGeologySection source;
  // Each draw mode has its own set of nodes, borders and strata, and both are filled, so damage
  // reaches the second set after the first has been read.
  for (int mode : {0, 1}) {
    const auto m = static_cast<RvGo::SectionDrawMode>(mode);
    auto* node = new RvRsGeologySectionPoint(nullptr, m);
    node->setNumber(0);
    // Node 0 names border 1, and border 1 names node 0 below. The cross references agree, so the
    // undamaged section is consistent in itself.
    node->borderAppend(1);
    source.pointAppend(node, m);
    auto* border = new RvRsGeologySectionBorder(nullptr, m);
    border->setNumber(1);
    border->pointAppend(0);
    source.borderAppend(border, m);
    source.stratumAppend(new RvRsGeologySectionStratum(nullptr, m), m);
    source.setLines(AcGeIntArray{1}, AcGeIntArray{1}, m);
  }
  // Each table filled here gets at least one entry, so cuts fall inside its items and not just on
  // an empty count. The tables are set in one call after they are complete.
  RvDbGeologySection::Tables t;
  t.adjectives.append(DescriptiveAdjectives{1, 2, 3, 4, 5});
  t.contents.append(ContentsList{1, 2, 3});
  t.surfaceBorder.append(AcGePoint2d(0, 100));
  AcGePoint2dArray fit;
  fit.append(AcGePoint2d(0, 95));
  fit.append(AcGePoint2d(50, 96));
  // The polyline is built from two points, (0, 95) and (50, 96), which files a curve with real
  // content.
  t.aquiferBorders.append(AcGePolyline2d(fit));
  t.polygons.append(ContentsList{2, 1, 3});
  t.profileNodes = AcGeIntArray{9};
  source.setTables(t);
  source.labelSet()->labelAppend(new RvRsGeologySectionLabel);
  expectGeologyRecordSurvivesDamage<RvDbGeologySection, RvDbStyleEntity>(
      &db, "section", rvgotest::recordBytes(source, &db), [] { return std::make_unique<RvDbGeologySection>(); },
      [](RvDbGeologySection& s) {
        for (int mode : {0, 1}) {
          const auto m = static_cast<RvGo::SectionDrawMode>(mode);
          // Each node must exist, but its border list may have become empty, so borderAt(0) is
          // asked without a check. The borders below are treated the same way.
          for (int i = 0; i < s.pointCount(m); ++i) s.pointAt(i, m)->borderAt(0);
          for (int i = 0; i < s.borderCount(m); ++i) s.borderAt(i, m)->pointAt(0);
        }
        s.labelSet()->labelCount();
      },
      "geology_section_records");
}

using GeologyLabelDamage = rvgotest::GeologyDrawingTest;

// The section's label generator, its point label and its label set with three labels.
TEST_F(GeologyLabelDamage, GeneratorLabelAndLabelSet) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvRsGeologySectionGenerator generator;
  // Type and style are set together; both are read back from each accepted generator.
  generator.setGeneratorType(RvRsGeologySectionGenerator::kElementRight, site);
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionGenerator>(
      &db, "section_generator", rvgotest::recordBytes(generator, &db),
      [] { return std::make_unique<RvRsGeologySectionGenerator>(); },
      [](RvRsGeologySectionGenerator& g) {
        g.generatorType();
        g.labelStyle();
      },
      "geology_label_records");
  RvRsGeologySectionLabel label;
  label.setStyleId(site);
  label.setPositionSE(AcGePoint2d(12.5, 99.25));
  label.setPositionSEoffset(AcGePoint2d(14, 101));
  // RvRsLabel is named as the base, so a refused label is judged by the fields it files after that
  // part.
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionLabel, RvRsLabel>(
      &db, "section_label", rvgotest::recordBytes(label, &db),
      [] { return std::make_unique<RvRsGeologySectionLabel>(); },
      [](RvRsGeologySectionLabel& l) {
        l.type();
        l.positionSE();
      },
      "geology_label_records");
  RvRsGeologySectionLabelSet set;
  for (int i = 0; i < 3; ++i) {
    auto* entry = new RvRsGeologySectionLabel;
    // The three labels get the positions (0, 100), (1, 99) and (2, 98), so no two entries are
    // alike.
    entry->setPositionSE(AcGePoint2d(i, 100 - i));
    set.labelAppend(entry);
  }
  // The made set is empty. A refused set must be empty again too, even if the first or second
  // label was read without trouble before the damage was met.
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionLabelSet>(
      &db, "section_label_set", rvgotest::recordBytes(set, &db),
      [] { return std::make_unique<RvRsGeologySectionLabelSet>(); },
      [](RvRsGeologySectionLabelSet& s) {
        for (int i = 0; i < s.labelCount(); ++i) s.labelAt(i)->positionSE();
      },
      "geology_label_records");
}

using GeologyViewDamage = rvgotest::GeologyDrawingTest;

// The section view with its faults, snap segments, bands and label ids; its label set with legacy records.
TEST_F(GeologyViewDamage, SectionViewAndItsSets) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvDbGeologySectionView source;
  source.setStationElevation(0.0, 10.0, 100.0, 30.0);
  source.setScale(1.0, 2.0);
  // A fault and a wipeout are added so that the view files both kinds of entry along with its
  // bands and labels.
  source.faultNew(40.0, 50.0);
  source.wipeoutNew(1.0, 2.0);
  source.setSectionId(site);
  source.labelSet().append(site);
  auto* band = new RvRsGeologySectionViewBand;
  band->setGap(5.0);
  // One band goes to the bottom list and one to the top, so neither list is filed empty. The test
  // leaves both objects to the set.
  source.bandSet().bandBottomAppend(band);
  source.bandSet().bandTopAppend(new RvRsGeologySectionViewBand);
  expectGeologyRecordSurvivesDamage<RvDbGeologySectionView, RvDbBaseView>(
      &db, "section_view", rvgotest::recordBytes(source, &db),
      [] { return std::make_unique<RvDbGeologySectionView>(); },
      [](RvDbGeologySectionView& v) {
        AcArray<void*> parts;
        v.getFaultViews(parts);
        // The caller owns the views it gets back. They come as void pointers and must be cast to
        // their class first, because deleting through void* would not run the destructor.
        for (void* part : parts) delete static_cast<RvDbGeologySectionView*>(part);
        v.acadBoundFull();
        v.transToViewForGeology(AcGePoint3d(1, 2, 0));
        AcGePoint3dArray snaps;
        AcDbIntArray ids;
        // The markers start below zero and end one past the segment count. With 4 segments they
        // run from -2 to 5, so getOsnapPoints must also handle markers that match no segment.
        for (Adesk::GsMarker m = -2; m <= v.segmentStarts().length() + 1; ++m)
          v.getOsnapPoints(AcDb::kOsModeEnd, m, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
      },
      "geology_view_records");
  RvRsGeologySectionViewLabelSet legacy;
  // The legacy bytes are put together by hand in the order the reader expects: version, count,
  // then the labels one after another.
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, &db);
  out.writeUInt32(RvRsGeologySectionViewLabelSet::kLegacyVersion);
  // The count must match the number of labels the loop writes, here 2. Another number would make
  // the undamaged bytes wrong before any change is made.
  out.writeInt32(2);
  for (double station : {1.0, 2.0}) {
    RvRsGeologySectionViewLabel record;
    record.setPositionSE(AcGePoint2d(station, 3.0));
    record.dwgOutFields(&out);
  }
  expectGeologyRecordSurvivesDamage<RvRsGeologySectionViewLabelSet>(
      &db, "section_view_label_set", std::string(reinterpret_cast<const char*>(out.data()), out.size()),
      [] { return std::make_unique<RvRsGeologySectionViewLabelSet>(); },
      [](RvRsGeologySectionViewLabelSet& s) {
        // Records read from the legacy form are reached through countOld and atOld, apart from the
        // entries behind count and at.
        for (int i = 0; i < s.countOld(); ++i) s.atOld(i)->positionSE();
        // The index equals the count, one past the last entry, so `at` must answer it without
        // reading outside the list.
        s.at(s.count());
      },
      "geology_view_records");
}

// The view style with its axes, the band styles with their layouts, and the view label.
TEST_F(GeologyViewDamage, ViewStylesAndLabel) {
  RvDbGeologySectionViewStyle viewStyle;
  viewStyle.setTitleContent(u"Окно <[Название]>");
  // The axis is returned by reference, so this assignment changes the style itself and the text is
  // filed with it.
  viewStyle.axeTop().minorText = u"м";
  expectGeologyRecordSurvivesDamage<RvDbGeologySectionViewStyle, RvDbObjectStyle>(
      &db, "section_view_style", rvgotest::recordBytes(viewStyle, &db),
      [] { return std::make_unique<RvDbGeologySectionViewStyle>(); },
      [](RvDbGeologySectionViewStyle& s) { s.displayFaultGrid(); }, "geology_view_records");
  RvDbGeologySectionViewBandStyleSection bandStyle;
  // Only the source gets the default distance layout. Both layouts are still counted in each
  // accepted style, so the layout getters must work whatever was read.
  bandStyle.createDefaultDistance();
  expectGeologyRecordSurvivesDamage<RvDbGeologySectionViewBandStyleSection, RvDbObjectStyle>(
      &db, "section_view_band_style", rvgotest::recordBytes(bandStyle, &db),
      [] { return std::make_unique<RvDbGeologySectionViewBandStyleSection>(); },
      [](RvDbGeologySectionViewBandStyleSection& s) {
        s.layoutBorehole().count();
        s.layoutDistance().count();
        s.displayDistance();
      },
      "geology_view_records");
  // The three ids are null and just the position is filled, so the label has to be written and
  // read without any linked object.
  RvDbGeologyViewLabel label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(5, 6), AcDbObjectId::kNull);
  expectGeologyRecordSurvivesDamage<RvDbGeologyViewLabel, RvDbLabel>(
      &db, "view_label", rvgotest::recordBytes(label, &db), [] { return std::make_unique<RvDbGeologyViewLabel>(); },
      [](RvDbGeologyViewLabel& l) { l.positionSE(); }, "geology_view_records");
}
