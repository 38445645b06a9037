// Damaged records of the piping settings and of the network style: every cut of a small valid record
// is refused and leaves the object being read as it was; every single-byte change is refused the same
// way or read as the format allows, and what is taken answers its accessors, is upgraded or copied and
// files itself again. The valid records are the seeds of the fuzz target piping_styles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RvDbNetworkStyle.h"
#include "RvDbSettingsNetwork.h"
#include "StyleTreeSupport.h"
#include "dbobjptr.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

// The seeds begin with the kind of record they hold: 's' settings, 'n' network style.
constexpr char kPipingSettingsSeed = 's';
constexpr char kPipingNetworkStyleSeed = 'n';

class StyleRecordDamage : public rvntstyletest::StyleDrawingTest {
protected:
  void SetUp() override {
    rvntstyletest::StyleDrawingTest::SetUp();
    ASSERT_EQ(manager.createDatabase(&db), 1);
  }
  // Every cut of `valid` is refused and every changed byte refused or taken: a refused read leaves the
  // object made by `make` (not a new one, so that a change to it shows) as it was; a taken one is used.
  template <class Object, class Make, class Use>
  void readDamaged(const std::string& valid, Make&& make, Use&& use) {
    std::unique_ptr<Object> reader = make();
    const std::string before = recordBytes(*reader, &db);
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      EXPECT_NE(readRecord(*reader, cut, &db), Acad::eOk) << cut.size();
      EXPECT_TRUE(recordBytes(*reader, &db) == before) << cut.size();
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      std::unique_ptr<Object> fresh = make();
      const std::string unread = recordBytes(*fresh, &db);
      if (readRecord(*fresh, changed, &db) != Acad::eOk) {
        EXPECT_TRUE(recordBytes(*fresh, &db) == unread);
        return;
      }
      use(*fresh);
    });
  }
};

// The 24 values as texts, in registration order of their accessors.
std::vector<std::string> settingsValueTexts(const RvDbSettingsNetwork& settings) {
  std::vector<std::string> texts;
  const auto idText = [](const AcDbObjectId& id) { return std::to_string(static_cast<Adesk::UInt64>(id.handle())); };
  for (int code : {0, 2, 4, 6, 8, 9, 10}) {
    const auto operation = static_cast<RvNt::AddLabelNetworkOperationType>(code);
    texts.push_back(rv::toUtf8(settings.labelLayerName(operation).GetString()));
    texts.push_back(idText(settings.labelStyleId(operation)));
  }
  for (int kind : {30, 31, 32})
    texts.push_back(rv::toUtf8(settings.layerName(static_cast<RvNt::ObjectType>(kind)).GetString()));
  for (int type : {51, 52, 53}) texts.push_back(idText(settings.styleId(static_cast<RvNt::StyleType>(type))));
  texts.push_back(idText(settings.networkLabelStyleStationMulti()));
  texts.push_back(idText(settings.networkLabelStyleStationMultiStart()));
  texts.push_back(idText(settings.networkLabelStyleStationMultiEnd()));
  texts.push_back(std::to_string(settings.savedSettingsVersion()));
  return texts;
}

// Settings taken from damaged bytes answer every accessor, are upgraded, copied and filed again.
void useTakenSettings(RvDbSettingsNetwork& settings, AcDbDatabase& db) {
  for (int code = 0; code <= 11; ++code) {
    const auto operation = static_cast<RvNt::AddLabelNetworkOperationType>(code);
    settings.labelLayerName(operation);
    settings.labelStyleId(operation);
  }
  for (int kind : {30, 31, 32}) settings.layerName(static_cast<RvNt::ObjectType>(kind));
  for (int type : {31, 32, 33, 34, 35, 51, 52, 53}) settings.styleId(static_cast<RvNt::StyleType>(type));
  settings.upgradeDefault(&db);
  EXPECT_EQ(settings.savedSettingsVersion(), 3);
  // A copy takes the 24 values (not the host's fields of the object).
  const RvDbSettingsNetwork copy(settings);
  EXPECT_TRUE(settingsValueTexts(copy) == settingsValueTexts(settings));
}

void useTakenNetworkStyle(RvDbNetworkStyle& style, AcDbDatabase& db) {
  ASSERT_NE(style.displayProjectElevationLabel(nullptr), nullptr);
  ASSERT_NE(style.displayProjectGradeLabel(nullptr), nullptr);
  style.projectElevationTextFormat();
  style.projectGradeTextHeight();
  std::unique_ptr<AcRxObject> clone(style.clone());
  const auto* copy = RvDbNetworkStyle::cast(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), style.name());
  EXPECT_EQ(copy->displayStyle2dCount(), 2);
  EXPECT_EQ(copy->projectElevationTextStyle(), style.projectElevationTextStyle());
  EXPECT_EQ(copy->projectElevationTextFormat(), style.projectElevationTextFormat());
  EXPECT_EQ(copy->projectGradeTextOffset(), style.projectGradeTextOffset());
  recordBytes(*copy, &db);
}

TEST_F(StyleRecordDamage, EveryCutOrChangedSettingsRecord) {
  // The defaults of the prepared drawing, in settings of no drawing (a refused read would leave an owner).
  RvDbSettingsNetwork settings;
  settings.createDefault(&db);
  const std::string valid = recordBytes(settings, &db);
  rvdamage::writeSeed("piping_styles", "settings", std::string(1, kPipingSettingsSeed) + valid);
  readDamaged<RvDbSettingsNetwork>(
      valid,
      [] {
        auto read = std::make_unique<RvDbSettingsNetwork>();
        read->setLabelLayerName(RvNt::kAddLabelCase, u"ПРЕЖНИЙ");
        return read;
      },
      [&](RvDbSettingsNetwork& taken) { useTakenSettings(taken, db); });
}

TEST_F(StyleRecordDamage, EveryCutOrChangedNetworkStyleRecord) {
  RvDbNetworkStyle source;
  source.setName(u"Сеть");
  source.setProjectElevationTextHeight(3.0);
  source.setProjectGradeTextFormat(u"<[Уклон(P1)]>");
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("piping_styles", "network_style", std::string(1, kPipingNetworkStyleSeed) + valid);
  readDamaged<RvDbNetworkStyle>(
      valid,
      [] {
        auto read = std::make_unique<RvDbNetworkStyle>();
        read->setName(u"Прежний");
        read->setProjectGradeTextOffset(2.0);
        return read;
      },
      [&](RvDbNetworkStyle& taken) { useTakenNetworkStyle(taken, db); });
}

}  // namespace
