// A feature data set composes content through its value callback.
#include <gtest/gtest.h>

#include "RvStFeatureDataProvider.h"
#include "rvstValueFactory.h"

namespace {

int featureProviderTestValue(const CString& name, COleVariant& value, const RvStValue*) {
  if (name != u"Номер") return 0;
  value = COleVariant(LONG(7));
  return 1;
}

TEST(FeatureDataProviderTest, ComposesTheValuesTheCallbackGives) {
  RvStFeatureData data;
  data.setFeatureGetValueFunc(&featureProviderTestValue);
  data.valueAppend(rvstDefaultValue(0, u"Номер"), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(0, u"Пусто"), 1, 0, 0);
  const RvStFeatureDataProvider provider(data);
  EXPECT_NE(provider.valueAt(u"Номер"), nullptr);
  EXPECT_EQ(provider.valueAt(u"Нет"), nullptr);
  EXPECT_EQ(rvstContentToDisplay(u"ВУ <[Номер]>;<[Пусто]>;<[Нет]>", &provider), CString(u"ВУ 7;;<[Нет]>"));
}

}  // namespace
