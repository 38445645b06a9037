// String resources by language: the tables modules register per language, and the string blocks that
// FindResourceExA gives in the layout Windows keeps them in.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "rvtext.h"
#include "winansi.h"

namespace {

// Keeps the string tables that RvLanguageStrings objects register for as long as they live, and
// serves them through the Win32 resource calls. FindResourceExA gathers 16 strings into a
// StringBlock, whose address is the resource handle; LoadResource and LockResource lead from it to
// the units, and SizeofResource measures them. LoadStringA looks in the neutral tables and then
// turns to LoadStringW. One mutex guards the registered tables and the map of blocks.
struct LanguageTable {
  HMODULE module = nullptr;
  WORD language = 0;
  std::map<UINT, std::u16string> strings;
};

struct StringBlock {
  std::vector<char16_t> units;  // 16 entries: a length, then that many units
};

// Every registered table, in the order of registration, and the blocks handed out: a block stays until a
// table of its module and language changes, so that the pointers LockResource gives stay valid while the
// module's tables do, as a module's resources do on Windows.
struct ResourceTables {
  std::mutex mutex;
  // The address of the registering object is the key by which its destructor finds the entry.
  std::vector<std::pair<const RvLanguageStrings*, LanguageTable>> tables;
  std::map<std::tuple<HMODULE, WORD, WORD>, std::unique_ptr<StringBlock>> blocks;
};

ResourceTables& resourceTables() {
  // Made on first use and never deleted, so static RvLanguageStrings objects can register and
  // leave in any order at start and exit.
  static auto* tables = new ResourceTables();
  return *tables;
}

constexpr UINT kStringsInBlock = 16;

// Needs the mutex held. It frees the units, so pointers from LockResource for this module and
// language end here.
void dropBlocks(ResourceTables& tables, HMODULE module, WORD language) {
  for (auto it = tables.blocks.begin(); it != tables.blocks.end();) {
    if (std::get<0>(it->first) == module && std::get<1>(it->first) == language) it = tables.blocks.erase(it);
    else ++it;
  }
}

// The text of an id in the module's tables of that language; null when none has it.
const std::u16string* findText(const ResourceTables& tables, HMODULE module, WORD language, UINT id) {
  // With the same id in two tables the earlier registration wins. The caller must hold the mutex
  // for as long as it uses the result.
  for (const auto& [owner, table] : tables.tables) {
    if (table.module != module || table.language != language) continue;
    auto found = table.strings.find(id);
    if (found != table.strings.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

RvLanguageStrings::RvLanguageStrings(HINSTANCE module, WORD language, const RvStringResource* strings, size_t count) {
  LanguageTable table;
  table.module = module;
  table.language = language;
  // emplace keeps the first of two entries with one id; a null text is stored as an empty string.
  for (size_t i = 0; i < count; ++i) table.strings.emplace(strings[i].id, strings[i].text ? strings[i].text : u"");
  ResourceTables& tables = resourceTables();
  std::lock_guard<std::mutex> lock(tables.mutex);
  tables.tables.emplace_back(this, std::move(table));
  // Blocks built earlier lack the new strings, so the next FindResourceExA must build them again.
  dropBlocks(tables, module, language);
}

RvLanguageStrings::~RvLanguageStrings() {
  ResourceTables& tables = resourceTables();
  std::lock_guard<std::mutex> lock(tables.mutex);
  auto own =
      std::find_if(tables.tables.begin(), tables.tables.end(), [&](const auto& entry) { return entry.first == this; });
  if (own == tables.tables.end()) return;
  // Must precede the erase, which destroys the entry these values are read from.
  dropBlocks(tables, own->second.module, own->second.language);
  tables.tables.erase(own);
}

HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
  if (type != RT_STRINGA) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  // The name must be a block number, not a text; numbering starts at 1, and 0 would make the
  // subtraction below wrap.
  if (!IS_INTRESOURCE(name) || LOWORD(reinterpret_cast<ULONG_PTR>(name)) == 0) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  if (module == nullptr) module = GetModuleHandleW(nullptr);
  const WORD block = LOWORD(reinterpret_cast<ULONG_PTR>(name));
  // Example: id 100 lies in block 100 / 16 + 1 = 7; first is (7 - 1) * 16 = 96, and the string is
  // entry 4.
  const UINT first = (static_cast<UINT>(block) - 1) * kStringsInBlock;
  ResourceTables& tables = resourceTables();
  std::lock_guard<std::mutex> lock(tables.mutex);
  std::vector<const std::u16string*> texts(kStringsInBlock, nullptr);
  bool any = false;
  for (UINT i = 0; i < kStringsInBlock; ++i) {
    texts[i] = findText(tables, module, language, first + i);
    any = any || texts[i] != nullptr;
  }
  // Leaves before the map access below, which would create an entry for a block without strings.
  if (!any) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto& made = tables.blocks[{module, language, block}];
  if (!made) {
    made = std::make_unique<StringBlock>();
    for (const std::u16string* text : texts) {
      // The length has to fit one 16-bit unit, so longer texts are cut. A missing id becomes a
      // single 0: a block holding just "Hi" has 3 + 15 = 18 units, 36 bytes.
      const std::u16string entry = text ? text->substr(0, 0xFFFF) : std::u16string();
      made->units.push_back(static_cast<char16_t>(entry.size()));
      made->units.insert(made->units.end(), entry.begin(), entry.end());
    }
  }
  return made.get();
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (resource == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return static_cast<StringBlock*>(resource)->units.data();
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource ? static_cast<DWORD>(static_cast<StringBlock*>(resource)->units.size() * sizeof(char16_t)) : 0;
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax) {
  if (buffer == nullptr || bufferMax <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (instance == nullptr) instance = GetModuleHandleW(nullptr);
  std::u16string text;
  {
    ResourceTables& tables = resourceTables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    // Copied under the lock, since the table may go once the lock is released.
    if (const std::u16string* neutral = findText(tables, instance, LANG_NEUTRAL, id)) text = *neutral;
  }
  if (text.empty()) {
    const char16_t* wide = nullptr;
    // With a size of 0 LoadStringW gives a pointer to the string instead of a copy; its length
    // comes from the return value.
    const int length = LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&wide), 0);
    if (wide != nullptr) text.assign(wide, static_cast<size_t>(length));
  }
  if (text.empty()) {
    buffer[0] = 0;
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  const std::string narrow = rv::toCp1251(text);
  // Leaves room for the zero: "Setup1" with bufferMax 5 gives "Setu" and returns 4. In this code
  // page a character is one byte, so the cut splits none.
  const size_t n = std::min(narrow.size(), static_cast<size_t>(bufferMax - 1));
  std::memcpy(buffer, narrow.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}
