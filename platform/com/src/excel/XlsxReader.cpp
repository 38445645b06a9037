// Reading an .xlsx workbook into the spreadsheet model: the package's workbook, relationships, shared
// strings, styles and worksheets, through minizip and libxml2. Everything is bounded (entry sizes, entry
// and cell counts, row and column numbers), damaged or oversized input is refused as a whole, and no XML
// part reaches outside its own bytes.
#include <unzip.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../xml/XmlSafeParse.h"
#include "XlModel.h"
#include "rvtext.h"

namespace rvcom::xl {

namespace {

// 64 shifted left by 20 is 67,108,864 bytes, the bound for one part once inflated. Package::read
// tests it twice: against the size the zip header states and against the bytes that really come
// out.
constexpr uLong kMaxEntryBytes = uLong{64} << 20;
constexpr uLong kMaxEntries = 4096;
// 4,194,304 cells, counted over the whole workbook through SheetContext::cellCount, not afresh for
// each sheet.
constexpr size_t kMaxCells = size_t{4} << 20;
constexpr size_t kMaxSheets = 1024;
constexpr size_t kMaxTableItems = 1 << 20;  // shared strings, styles, fonts, number formats
constexpr double kMaxColumnWidth = 255.0;
constexpr double kMaxRowHeight = 409.0;

// Lets a unique_ptr own the minizip handle, so each way out, a thrown Refused included, closes the
// archive. The deleter is not run for a null handle, so a failed open needs no extra care.
struct ZipClose {
  void operator()(unzFile f) const { unzClose(f); }
};

// One open archive. minizip keeps a single current entry per handle and read() moves it, so reads
// must follow one another and two threads cannot share a Package. open() must have returned true
// before the first read().
class Package {
public:
  // False when the path cannot be opened as a zip or its directory states more than kMaxEntries
  // entries. In the second case the handle stays in zip_ and is closed by the destructor.
  bool open(const std::string& path) {
    zip_.reset(unzOpen64(path.c_str()));
    if (!zip_) return false;
    unz_global_info64 info{};
    return unzGetGlobalInfo64(zip_.get(), &info) == UNZ_OK && info.number_entry <= kMaxEntries;
  }

  // The entry's bytes; nullopt when it is missing, too large or damaged (its CRC included).
  std::optional<std::string> read(const std::string& name) {
    // The last argument, 1, asks for a case-sensitive match: an entry "xl/Styles.xml" is not found
    // as "xl/styles.xml".
    if (unzLocateFile(zip_.get(), name.c_str(), 1) != UNZ_OK) return std::nullopt;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    // A stated size over the bound is turned away before anything is inflated.
    if (info.uncompressed_size > kMaxEntryBytes) return std::nullopt;
    if (unzOpenCurrentFile(zip_.get()) != UNZ_OK) return std::nullopt;
    std::string bytes;
    char buffer[1 << 14];
    bool ok = true;
    for (;;) {
      const int n = unzReadCurrentFile(zip_.get(), buffer, sizeof buffer);
      // A negative count is a read or inflate error and zero is the end of the entry. Both leave
      // the loop, but just the error spoils the result.
      if (n < 0) ok = false;
      if (n <= 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
      // The header's size may lie; the bound holds for what is actually inflated.
      if (bytes.size() > kMaxEntryBytes) {
        // The test comes after the append, so the string can pass the bound by at most one buffer,
        // 16,384 bytes, before reading stops.
        ok = false;
        break;
      }
    }
    // minizip reports a CRC mismatch from the close, once the entry has been read to its end, so
    // this result counts as much as those of the reads. It also runs after a failed read, to leave
    // no entry open on the handle.
    if (unzCloseCurrentFile(zip_.get()) != UNZ_OK) ok = false;
    if (!ok) return std::nullopt;
    return bytes;
  }

private:
  std::unique_ptr<void, ZipClose> zip_;
};

// Thrown by the part readers at the first thing they cannot accept, however deep in the callbacks,
// and turned into a null book by loadXlsx. It carries no reason. Documents and half-built sheets
// are freed as the stack unwinds.
struct Refused {};

// The type is tested first because text and comment nodes lie among the elements. libxml2 keeps
// the prefix apart from the name, so "x:row" matches "row" too.
bool named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The element children of a node with the given local name.
template <class F>
void eachChild(const xmlNode* node, const char* name, F&& f) {
  for (const xmlNode* c = node->children; c; c = c->next)
    if (named(c, name)) f(c);
}

// The first such child, or null. The node itself must not be null, so a caller going down two
// levels tests the first step before taking the second.
const xmlNode* child(const xmlNode* node, const char* name) {
  for (const xmlNode* c = node->children; c; c = c->next)
    if (named(c, name)) return c;
  return nullptr;
}

// An attribute by its local name (namespaced relationship ids included); nullopt when missing.
std::optional<std::string> attribute(const xmlNode* node, const char* name) {
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    if (std::strcmp(reinterpret_cast<const char*>(a->name), name) != 0) continue;
    std::string value;
    // The value is put together from its text nodes; entity reference nodes are passed over. An
    // attribute that is present but empty gives an empty string, which callers can tell from a
    // missing one.
    for (const xmlNode* t = a->children; t; t = t->next)
      if (t->type == XML_TEXT_NODE && t->content) value += reinterpret_cast<const char*>(t->content);
    return value;
  }
  return std::nullopt;
}

// The character data directly inside an element (entity references are not followed).
std::string ownText(const xmlNode* node) {
  std::string text;
  // A null node gives an empty text, so the result of child() can be passed straight in.
  for (const xmlNode* t = node ? node->children : nullptr; t; t = t->next)
    if ((t->type == XML_TEXT_NODE || t->type == XML_CDATA_SECTION_NODE) && t->content)
      text += reinterpret_cast<const char*>(t->content);
  return text;
}

// A text of the file: its "_xHHHH_" escapes (characters XML cannot carry) decoded; refused beyond a
// cell's length.
std::u16string cellText(const std::string& utf8) {
  const std::u16string raw = rv::fromUtf8(utf8);
  std::u16string text;
  for (size_t i = 0; i < raw.size(); ++i) {
    // An escape takes seven characters, so i + 6 must still lie inside the text before the closing
    // underscore is looked at. Anything that fails the pattern, such as "_x12_", is kept as it
    // stands.
    if (raw[i] == u'_' && i + 6 < raw.size() && raw[i + 1] == u'x' && raw[i + 6] == u'_') {
      unsigned code = 0;
      bool hex = true;
      for (size_t k = i + 2; k < i + 6 && hex; ++k) {
        const char16_t c = raw[k];
        const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                          : c >= u'A' && c <= u'F' ? c - u'A' + 10
                          : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                   : -1;
        // A character that is no hex digit gives -1, which clears hex and ends the loop. The code
        // spoiled by that -1 is then not used.
        hex = digit >= 0;
        code = code * 16 + static_cast<unsigned>(digit);
      }
      if (hex) {
        text += static_cast<char16_t>(code);
        // With the loop's own ++i this steps over all seven characters: "_x000D_" at 0 yields the
        // single code unit 13 and reading goes on at 7. The decoded unit is not scanned again, so
        // it cannot begin another escape.
        i += 6;
        continue;
      }
    }
    text += raw[i];
  }
  // Measured after decoding, so an escape counts as one character towards the limit and not as
  // seven.
  if (text.size() > kMaxCellText) throw Refused{};
  return text;
}

std::optional<double> number(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text->c_str(), &end);
  // The whole text must be used up, so "12px" is no number. strtod also accepts "inf" and "nan",
  // which the finite test keeps out of the model.
  if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole decimal number from lo to hi, both included. Missing, empty, over-long, malformed and
// out-of-range texts all give nullopt, and the caller decides whether that means a default or a
// refusal.
std::optional<long> integer(const std::optional<std::string>& text, long lo, long hi) {
  if (!text || text->empty() || text->size() > 12) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(text->c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return std::nullopt;
  return v;
}

// A missing attribute counts as false, and so does any spelling other than these two.
bool flag(const std::optional<std::string>& text) { return text && (*text == "1" || *text == "true"); }

// For parts the workbook cannot do without: an entry that cannot be read and XML that does not
// parse are both refused. The nodes belong to the returned document, so callers keep it alive
// while they walk them.
XmlDocOwner parsePart(Package& package, const std::string& name) {
  auto bytes = package.read(name);
  if (!bytes) throw Refused{};
  XmlDocOwner doc = parseXmlSafely(bytes->data(), bytes->size());
  if (!doc) throw Refused{};
  return doc;
}

// An optional part: missing is fine, damaged is not.
XmlDocOwner parseOptionalPart(Package& package, const std::string& name) {
  if (!package.read(name)) return nullptr;
  return parsePart(package, name);
}

// "AB12" as (12, 28); nullopt for anything else or beyond the sheet.
std::optional<CellKey> cellReference(std::string_view ref) {
  size_t i = 0;
  int32_t column = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 3) column = column * 26 + (ref[i++] - 'A' + 1);
  // At least one letter and one digit are needed. At most three letters and seven digits are
  // taken, so neither sum can overflow 32 bits: "ZZZ" is 18,278 and the largest row 9,999,999, and
  // the sheet's own limits are tested on top.
  if (column == 0 || column > kMaxColumn || i == ref.size() || ref.size() - i > 7) return std::nullopt;
  int32_t row = 0;
  for (; i < ref.size(); ++i) {
    if (ref[i] < '0' || ref[i] > '9') return std::nullopt;
    row = row * 10 + (ref[i] - '0');
  }
  if (row < 1 || row > kMaxRow) return std::nullopt;
  // Row first, then column, the order of the keys in Sheet::cells.
  return CellKey{row, column};
}

// Formats the file names by number alone, without a numFmt element. Ids not listed here show as
// General unless the styles part defines them itself.
std::u16string builtinFormat(long id) {
  switch (id) {
    case 1: return u"0";
    case 2: return u"0.00";
    case 3: return u"#,##0";
    case 4: return u"#,##0.00";
    case 9: return u"0%";
    case 10: return u"0.00%";
    case 11: return u"0.00E+00";
    case 49: return u"@";
    default: return u"General";
  }
}

int32_t horizontalFrom(const std::optional<std::string>& v) {
  if (!v) return kAlignGeneral;
  if (*v == "left") return kAlignLeft;
  if (*v == "center") return kAlignCenter;
  if (*v == "right") return kAlignRight;
  // Other alignments the format knows, such as "justify" or "fill", fall back to general.
  return kAlignGeneral;
}

int32_t verticalFrom(const std::optional<std::string>& v) {
  if (!v) return kAlignBottom;
  if (*v == "top") return kAlignTop;
  if (*v == "center") return kAlignCenter;
  return kAlignBottom;
}

int32_t orientationFrom(const std::optional<std::string>& v) {
  // Angles the model has no orientation for, 45 for example, end as horizontal, as do missing and
  // malformed values.
  const auto r = integer(v, 0, 255);
  if (!r || *r == 0) return kOrientHorizontal;
  if (*r == 90) return kOrientUpward;
  if (*r == 180) return kOrientDownward;  // 91 to 180 stand for -1 to -90 degrees
  return kOrientHorizontal;
}

// Builds one Style per xf of cellXfs, in file order, because a cell's "s" attribute is an index
// into that list. Number formats and fonts are gathered first, since each xf refers to them.
// Without a styles part or a cellXfs element the list is empty and cells keep the default style.
std::vector<Style> readStyles(Package& package) {
  std::vector<Style> styles;
  XmlDocOwner doc = parseOptionalPart(package, "xl/styles.xml");
  if (!doc) return styles;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  std::vector<std::pair<long, std::u16string>> custom;
  if (const xmlNode* fmts = child(root, "numFmts"))
    eachChild(fmts, "numFmt", [&](const xmlNode* f) {
      const auto id = integer(attribute(f, "numFmtId"), 0, 65535);
      const auto code = attribute(f, "formatCode");
      if (!id || !code || custom.size() >= kMaxTableItems) throw Refused{};
      std::u16string format = rv::fromUtf8(*code);
      if (format.empty() || format.size() > kMaxNumberFormat) throw Refused{};
      custom.emplace_back(*id, std::move(format));
    });
  std::vector<std::pair<double, bool>> fonts;
  if (const xmlNode* fs = child(root, "fonts"))
    eachChild(fs, "font", [&](const xmlNode* f) {
      if (fonts.size() >= kMaxTableItems) throw Refused{};
      const xmlNode* sz = child(f, "sz");
      const xmlNode* b = child(f, "b");
      const auto size = sz ? number(attribute(sz, "val")) : std::optional<double>(kDefaultFontSize);
      if (!size || *size <= 0 || *size > 409) throw Refused{};
      const auto bval = b ? attribute(b, "val") : std::nullopt;
      // A bare "b" element means bold, as does one with val "1" or "true"; val="0" switches it
      // off.
      fonts.emplace_back(*size, b && (!bval || flag(bval)));
    });
  const xmlNode* xfs = child(root, "cellXfs");
  if (!xfs) return styles;
  eachChild(xfs, "xf", [&](const xmlNode* xf) {
    if (styles.size() >= kMaxTableItems) throw Refused{};
    Style style;
    const long fmt = integer(attribute(xf, "numFmtId"), 0, 65535).value_or(0);
    style.numberFormat = builtinFormat(fmt);
    // Custom codes are laid over the built-in one, so a file may redefine a built-in id. Where an
    // id is defined twice the last one stays.
    for (const auto& [id, code] : custom)
      if (id == fmt) style.numberFormat = code;
    const long font = integer(attribute(xf, "fontId"), 0, 1 << 20).value_or(0);
    // A font index past the table leaves the default size and weight in place and does not refuse
    // the file.
    if (static_cast<size_t>(font) < fonts.size()) std::tie(style.fontSize, style.bold) = fonts[font];
    if (const xmlNode* a = child(xf, "alignment")) {
      style.horizontal = horizontalFrom(attribute(a, "horizontal"));
      style.vertical = verticalFrom(attribute(a, "vertical"));
      style.wrap = flag(attribute(a, "wrapText"));
      style.orientation = orientationFrom(attribute(a, "textRotation"));
    }
    styles.push_back(style);
  });
  return styles;
}

// Each si adds exactly one string, an empty one too, since cells refer to them by position;
// skipping one would shift all that follow.
std::vector<std::u16string> readSharedStrings(Package& package, const std::string& name) {
  std::vector<std::u16string> strings;
  XmlDocOwner doc = parseOptionalPart(package, name);
  if (!doc) return strings;
  eachChild(xmlDocGetRootElement(doc.get()), "si", [&](const xmlNode* si) {
    if (strings.size() >= kMaxTableItems) throw Refused{};
    std::string text = ownText(child(si, "t"));
    // Rich text is split into runs, which are joined and lose their formatting: runs "Ab" and "c"
    // give "Abc". Phonetic text sits in elements of other names and so stays out.
    eachChild(si, "r", [&](const xmlNode* run) { text += ownText(child(run, "t")); });
    strings.push_back(cellText(text));
  });
  return strings;
}

// The file keeps a width as its pixels over the default font's 7-pixel digit.
double widthFromFile(double stored) { return widthOfPixels(static_cast<int32_t>(std::lround(stored * 7.0))); }

// What the cells of all sheets share. These are references to locals of readBook, so a context
// must not outlive that call; cellCount goes on from sheet to sheet.
struct SheetContext {
  const std::vector<std::u16string>& strings;
  const std::vector<Style>& styles;
  size_t& cellCount;
};

// Places one cell. column holds the position of the row's previous cell, 0 at its start, and is
// moved on here for the next call.
void readCell(const xmlNode* c, int32_t row, int32_t& column, Sheet& sheet, SheetContext& ctx) {
  if (const auto ref = attribute(c, "r")) {
    const auto key = cellReference(*ref);
    // A cell that names a row other than the one it lies in is refused.
    if (!key || key->first != row) throw Refused{};
    // A stated reference also resets the count: after "C5", a cell without a reference lands in
    // column 4.
    column = key->second;
  } else if (++column > kMaxColumn) {
    throw Refused{};
  }
  // Counts elements, not distinct positions, so a file repeating one cell many times still meets
  // the limit.
  if (++ctx.cellCount > kMaxCells) throw Refused{};
  Cell cell;
  if (const auto s = integer(attribute(c, "s"), 0, 1 << 20)) {
    if (static_cast<size_t>(*s) < ctx.styles.size()) cell.style = ctx.styles[*s];
  }
  const std::string type = attribute(c, "t").value_or("n");
  const xmlNode* v = child(c, "v");
  if (type == "inlineStr") {
    const xmlNode* is = child(c, "is");
    cell.kind = Cell::Kind::Text;
    cell.text = cellText(is ? ownText(child(is, "t")) : std::string());
  } else if (!v) {
    cell.kind = Cell::Kind::Empty;
  } else if (type == "s") {
    const auto index = integer(std::optional<std::string>(ownText(v)), 0, 1 << 30);
    // A style index out of range is passed over, but a string index out of range is refused,
    // because the cell's content would be lost.
    if (!index || static_cast<size_t>(*index) >= ctx.strings.size()) throw Refused{};
    cell.kind = Cell::Kind::Text;
    cell.text = ctx.strings[*index];
  } else if (type == "str" || type == "e") {
    cell.kind = Cell::Kind::Text;
    cell.text = cellText(ownText(v));
  } else {
    // Numbers and booleans both come here, a true boolean being stored as the number 1. Text that
    // does not parse as a number refuses the file.
    const auto value = number(std::optional<std::string>(ownText(v)));
    if (!value) throw Refused{};
    cell.kind = Cell::Kind::Number;
    cell.number = *value;
  }
  // Empty text and no content are one state in the model. The style is kept, so a formatted empty
  // cell survives.
  if (cell.kind == Cell::Kind::Text && cell.text.empty()) cell.kind = Cell::Kind::Empty;
  sheet.cells[{row, column}] = std::move(cell);
}

// Rows follow the same scheme as cells: a stated number sets the position, a missing one means the
// row after the last. After row 5, a row without a number is 6.
void readSheetData(const xmlNode* data, Sheet& sheet, SheetContext& ctx) {
  int32_t row = 0;
  eachChild(data, "row", [&](const xmlNode* r) {
    const auto number = attribute(r, "r");
    if (number) {
      const auto n = integer(number, 1, kMaxRow);
      if (!n) throw Refused{};
      row = static_cast<int32_t>(*n);
    } else if (++row > kMaxRow) {
      throw Refused{};
    }
    if (flag(attribute(r, "customHeight"))) {
      // Qualified because the local variable number hides the function here.
      const auto h = rvcom::xl::number(attribute(r, "ht"));
      if (!h || *h < 0 || *h > kMaxRowHeight) throw Refused{};
      // Kept just for rows marked customHeight, so other rows keep the default height.
      sheet.rowHeights[row] = *h;
    }
    int32_t column = 0;
    eachChild(r, "c", [&](const xmlNode* c) { readCell(c, row, column, sheet, ctx); });
  });
}

void readColumns(const xmlNode* cols, Sheet& sheet) {
  eachChild(cols, "col", [&](const xmlNode* col) {
    const auto lo = integer(attribute(col, "min"), 1, kMaxColumn);
    const auto hi = integer(attribute(col, "max"), 1, kMaxColumn);
    const auto width = number(attribute(col, "width"));
    if (!lo || !hi || *hi < *lo) throw Refused{};
    // Columns without a width set by hand are left at the default; the range itself has been
    // checked by then.
    if (!width || !flag(attribute(col, "customWidth"))) return;
    if (*width < 0 || *width > kMaxColumnWidth + 1) throw Refused{};
    // A range reaching the last column usually stands for "every other column"; only named ones count.
    if (*hi - *lo > 1024) return;
    // min 3 and max 5 give columns 3, 4 and 5 the same width. The span test above bounds this loop
    // at 1,025 entries per element.
    for (long c = *lo; c <= *hi; ++c) sheet.columnWidths[static_cast<int32_t>(c)] = widthFromFile(*width);
  });
}

// Takes in areas such as "B2:D4", which becomes rows 2 to 4 and columns 2 to 4. The first corner
// must be the upper left one, and areas may not overlap.
void readMerges(const xmlNode* merges, Sheet& sheet) {
  eachChild(merges, "mergeCell", [&](const xmlNode* m) {
    const std::string ref = attribute(m, "ref").value_or("");
    const size_t colon = ref.find(':');
    if (colon == std::string::npos || sheet.merges.size() >= kMaxTableItems) throw Refused{};
    const auto a = cellReference(std::string_view(ref).substr(0, colon));
    const auto b = cellReference(std::string_view(ref).substr(colon + 1));
    if (!a || !b || b->first < a->first || b->second < a->second) throw Refused{};
    const Area area{a->first, a->second, b->first, b->second};
    // The sum over all areas of the sheet is bounded, not just each area, and is tested before the
    // new one is added.
    if (sheet.mergedCells() + area.cellCount() > kMaxMergedCells) throw Refused{};
    for (const Area& other : sheet.merges)
      if (other.overlaps(area)) throw Refused{};
    sheet.merges.push_back(area);
  });
}

std::shared_ptr<Sheet> readSheet(Package& package, const std::string& part, std::u16string name, SheetContext& ctx) {
  // A sheet listed in the workbook must be there, unlike styles and shared strings.
  XmlDocOwner doc = parsePart(package, part);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!named(root, "worksheet")) throw Refused{};
  auto sheet = std::make_shared<Sheet>();
  sheet->name = std::move(name);
  if (const xmlNode* cols = child(root, "cols")) readColumns(cols, *sheet);
  if (const xmlNode* data = child(root, "sheetData")) readSheetData(data, *sheet, ctx);
  if (const xmlNode* merges = child(root, "mergeCells")) readMerges(merges, *sheet);
  return sheet;
}

// A relationship target as a package part name: relative to "xl/", or absolute from the root.
std::optional<std::string> partName(const std::string& target) {
  // Nothing is resolved: a target with ".." or a backslash has no part name here. The result is
  // used just to look up an entry in the zip, not as a path on disk.
  if (target.empty() || target.find("..") != std::string::npos || target.find('\\') != std::string::npos)
    return std::nullopt;
  if (target[0] == '/') return target.substr(1);
  return "xl/" + target;
}

// Links the ids used in workbook.xml to part names. sharedStrings starts at the customary name and
// is replaced when a relationship of that type names another.
struct Relations {
  std::vector<std::pair<std::string, std::string>> byId;  // id, part
  std::string sharedStrings = "xl/sharedStrings.xml";
};

Relations readRelations(Package& package) {
  Relations rels;
  XmlDocOwner doc = parsePart(package, "xl/_rels/workbook.xml.rels");
  eachChild(xmlDocGetRootElement(doc.get()), "Relationship", [&](const xmlNode* r) {
    const auto id = attribute(r, "Id");
    const auto target = attribute(r, "Target");
    if (!id || !target || rels.byId.size() >= kMaxEntries) throw Refused{};
    const auto part = partName(*target);
    // An unusable target is passed over here, since not every relationship is needed. A sheet that
    // refers to it is refused later, in readBook, for want of a part.
    if (!part) return;
    const std::string type = attribute(r, "Type").value_or("");
    // "/sharedStrings" has 14 characters. Just the end of the type is compared, so the namespace
    // in front of it does not matter.
    if (type.size() >= 14 && type.compare(type.size() - 14, 14, "/sharedStrings") == 0) rels.sharedStrings = *part;
    rels.byId.emplace_back(*id, *part);
  });
  return rels;
}

// Styles and strings are read before the sheets because the cells copy from them. The workbook
// document stays alive to the end, since the sheet list and the views are walked in it.
std::unique_ptr<Book> readBook(Package& package) {
  XmlDocOwner workbook = parsePart(package, "xl/workbook.xml");
  const Relations rels = readRelations(package);
  const std::vector<Style> styles = readStyles(package);
  const std::vector<std::u16string> strings = readSharedStrings(package, rels.sharedStrings);
  const xmlNode* root = xmlDocGetRootElement(workbook.get());
  const xmlNode* sheets = child(root, "sheets");
  if (!named(root, "workbook") || !sheets) throw Refused{};
  auto book = std::make_unique<Book>();
  size_t cellCount = 0;
  SheetContext ctx{strings, styles, cellCount};
  eachChild(sheets, "sheet", [&](const xmlNode* s) {
    const auto name = attribute(s, "name");
    // Matches the namespaced "r:id" by its local name; "sheetId" is another name and is not taken.
    const auto id = attribute(s, "id");
    if (!name || !id || book->sheets.size() >= kMaxSheets) throw Refused{};
    std::u16string sheetName = rv::fromUtf8(*name);
    if (!validSheetName(sheetName)) throw Refused{};
    // Names that differ in case alone count as the same sheet, and the file is refused.
    for (const auto& other : book->sheets)
      if (rv::compareNoCase(other->name, sheetName) == 0) throw Refused{};
    const std::string* part = nullptr;
    for (const auto& [rid, target] : rels.byId)
      if (rid == *id) part = &target;
    if (!part) throw Refused{};
    book->sheets.push_back(readSheet(package, *part, std::move(sheetName), ctx));
  });
  if (book->sheets.empty()) throw Refused{};
  if (const xmlNode* views = child(root, "bookViews"))
    if (const xmlNode* view = child(views, "workbookView"))
      book->active = static_cast<size_t>(integer(attribute(view, "activeTab"), 0, kMaxSheets).value_or(0));
  if (book->active >= book->sheets.size()) book->active = 0;
  return book;
}

}  // namespace

// Gives a whole book or null: a refusal in the last sheet discards those already read.
std::unique_ptr<Book> loadXlsx(const std::string& path) {
  Package package;
  if (!package.open(path)) return nullptr;
  try {
    return readBook(package);
  } catch (const Refused&) { return nullptr; }
}

}  // namespace rvcom::xl
