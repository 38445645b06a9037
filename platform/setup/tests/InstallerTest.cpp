// The stand-in Windows Installer through msi.dll's entry points: packages, views, records, summary
// information, the store of installed products, installation, patching and the installer's log.
#include "rvsetupmachine.h"
#include "rvdamage.h"

namespace {

// msi.dll's entry points as the setup program binds them.
struct MsiEntries {
  MsiEntries() : module(LoadLibraryExA("msi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    bind(openDatabase, "MsiOpenDatabaseA");
    bind(openView, "MsiDatabaseOpenViewA");
    bind(execute, "MsiViewExecute");
    bind(fetch, "MsiViewFetch");
    bind(getString, "MsiRecordGetStringA");
    bind(close, "MsiCloseHandle");
    bind(summary, "MsiGetSummaryInformationA");
    bind(summaryProperty, "MsiSummaryInfoGetPropertyA");
    bind(install, "MsiInstallProductA");
    bind(applyPatch, "MsiApplyPatchA");
    bind(queryState, "MsiQueryProductStateA");
    bind(productInfo, "MsiGetProductInfoA");
    bind(enableLog, "MsiEnableLogA");
    bind(setUI, "MsiSetInternalUI");
  }
  ~MsiEntries() { FreeLibrary(module); }
  template <class F>
  void bind(F& entry, const char* name) {
    entry = reinterpret_cast<F>(GetProcAddress(module, name));
  }
  HMODULE module;
  PFN_MsiOpenDatabaseA openDatabase = nullptr;
  PFN_MsiDatabaseOpenViewA openView = nullptr;
  PFN_MsiViewExecute execute = nullptr;
  PFN_MsiViewFetch fetch = nullptr;
  PFN_MsiRecordGetStringA getString = nullptr;
  PFN_MsiCloseHandle close = nullptr;
  PFN_MsiGetSummaryInformationA summary = nullptr;
  PFN_MsiSummaryInfoGetPropertyA summaryProperty = nullptr;
  PFN_MsiInstallProductA install = nullptr;
  PFN_MsiApplyPatchA applyPatch = nullptr;
  PFN_MsiQueryProductStateA queryState = nullptr;
  PFN_MsiGetProductInfoA productInfo = nullptr;
  PFN_MsiEnableLogA enableLog = nullptr;
  PFN_MsiSetInternalUI setUI = nullptr;
};

constexpr const char* kTestProductCode = "{6F0E0D2A-1C3B-4A5D-8E7F-9A0B1C2D3E4F}";

class Installer : public RvSetupMachine {
protected:
  void SetUp() override {
    RvSetupMachine::SetUp();
    ASSERT_NE(msi.module, nullptr);
  }
  // A package of the test product in the test's folder; its Windows path.
  std::string makePackage(const std::string& name, const std::string& version = "2.1.0.0",
                          const std::string& productName = "Дорога") {
    EXPECT_TRUE(rvInstaller::writePackage(
        osPath(name), {{"ProductCode", kTestProductCode}, {"ProductVersion", version}, {"ProductName", productName}},
        {{PID_TEMPLATE, "x64;1033"}, {PID_PAGECOUNT, "500"}}));
    return windowsPath(name);
  }
  // The first field of the query's first record, or "(error N)".
  std::string queryOne(MSIHANDLE database, const char* query) {
    MSIHANDLE view = 0, record = 0;
    UINT result = msi.openView(database, query, &view);
    if (result == ERROR_SUCCESS) result = msi.execute(view, 0);
    if (result == ERROR_SUCCESS) result = msi.fetch(view, &record);
    char value[260] = {};
    DWORD size = sizeof value;
    if (result == ERROR_SUCCESS) result = msi.getString(record, 1, value, &size);
    msi.close(record);
    msi.close(view);
    return result == ERROR_SUCCESS ? std::string(value) : "(error " + std::to_string(result) + ")";
  }
  std::string logText() const {
    const std::string bytes = readBytes(osPath("install.log"));
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text +=
          static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return rv::toUtf8(text);
  }
  MsiEntries msi;
};

TEST_F(Installer, APackageIsQueriedAsWrittenAndGivesItsTextsInTheAnsiCodePage) {
  const std::string package = makePackage("p.msi");
  MSIHANDLE database = 0;
  ASSERT_EQ(msi.openDatabase(package.c_str(), MSIDBOPEN_READONLY, &database), static_cast<UINT>(ERROR_SUCCESS));
  EXPECT_EQ(queryOne(database, "SELECT `Value` FROM `Property` WHERE `Property`='ProductVersion'"), "2.1.0.0");
  EXPECT_EQ(queryOne(database, "SELECT `Value` FROM `Property` WHERE `Property`='ProductName'"),
            rv::toCp1251(u"Дорога"));
  EXPECT_EQ(queryOne(database, "SELECT `Value` FROM `Property` WHERE `Property`='Nothing'"), "(error 259)");
  // One SELECT statement only: the package is read, never changed.
  EXPECT_EQ(queryOne(database, "DELETE FROM `Property`"), "(error 1615)");
  EXPECT_EQ(queryOne(database, "SELECT 1; DROP TABLE `Property`"), "(error 1615)");
  EXPECT_EQ(queryOne(database, "SELECT `Value` FROM `Nothing`"), "(error 1615)");
  EXPECT_EQ(queryOne(database, "SELECT `Value` FROM `Property` WHERE `Property`='ProductCode'"), kTestProductCode);
  msi.close(database);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
}

TEST_F(Installer, RecordsAndSummariesGiveSizesAsTheInstallerDoes) {
  const std::string package = makePackage("p.msi");
  MSIHANDLE database = 0, view = 0, record = 0, summary = 0;
  ASSERT_EQ(msi.openDatabase(package.c_str(), MSIDBOPEN_READONLY, &database), 0u);
  ASSERT_EQ(msi.openView(database, "SELECT `Property`, `Value` FROM `Property` ORDER BY `Property`", &view), 0u);
  EXPECT_EQ(msi.fetch(view, &record), static_cast<UINT>(ERROR_FUNCTION_FAILED));  // not executed yet
  ASSERT_EQ(msi.execute(view, 0), 0u);
  ASSERT_EQ(msi.fetch(view, &record), 0u);
  char value[8];
  DWORD size = sizeof value;
  EXPECT_EQ(msi.getString(record, 1, value, &size), static_cast<UINT>(ERROR_MORE_DATA));
  EXPECT_EQ(size, 11u);  // "ProductCode"
  EXPECT_STREQ(value, "Product");
  size = 0;
  EXPECT_EQ(msi.getString(record, 2, nullptr, &size), 0u);
  EXPECT_EQ(size, 38u);
  EXPECT_EQ(msi.getString(record, 3, value, &size), static_cast<UINT>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(msi.getString(database, 1, value, &size), static_cast<UINT>(ERROR_INVALID_HANDLE));
  ASSERT_EQ(msi.summary(database, nullptr, 0, &summary), 0u);
  UINT type = 0;
  INT number = 0;
  FILETIME time{};
  char templateText[64];
  size = sizeof templateText;
  EXPECT_EQ(msi.summaryProperty(summary, PID_TEMPLATE, &type, &number, &time, templateText, &size), 0u);
  EXPECT_EQ(type, static_cast<UINT>(VT_LPSTR));
  EXPECT_STREQ(templateText, "x64;1033");
  EXPECT_EQ(msi.summaryProperty(summary, PID_PAGECOUNT, &type, &number, &time, templateText, &size), 0u);
  EXPECT_EQ(type, static_cast<UINT>(VT_I4));
  EXPECT_EQ(number, 500);
  size = sizeof templateText;
  EXPECT_EQ(msi.summaryProperty(summary, PID_AUTHOR, &type, &number, &time, templateText, &size), 0u);
  EXPECT_EQ(type, static_cast<UINT>(VT_EMPTY));
  EXPECT_EQ(msi.summaryProperty(summary, 40, &type, &number, &time, templateText, &size),
            static_cast<UINT>(ERROR_UNKNOWN_PROPERTY));
  for (MSIHANDLE handle : {record, view, summary, database}) EXPECT_EQ(msi.close(handle), 0u);
  EXPECT_EQ(msi.close(database), static_cast<UINT>(ERROR_INVALID_HANDLE));
}

TEST_F(Installer, OnlyASoundPackageOpensAndOnlyForReading) {
  const std::string package = makePackage("p.msi");
  MSIHANDLE database = 0;
  EXPECT_EQ(msi.openDatabase(package.c_str(), MSIDBOPEN_TRANSACT, &database),
            static_cast<UINT>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(msi.openDatabase(windowsPath("none.msi").c_str(), MSIDBOPEN_READONLY, &database),
            static_cast<UINT>(ERROR_OPEN_FAILED));
  ASSERT_TRUE(
      rvInstaller::writePackage(osPath("p.msp"), {}, {{PID_TEMPLATE, kTestProductCode}, {PID_REVNUMBER, "{P}"}}));
  EXPECT_EQ(msi.openDatabase(windowsPath("p.msp").c_str(), MSIDBOPEN_READONLY, &database),
            static_cast<UINT>(ERROR_OPEN_FAILED));
  writeBytes(osPath("text.msi"), "not a database at all, but long enough to look like one......................");
  EXPECT_EQ(msi.openDatabase(windowsPath("text.msi").c_str(), MSIDBOPEN_READONLY, &database),
            static_cast<UINT>(ERROR_OPEN_FAILED));
  EXPECT_EQ(database, 0u);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
}

// Every cut of a package and every changed byte is refused; nothing crashes or hangs.
TEST_F(Installer, PackageFileDamageIsRefused) {
  makePackage("valid.msi");
  const std::string valid = readBytes(osPath("valid.msi"));
  ASSERT_GT(valid.size(), 512u);
  const std::string damaged = windowsPath("damaged.msi");
  size_t cutsOpened = 0;
  auto read = [&](const std::string& bytes, size_t& opened) {
    writeBytes(osPath("damaged.msi"), bytes);
    MSIHANDLE database = 0;
    if (msi.openDatabase(damaged.c_str(), MSIDBOPEN_READONLY, &database) != ERROR_SUCCESS) return;
    ++opened;
    queryOne(database, "SELECT `Value` FROM `Property` WHERE `Property`='ProductName'");
    MSIHANDLE summary = 0;
    if (msi.summary(database, nullptr, 0, &summary) == ERROR_SUCCESS) msi.close(summary);
    msi.close(database);
  };
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) { read(cut, cutsOpened); });
  // A cut file misses a page or a part of one: each one is refused.
  EXPECT_EQ(cutsOpened, 0u);
  // Every page carries its checksum: each changed byte is refused too.
  size_t changedOpened = 0;
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) { read(changed, changedOpened); });
  EXPECT_EQ(changedOpened, 0u);
  read(valid, changedOpened);
  EXPECT_EQ(changedOpened, 1u);
  EXPECT_EQ(rvInstaller::openHandles(), 0u);
}

TEST_F(Installer, InstallingRecordsTheProductAndItsVersionInTheStore) {
  const std::string package = makePackage("p.msi");
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_UNKNOWN);
  EXPECT_EQ(msi.queryState("not a code"), INSTALLSTATE_INVALIDARG);
  ASSERT_EQ(msi.install(package.c_str(), "ALLUSERS=1 INSTALLDIR=\"C:\\Program Files\\P\""), 0u);
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_DEFAULT);
  char version[32];
  DWORD size = sizeof version;
  EXPECT_EQ(msi.productInfo(kTestProductCode, INSTALLPROPERTY_VERSIONSTRING, version, &size), 0u);
  EXPECT_STREQ(version, "2.1.0.0");
  size = sizeof version;
  EXPECT_EQ(msi.productInfo(kTestProductCode, "Nothing", version, &size), static_cast<UINT>(ERROR_UNKNOWN_PROPERTY));
  rvInstaller::Product product;
  ASSERT_TRUE(rvInstaller::findProduct(kTestProductCode, product));
  EXPECT_EQ(product.name, "Дорога");
  EXPECT_EQ(product.source, rv::toUtf8(rv::fromCp1251(package)));
  // Another version of the installed product needs a reinstallation.
  const std::string newer = makePackage("newer.msi", "2.2");
  EXPECT_EQ(msi.install(newer.c_str(), ""), static_cast<UINT>(ERROR_PRODUCT_VERSION));
  EXPECT_EQ(msi.install(newer.c_str(), "REINSTALL=ALL REINSTALLMODE=vomus"), 0u);
  ASSERT_TRUE(rvInstaller::findProduct(kTestProductCode, product));
  EXPECT_EQ(product.version, "2.2");
  EXPECT_EQ(msi.install(newer.c_str(), "REMOVE=ALL"), 0u);
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_UNKNOWN);
  EXPECT_EQ(msi.install(newer.c_str(), "REMOVE=ALL"), static_cast<UINT>(ERROR_UNKNOWN_PRODUCT));
  size = sizeof version;
  EXPECT_EQ(msi.productInfo(kTestProductCode, INSTALLPROPERTY_VERSIONSTRING, version, &size),
            static_cast<UINT>(ERROR_UNKNOWN_PRODUCT));
}

// The installer leaves a restart to its caller; the user at its own dialogs may cancel, but not where it
// shows none.
TEST_F(Installer, AForcedRestartAndAUsersCancelAreTheirOwnResults) {
  const std::string package = makePackage("p.msi");
  EXPECT_EQ(msi.install(package.c_str(), "REBOOT=Force"), static_cast<UINT>(ERROR_SUCCESS_REBOOT_REQUIRED));
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_DEFAULT);
  EXPECT_EQ(msi.install(package.c_str(), "REBOOT=ReallySuppress"), 0u);
  ASSERT_TRUE(rvInstaller::writePackage(
      osPath("reboot.msi"), {{"ProductCode", "{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}"}, {"REBOOT", "Force"}}, {}));
  EXPECT_EQ(msi.install(windowsPath("reboot.msi").c_str(), ""), static_cast<UINT>(ERROR_SUCCESS_REBOOT_REQUIRED));
  keepEnvironment("RV_MSI_USER_ACTION", "cancel");
  msi.install(package.c_str(), "REMOVE=ALL");
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_DEFAULT);  // cancelled at the default level
  msi.setUI(INSTALLUILEVEL_FULL, nullptr);
  EXPECT_EQ(msi.install(package.c_str(), "REMOVE=ALL"), static_cast<UINT>(ERROR_INSTALL_USEREXIT));
  msi.setUI(INSTALLUILEVEL_NONE, nullptr);
  EXPECT_EQ(msi.install(package.c_str(), "REMOVE=ALL"), 0u);
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_UNKNOWN);
}

// msiexec.exe of the system folder installs and removes through the same installer and ends with its
// result.
TEST_F(Installer, MsiexecRunsTheInstallerFromItsCommandLine) {
  const std::string package = makePackage("my package.msi");
  auto run = [](std::string line) {
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      return DWORD(0xFFFFFFFF);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code;
  };
  const std::string msiexec = "\"" + rvSystem::systemFolder() + "msiexec.exe\"";
  EXPECT_EQ(run(msiexec + " /i \"" + package + "\" /qn INSTALLDIR=\"C:\\P Q\""), 0u);
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_DEFAULT);
  EXPECT_EQ(run(msiexec + " /x " + kTestProductCode + " /qn /forcerestart"), DWORD(ERROR_SUCCESS_REBOOT_REQUIRED));
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_UNKNOWN);
  EXPECT_EQ(run(msiexec + " /i"), DWORD(ERROR_INVALID_COMMAND_LINE));
  EXPECT_EQ(run(msiexec + " /i \"" + package + "\" /what"), DWORD(ERROR_INVALID_COMMAND_LINE));
}

TEST_F(Installer, RefusedPackagesAndCommandLines) {
  const std::string package = makePackage("p.msi");
  EXPECT_EQ(msi.install(windowsPath("none.msi").c_str(), ""), static_cast<UINT>(ERROR_INSTALL_PACKAGE_OPEN_FAILED));
  ASSERT_TRUE(rvInstaller::writePackage(osPath("nocode.msi"), {{"ProductName", "P"}}, {}));
  EXPECT_EQ(msi.install(windowsPath("nocode.msi").c_str(), ""), static_cast<UINT>(ERROR_INSTALL_PACKAGE_INVALID));
  EXPECT_EQ(msi.install(package.c_str(), "JUSTAWORD"), static_cast<UINT>(ERROR_INVALID_COMMAND_LINE));
  EXPECT_EQ(msi.install(package.c_str(), "A=\"unterminated"), static_cast<UINT>(ERROR_INVALID_COMMAND_LINE));
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_UNKNOWN);
}

TEST_F(Installer, AnAdministrativeInstallationCopiesThePackageIntoTheImage) {
  const std::string package = makePackage("p.msi");
  const std::string target = windowsPath("image folder/sub");
  ASSERT_EQ(msi.install(package.c_str(), ("TARGETDIR=\"" + target + "\" ACTION=ADMIN").c_str()), 0u);
  EXPECT_EQ(readBytes(osPath("image folder/sub/p.msi")), readBytes(osPath("p.msi")));
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_UNKNOWN);
  EXPECT_EQ(msi.install(package.c_str(), "ACTION=ADMIN"), static_cast<UINT>(ERROR_INVALID_COMMAND_LINE));
}

TEST_F(Installer, APatchIsRecordedWithTheInstalledProductsItAppliesTo) {
  const std::string patch = windowsPath("p.msp");
  ASSERT_TRUE(rvInstaller::writePackage(
      osPath("p.msp"), {},
      {{PID_TEMPLATE, std::string("{00000000-0000-0000-0000-000000000001};") + kTestProductCode},
       {PID_REVNUMBER, "{11111111-2222-3333-4444-555555555555}"}}));
  EXPECT_EQ(msi.applyPatch(patch.c_str(), nullptr, INSTALLTYPE_DEFAULT, ""),
            static_cast<UINT>(ERROR_PATCH_TARGET_NOT_FOUND));
  ASSERT_EQ(msi.install(makePackage("p.msi").c_str(), ""), 0u);
  EXPECT_EQ(msi.applyPatch(patch.c_str(), nullptr, INSTALLTYPE_DEFAULT, ""), 0u);
  EXPECT_EQ(msi.applyPatch(patch.c_str(), nullptr, INSTALLTYPE_DEFAULT, ""), 0u);
  rvInstaller::Product product;
  ASSERT_TRUE(rvInstaller::findProduct(kTestProductCode, product));
  EXPECT_EQ(product.patches, "{11111111-2222-3333-4444-555555555555}");
  // A package is no patch; a missing patch cannot be opened.
  EXPECT_EQ(msi.applyPatch(windowsPath("p.msi").c_str(), nullptr, INSTALLTYPE_DEFAULT, ""),
            static_cast<UINT>(ERROR_PATCH_PACKAGE_INVALID));
  EXPECT_EQ(msi.applyPatch(windowsPath("none.msp").c_str(), nullptr, INSTALLTYPE_DEFAULT, ""),
            static_cast<UINT>(ERROR_PATCH_PACKAGE_OPEN_FAILED));
  // To an administrative image the patch applies when the image is there.
  EXPECT_EQ(msi.applyPatch(patch.c_str(), windowsPath("temp").c_str(), INSTALLTYPE_NETWORK_IMAGE, ""), 0u);
  EXPECT_EQ(msi.applyPatch(patch.c_str(), windowsPath("none").c_str(), INSTALLTYPE_NETWORK_IMAGE, ""),
            static_cast<UINT>(ERROR_PATCH_TARGET_NOT_FOUND));
}

TEST_F(Installer, AnEnabledLogIsAppendedToInUtf16) {
  const SYSTEMTIME clock{2024, 1, 2, 2, 3, 4, 5, 0};
  rvClock::set(clock);
  const std::string log = windowsPath("install.log");
  EXPECT_EQ(msi.setUI(static_cast<INSTALLUILEVEL>(INSTALLUILEVEL_BASIC | INSTALLUILEVEL_PROGRESSONLY), nullptr),
            INSTALLUILEVEL_DEFAULT);
  EXPECT_EQ(rvInstaller::uiLevel(), 67);
  EXPECT_EQ(msi.enableLog(8159, log.c_str(), INSTALLLOGATTRIBUTES_APPEND), 0u);
  EXPECT_EQ(rvInstaller::logMode(), 8159u);
  writeBytes(osPath("install.log"), std::string("\xFF\xFE"
                                                "a\0\r\0\n\0",
                                                8));
  ASSERT_EQ(msi.install(makePackage("p.msi").c_str(), ""), 0u);
  const std::string text = logText();
  EXPECT_EQ(text.rfind("a\r\n=== Logging started: 2024.01.02  03:04:05 ===\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("Product: Дорога -- Installation completed successfully.\r\n"), std::string::npos) << text;
  EXPECT_EQ(readBytes(osPath("install.log")).find("\xFF\xFE", 1), std::string::npos);  // one mark
  // Without the append attribute each call begins the log afresh.
  msi.enableLog(8159, log.c_str(), 0);
  EXPECT_EQ(msi.install(windowsPath("none.msi").c_str(), ""), static_cast<UINT>(ERROR_INSTALL_PACKAGE_OPEN_FAILED));
  EXPECT_EQ(logText().rfind("=== Logging started", 0), 0u);
  EXPECT_NE(logText().find("Installation failed (error 1619)"), std::string::npos);
  msi.enableLog(0, nullptr, 0);
  EXPECT_EQ(rvInstaller::logPath(), "");
}

TEST_F(Installer, AnAdvertisedProductOrOneWithoutVersionAsTheStoreHoldsThem) {
  rvInstaller::Product advertised;
  advertised.code = kTestProductCode;
  advertised.state = INSTALLSTATE_ADVERTISED;
  advertised.version = "1.0";
  ASSERT_TRUE(rvInstaller::putProduct(advertised));
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_ADVERTISED);
  rvInstaller::Product unversioned;
  unversioned.code = kTestProductCode;
  ASSERT_TRUE(rvInstaller::putProduct(unversioned));
  EXPECT_EQ(msi.queryState(kTestProductCode), INSTALLSTATE_DEFAULT);
  char version[32];
  DWORD size = sizeof version;
  EXPECT_EQ(msi.productInfo(kTestProductCode, INSTALLPROPERTY_VERSIONSTRING, version, &size),
            static_cast<UINT>(ERROR_UNKNOWN_PROPERTY));
  EXPECT_FALSE(rvInstaller::putProduct(rvInstaller::Product{}));
}

}  // namespace
