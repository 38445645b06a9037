// The command line: tokens, the operation, the UI level, the log and elevation switches, properties and
// the administrative target.
#include "SetupTestFixture.h"
#include "rvdamage.h"

namespace {

class CommandLine : public SetupRun {};

struct ParsedLine {
  int operation;
  int uiLevel;
  std::string logPath;
  std::string properties;
  int adminResult;
  std::string adminTarget;
  BYTE skipElevation;
};

ParsedLine parseLine(const std::string& line) {
  ParsedLine parsed{};
  parsed.operation = GetOperation(line.c_str());
  parsed.uiLevel = GetUILevel(line.c_str());
  CSetupContext context;
  ParseLogSwitches(context, line.c_str());
  parsed.logPath = context.logPath;
  parsed.skipElevation = context.skipElevation;
  CollectProperties(line.c_str(), parsed.properties);
  parsed.adminResult = GetAdminTarget(parsed.adminTarget, line.c_str());
  return parsed;
}

TEST_F(CommandLine, EachLineGivesItsOperationLevelLogAndProperties) {
  struct Case {
    const char* line;
    int operation;
    int uiLevel;
    const char* logPath;
    const char* properties;
  };
  const Case cases[] = {
      {"", 0, 5, "", ""},
      {"   \t ", 0, 5, "", ""},
      {"/passive", 1, 5, "", ""},
      {"/i /passive /quiet", 0, 67, "", ""},
      {"/i /quiet -passive", 0, 2, "", ""},
      {"/i /QUIET", 0, 2, "", ""},
      {"-i /Passive", 0, 67, "", ""},
      {"/I", 1, 5, "", ""},
      {"/install", 1, 5, "", ""},
      {"\"/i\"", 1, 5, "", ""},
      {"A=1 /i", 1, 5, "", ""},
      {"/i A=1 B=\"c d\"", 0, 5, "", "A=1 B=\"c d\""},
      {"/i\tA=1\t\tnoprop  C=\"x\"y  ", 0, 5, "", "A=1 C=\"x\""},
      {"/i /log C:\\a b\\x=1.log", 0, 5, "C:\\a b\\x=1.log", ""},
      // A quoted path is what its quotes enclose, the closing quote missing: the rest of the line.
      {"/i A=1 /LOG \"C:\\a b.log\" B=2", 0, 5, "C:\\a b.log", "A=1"},
      {"/i /log \"C:\\a b\\x.log\"", 0, 5, "C:\\a b\\x.log", ""},
      {"/i /log   \"x.log\"", 0, 5, "x.log", ""},
      {"/i /log \"C:\\a b.log", 0, 5, "C:\\a b.log", ""},
      {"/i /log \"\"", 0, 5, "", ""},
      {"/i /log \"C:\\x.log\" /quiet", 0, 2, "C:\\x.log", ""},
      {"/i /log C:\\x\"y\".log", 0, 5, "C:\\x\"y\".log", ""},
      {"/i /log", 0, 5, "", ""},
      {"/i /log ", 0, 5, "", ""},
      // The words of the log path are seen again as switches.
      {"/i /log C:\\x /quiet", 0, 2, "C:\\x /quiet", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ParsedLine parsed = parseLine(c.line);
    EXPECT_EQ(parsed.operation, c.operation);
    EXPECT_EQ(parsed.uiLevel, c.uiLevel);
    EXPECT_EQ(parsed.logPath, c.logPath);
    EXPECT_EQ(parsed.properties, c.properties);
  }
}

TEST_F(CommandLine, AnAdministrativeInstallTakesExactlyOnePath) {
  struct Case {
    const char* line;
    int operation;
    int result;
    const char* target;
  };
  const Case cases[] = {
      {"/A \"C:\\x y\"", 3, 0, "C:\\x y"},
      {"-a \\\\server\\share\\image", 3, 0, "\\\\server\\share\\image"},
      {"/a p q", 3, 160, ""},
      {"/a \"C:\\x y\" /quiet", 3, 160, ""},
      {"/a", 3, 160, ""},
      {"/a C:\\x\"y\"z", 3, 0, "C:\\xyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ParsedLine parsed = parseLine(c.line);
    EXPECT_EQ(parsed.operation, c.operation);
    EXPECT_EQ(parsed.adminResult, c.result);
    EXPECT_EQ(parsed.adminTarget, c.target);
  }
}

TEST_F(CommandLine, TokensKeepTheirQuotes) {
  struct Case {
    const char* line;
    size_t from;
    DWORD result;
    size_t start, last;
    bool quoted;
  };
  const Case cases[] = {
      {"  /i", 0, 0, 2, 3, false},
      {"\"a b\" c", 0, 0, 0, 4, true},
      {"\"a b", 0, 0, 0, 3, true},
      {"A=\"x y\"z", 0, 0, 0, 6, true},
      {"A=\"x y", 0, 0, 0, 5, true},
      {"A=b=\"c\"", 0, 0, 0, 6, true},
      {"x \t", 1, kNoMoreTokens, 0, 0, false},
      {"", 0, kNoMoreTokens, 0, 0, false},
      {"ab", 5, kNoMoreTokens, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetupToken token;
    ASSERT_EQ(NextToken(c.line, c.from, token), c.result);
    if (c.result != ERROR_SUCCESS) continue;
    EXPECT_EQ(token.start, c.start);
    EXPECT_EQ(token.last, c.last);
    EXPECT_EQ(token.quoted, c.quoted);
  }
}

TEST_F(CommandLine, LongSwitchesAndTokensEndTheScans) {
  const std::string longName = "/" + std::string(259, 'q');
  const std::string limitName = "/" + std::string(258, 'q');
  EXPECT_EQ(GetUILevel(("/i " + longName + " /quiet").c_str()), 5);
  EXPECT_EQ(GetUILevel(("/i " + limitName + " /quiet").c_str()), 2);
  CSetupContext context;
  ParseLogSwitches(context, ("/i " + longName + " /skiprunas /log x").c_str());
  EXPECT_EQ(context.skipElevation, 0);
  EXPECT_EQ(context.logPath, "");
  ParseLogSwitches(context, "/i /SkipRunAs");
  EXPECT_EQ(context.skipElevation, 1);
  // Past a long switch the log switch is no switch, and the properties go on.
  std::string properties;
  CollectProperties(("/i " + longName + " /log A=1").c_str(), properties);
  EXPECT_EQ(properties, "A=1");
  const std::string longToken = "B=" + std::string(1036, 'x');
  CollectProperties(("/i A=1 " + longToken + " C=3").c_str(), properties);
  EXPECT_EQ(properties, "A=1 " + longToken + " C=3");
  CollectProperties(("/i A=1 " + longToken + "x C=3").c_str(), properties);
  EXPECT_EQ(properties, "A=1");
}

// Every cut and every changed byte of a rich command line is parsed without harm, each answer within
// the line.
TEST_F(CommandLine, CommandLineDamageIsParsedSafely) {
  const std::string valid = "/i /passive A=1 B=\"c d\" -skiprunas /log C:\\a b\\x=1.log";
  rvdamage::writeSeed("setup_command_line", "rich.txt", valid);
  rvdamage::writeSeed("setup_command_line", "admin.txt", "/A \"C:\\x y\"");
  auto parse = [](const std::string& line) {
    const std::string text = line.c_str();  // as the program receives it: up to a zero byte
    const ParsedLine parsed = parseLine(text);
    EXPECT_TRUE(parsed.operation == 0 || parsed.operation == 1 || parsed.operation == 3);
    EXPECT_TRUE(parsed.uiLevel == 5 || parsed.uiLevel == 2 || parsed.uiLevel == 67);
    EXPECT_TRUE(text.size() >= parsed.logPath.size() &&
                text.compare(text.size() - parsed.logPath.size(), parsed.logPath.size(), parsed.logPath) == 0);
    EXPECT_LE(parsed.properties.size(), text.size());
    EXPECT_EQ(parsed.adminTarget.find('"'), std::string::npos);
  };
  rvdamage::forEachPrefix(valid, parse);
  rvdamage::forEachByteChange(valid, parse);
}

}  // namespace
