#pragma once
// The criteria of Filter and Find ("Name = 'x' AND Size > 3", "Name LIKE 'A*'") and the keys of Sort
// ("Name ASC, Size DESC"), parsed against the recordset's columns. A criterion becomes an SQL
// expression whose field values and literals are all bound parameters; anything else is refused with
// adErrInvalidArgument.
#include <string>
#include <string_view>
#include <vector>

#include "AdoSupport.h"

namespace rvado {

struct CriteriaColumn {
  std::u16string name;
  DataTypeEnum type;
};

class Criteria {
public:
  // singleClause: Find takes one "Field op value" only.
  static Criteria parse(std::u16string_view text, const std::vector<CriteriaColumn>& columns, bool singleClause);

  // Prepares the expression once for evaluating many records.
  class Evaluator {
  public:
    Evaluator(const Criteria& criteria, Database& db);
    bool matches(const std::vector<_variant_t>& values);

  private:
    const Criteria& criteria_;
    Database& db_;
    Statement stmt_;
  };

private:
  struct Param {
    int column = -1;  // a field value, or the literal when -1
    _variant_t literal;
  };
  std::string sql_;
  std::vector<Param> params_;
  friend class CriteriaParser;
};

struct SortKey {
  int column;
  bool descending;
};

std::vector<SortKey> parseSort(std::u16string_view text, const std::vector<CriteriaColumn>& columns);

}  // namespace rvado
