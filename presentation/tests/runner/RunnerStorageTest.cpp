// The host program with the system's modules: the numerics, core, toolbox, kernel and presentation
// modules load; a new drawing gets the product storage and keeps it through save and reopen; a drawing
// from before the version record is converted once; a drawing of a newer version is left as it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "RvBsSettingsDictionary.h"
#include "RvDbTreeNode.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"

// Runs the host program as a separate process on drawings in a temporary folder, then opens the
// saved files in the test's own process and checks the product dictionary. The files on disk and
// the program's status and output are the sole link between the two sides. Each test builds a
// command line, runs it and compares Storage snapshots taken by readStorage; writeDrawing prepares
// input drawings where a test needs an existing one. Both helpers handle tree nodes directly, so
// the classes are registered in this process before the first test.
void rvPresentationInitClasses();

namespace {
using hostprogram::binFolder;
using hostprogram::kSfx;
using hostprogram::RunResult;

// The names go onto the command line in this order, and the new drawing test looks for each of
// them in the program's output.
const char* const kModules[] = {"RvNumerics", "RvCore", "RvToolbox", "RvKernel", "RvPresentation"};

// The kernel and presentation modules end in .dbx, the others in .arx: "RvKernel" gives "RvKernel"
// + kSfx + ".dbx", "RvCore" gives "RvCore" + kSfx + ".arx".
std::string moduleFile(const std::string& name) {
  const bool objectModule = name == "RvKernel" || name == "RvPresentation";
  return name + kSfx + (objectModule ? ".dbx" : ".arx");
}

// Returns a temporary, so its c_str() may be used within the calling expression but not kept
// beyond it.
std::u16string u16(const std::filesystem::path& path) { return path.u16string(); }

class RunnerStorage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvPresentationInitClasses(); }
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // reuse the path, which works because TearDown empties it after each.
    folder = std::filesystem::temp_directory_path() / ("rv-runner-storage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Runs the host program with the five modules and the drawing options.
  RunResult run(const std::string& options) {
    // The program and the modules are named relative to the bin folder, hence the cd. Drawing
    // paths in the options therefore have to be absolute.
    std::string command = "cd '" + binFolder().string() + "' && ./rvhost" + kSfx + " " + options;
    for (const char* name : kModules) command += " " + moduleFile(name);
    return hostprogram::runCommand(command);
  }
  std::filesystem::path folder;
};

// The product storage of a drawing as read back from a file.
struct Storage {
  bool hasProduct = false;
  std::vector<std::pair<int, int>> version;  // (group, integer) items of the version record
  struct Root {
    bool present = false;
    CString caption;
    // Starts at -1 because 0 is a real value of a new root; a missing root cannot pass for an
    // empty one.
    int data = -1;
    int count = -1;
    // Handles are stored in the file, unlike object ids, so an equal handle after a reopen means
    // the same object and not a recreated one.
    AcDbHandle handle;
  } objects, documents, styles;
  CString emptyValueString;
};

// A missing key gives the default Root. An object of another class is closed and also reported as
// not present.
Storage::Root readRoot(AcDbDictionary* product, const ACHAR* key) {
  Storage::Root root;
  AcDbObject* object = nullptr;
  if (product->getAt(key, object, AcDb::kForRead) != Acad::eOk) return root;
  if (const RvDbTreeNode* node = RvDbTreeNode::cast(object)) {
    root.present = true;
    root.caption = node->caption();
    root.data = node->data();
    root.count = node->count();
    object->getAcDbHandle(root.handle);
  }
  object->close();
  return root;
}

Storage readStorage(const std::filesystem::path& file) {
  Storage storage;
  // The database is built without default contents, as reading a file into it requires.
  AcDbDatabase db(false, true);
  EXPECT_EQ(db.readDwgFile(reinterpret_cast<const ACHAR*>(u16(file).c_str())), Acad::eOk);
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = nod->getAt(u"VESTREL", object, AcDb::kForRead);
  // Closed before the status is looked at, so the dictionary is released on the early return as
  // well.
  nod->close();
  if (es != Acad::eOk) return storage;
  auto* product = AcDbDictionary::cast(object);
  storage.hasProduct = product != nullptr;
  if (product != nullptr) {
    AcDbObject* recordObject = nullptr;
    if (product->getAt(u"DRAWING_VERSION", recordObject, AcDb::kForRead) == Acad::eOk) {
      resbuf* chain = nullptr;
      if (auto* record = AcDbXrecord::cast(recordObject); record && record->rbChain(&chain) == Acad::eOk) {
        // Takes every item of the chain, so a surplus item in the record would show up in the
        // comparison.
        for (resbuf* rb = chain; rb; rb = rb->rbnext) storage.version.emplace_back(rb->restype, int(rb->resval.rlong));
        // rbChain allocates the list for the caller, who has to release it.
        acutRelRb(chain);
      }
      recordObject->close();
    }
    storage.objects = readRoot(product, u"Objects");
    storage.documents = readRoot(product, u"Documents");
    storage.styles = readRoot(product, u"Styles");
  }
  // product is the same object under its dictionary type, so this one close releases it, after the
  // roots have been read through it.
  object->close();
  RvBsSettingsDictionary settings(&db);
  // If the section cannot be set, the string stays empty; the newer version test relies on that.
  if (settings.setSection(u"\\VESTREL\\Common", false) == Acad::eOk)
    settings.read(u"EmptyValueString", storage.emptyValueString);
  return storage;
}

void expectSameRoot(const Storage::Root& a, const Storage::Root& b) {
  EXPECT_EQ(a.present, b.present);
  EXPECT_EQ(a.caption, b.caption);
  EXPECT_EQ(a.data, b.data);
  EXPECT_EQ(a.count, b.count);
  EXPECT_EQ(a.handle, b.handle);
}

// Writes a drawing whose product dictionary holds the given version record (none for -1) and roots.
void writeDrawing(const std::filesystem::path& file, int version, bool withRoots) {
  AcDbDatabase db;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* product = new AcDbDictionary();
  AcDbObjectId id;
  // From here the database owns the dictionary. It stays open for write until the close below, so
  // the record and roots can be added.
  ASSERT_EQ(nod->setAt(u"VESTREL", product, id), Acad::eOk);
  nod->close();
  // Version -1 leaves the record out altogether, which is how a drawing from before the record
  // looks.
  if (version >= 0) {
    auto* record = new AcDbXrecord();
    ASSERT_EQ(product->setAt(u"DRAWING_VERSION", record, id), Acad::eOk);
    // The final 0 ends the argument list. The result is one item, for version 45 the pair (90, 45)
    // that readStorage returns.
    resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    record->close();
  }
  if (withRoots) {
    for (const ACHAR* key : {u"Objects", u"Documents", u"Styles"}) {
      auto* root = new RvDbTreeNode(key, 0);
      // The root enters the drawing before its child is created. The child gives the root a count
      // of 1, which tells a kept root from a freshly made one with count 0.
      ASSERT_EQ(product->setAt(key, root, id), Acad::eOk);
      root->create(u"Папка");
      root->close();
    }
  }
  product->close();
  ASSERT_EQ(db.saveAs(reinterpret_cast<const ACHAR*>(u16(file).c_str())), Acad::eOk);
}

TEST_F(RunnerStorage, NewDrawingGetsTheStorageAndKeepsItThroughSaveAndReopen) {
  const std::filesystem::path saved = folder / "new.dwg";
  const RunResult result = run("--new --save '" + saved.string() + "' --reopen");
  ASSERT_EQ(result.status, 0) << result.output;
  for (const char* name : kModules) {
    EXPECT_NE(result.output.find(moduleFile(name)), std::string::npos) << name << "\n" << result.output;
  }
  EXPECT_EQ(result.output.find("not loaded"), std::string::npos) << result.output;
  const Storage storage = readStorage(saved);
  ASSERT_TRUE(storage.hasProduct);
  // Exactly one item is expected: group 90 with the value 44.
  EXPECT_EQ(storage.version, (std::vector<std::pair<int, int>>{{90, 44}}));
  const std::pair<const Storage::Root*, const char16_t*> roots[] = {
      {&storage.objects, u"Objects"}, {&storage.documents, u"Documents"}, {&storage.styles, u"Styles"}};
  for (const auto& [root, caption] : roots) {
    EXPECT_TRUE(root->present);
    EXPECT_EQ(root->caption, CString(caption));
    EXPECT_EQ(root->data, 0);
    // The load builds the four module groups of table documents under "Documents".
    EXPECT_EQ(root->count, root == &storage.documents ? 4 : 0);
  }
  // The settings record was written with the save.
  EXPECT_EQ(storage.emptyValueString, CString(u"????"));
  // Opened and saved again: the same storage, the styles now marked converted.
  const std::filesystem::path again = folder / "again.dwg";
  ASSERT_EQ(run("--open '" + saved.string() + "' --save '" + again.string() + "'").status, 0);
  const Storage second = readStorage(again);
  EXPECT_EQ(second.version, storage.version);
  expectSameRoot(second.objects, storage.objects);
  expectSameRoot(second.documents, storage.documents);
  // Styles are not compared with expectSameRoot because their data goes from 0 to 1 in this run;
  // the handle shows that the root itself was kept.
  EXPECT_EQ(second.styles.handle, storage.styles.handle);
  EXPECT_EQ(second.styles.data, 1);
}

TEST_F(RunnerStorage, DrawingFromBeforeTheVersionRecordIsConvertedOnceAndKeepsItsRoots) {
  const std::filesystem::path older = folder / "older.dwg";
  writeDrawing(older, -1, true);
  const Storage before = readStorage(older);
  // Makes sure the input really lacks the record, or the conversion would not be tested.
  ASSERT_TRUE(before.version.empty());
  const std::filesystem::path converted = folder / "converted.dwg";
  ASSERT_EQ(run("--open '" + older.string() + "' --save '" + converted.string() + "'").status, 0);
  const Storage after = readStorage(converted);
  EXPECT_EQ(after.version, (std::vector<std::pair<int, int>>{{90, 44}}));
  expectSameRoot(after.objects, before.objects);
  // The documents root is kept and gains the four module groups of table documents.
  EXPECT_EQ(after.documents.handle, before.documents.handle);
  EXPECT_EQ(after.documents.caption, before.documents.caption);
  // With the one child from writeDrawing this is 1 + 4 = 5.
  EXPECT_EQ(after.documents.count, before.documents.count + 4);
  EXPECT_EQ(after.styles.handle, before.styles.handle);
  EXPECT_EQ(after.styles.count, 1);
  EXPECT_EQ(after.styles.data, 1);
  // A second round changes nothing more.
  const std::filesystem::path again = folder / "again.dwg";
  ASSERT_EQ(run("--open '" + converted.string() + "' --save '" + again.string() + "'").status, 0);
  const Storage last = readStorage(again);
  EXPECT_EQ(last.version, after.version);
  expectSameRoot(last.objects, after.objects);
  expectSameRoot(last.documents, after.documents);
  // Styles can now be compared whole, since their data was already 1 before this round.
  expectSameRoot(last.styles, after.styles);
}

TEST_F(RunnerStorage, DrawingOfANewerVersionIsLeftAsItIs) {
  const std::filesystem::path newer = folder / "newer.dwg";
  // One above the 44 written to new drawings, and without roots, so a root found afterwards could
  // have come from the host program alone.
  writeDrawing(newer, 45, false);
  const std::filesystem::path saved = folder / "saved.dwg";
  ASSERT_EQ(run("--open '" + newer.string() + "' --save '" + saved.string() + "'").status, 0);
  const Storage storage = readStorage(saved);
  EXPECT_EQ(storage.version, (std::vector<std::pair<int, int>>{{90, 45}}));
  EXPECT_FALSE(storage.objects.present);
  EXPECT_FALSE(storage.styles.present);
  EXPECT_TRUE(storage.emptyValueString.IsEmpty());
}
}  // namespace
