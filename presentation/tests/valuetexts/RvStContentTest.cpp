// Composition of content templates from a feature's values.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "RvStValueDistance.h"
#include "RvStValueInteger.h"
#include "rvstContent.h"

namespace {

// A feature with registered value objects and values; names without a value are known but empty.
class TestFeature : public RvStValueProvider {
public:
  void add(RvStValue* value, const COleVariant& v) {
    values[value->name()] = v;
    add(value);
  }
  void add(RvStValue* value) { registered[value->name()].reset(value); }
  const RvStValue* valueAt(const CString& name) const override {
    const auto it = registered.find(name);
    return it == registered.end() ? nullptr : it->second.get();
  }
  bool getValue(const CString& name, COleVariant& value, const RvStValue*) const override {
    ++queries;
    const auto it = values.find(name);
    if (it == values.end()) return false;
    value = it->second;
    return true;
  }
  std::map<CString, std::unique_ptr<RvStValue>> registered;
  std::map<CString, COleVariant> values;
  mutable int queries = 0;
};

struct ContentCase {
  const char16_t* content;
  const char16_t* shown;
};

TEST(ContentToDisplayTest, FieldsAreReplacedByFormattedValues) {
  TestFeature feature;
  feature.add(new RvStValueDistance(u"<[Диаметр(P0)]>"), COleVariant(0.3));
  feature.add(new RvStValueDistance(u"<[Длина(P1)]>"), COleVariant(12.25));
  feature.add(new RvStValueDistance(u"<[ДлинаТрассы(P1)]>"), COleVariant(845.5));
  feature.add(new RvStValueString(u"<[Имя]>"), COleVariant(u"Труба $1 <[Длина]>"));
  feature.add(new RvStValueInteger(u"<[Пусто]>"));
  const ContentCase cases[] = {
      {u"Диаметр $<[Диаметр(Uds_mm)]>", u"Диаметр Ø300"},
      {u"Без полей $ и $", u"Без полей Ø и Ø"},
      {u"<[Неизвестно(P1)]> остаётся", u"<[Неизвестно(P1)]> остаётся"},
      {u"[<[Пусто]>]", u"[]"},
      {u"<[Длина(P1)]> / <[Длина(P3)]> / <[Длина(P1)]>", u"12.3 / 12.250 / 12.3"},
      // The whole name is matched: a shorter name does not take the longer one's field.
      {u"<[ДлинаТрассы(P0)]> и <[Длина]>", u"846 и 12.3"},
      // "$" only in the template's own text: an inserted text keeps its "$" and its markers.
      {u"$ <[Имя(Cu)]>", u"Ø ТРУБА $1 <[ДЛИНА]>"},
      {u"<[Длина(P1)]> <[Длина", u"12.3 <[Длина"},
      {u"<[Длина(P9)]>", u"12.3"},
      {u"<[Дл<[ина]>", u"<[Дл<[ина]>"},
      {u"", u""},
  };
  for (const ContentCase& c : cases) {
    EXPECT_EQ(rvstContentToDisplay(c.content, &feature), CString(c.shown)) << CString(c.content).ToUtf8();
  }
}

TEST(ContentToDisplayTest, WithoutAFeatureNothingChanges) {
  EXPECT_EQ(rvstContentToDisplay(u"$ <[Длина(P1)]>", nullptr), CString(u"$ <[Длина(P1)]>"));
}

TEST(ContentToDisplayTest, OneQueryPerField) {
  TestFeature feature;
  feature.add(new RvStValueDistance(u"<[L]>"), COleVariant(1.0));
  rvstContentToDisplay(u"<[L(P1)]> <[L(P2)]> <[X]>", &feature);
  EXPECT_EQ(feature.queries, 2);
}

}  // namespace
