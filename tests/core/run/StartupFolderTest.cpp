// The start-up in folders that are not what a program expects: links under the names of the
// working files, names outside Windows-1251, a folder deleted under the program, working files
// that cannot be written beside old ones, a folder another program already uses, and a task
// file that bears a working file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/files/FileMessages.h"
#include "core/files/WorkingFolder.h"
#include "core/run/Engine.h"
#include "core/run/EngineMessages.h"
#include "core/run/HeadlessRun.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"

namespace {

namespace fs = std::filesystem;

const char* kTask = "#LastBlRow = 1\r\n#LastBlCol = 1\r\n1\\ \\ 0\\ 0\\\\\r\n";
const char* kTaskWithProc =
    "#LastBlRow = 1\r\n#LastBlCol = 1\r\n1\\ \\ 0\\ 0\\\\\r\n"
    "#LastBlRow = 2\r\n#LastBlCol = 1\r\n17\\ Summa(Вход: Цел N)\\ 0\\ 0\\\\\r\n18\\ \\ 0\\ 0\\\\\r\n";
// A scheme of another program or an earlier run: one row where the example has nine.
const char* kForeignScheme = "#LastBlRow = 1\r\n#LastBlCol = 1\r\n1\\ \\ 0\\ 0\\\\\r\n";

std::string NotFound(const std::string& shownPath) { return Utf8(FileMessages::CannotFindFile(Cp1251(shownPath))); }
const std::string NotCut = Utf8(EngineMessages::CannotSplitTaskFile());

// The messages of a folder the program cannot write into (the working files named as shown).
std::vector<std::string> UnwritableFolderMessages(const std::string& shownDir) {
  return {NotFound(shownDir + "$$HelpEx14.txt"), NotCut, NotFound(shownDir + "$$HelpSch.txt")};
}

// The line of the runner's event log that shows a message (Windows-1251).
std::string LogMessage(const std::string& text) { return "message\t" + FieldInForm(text, Cp1251LogForm); }

std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

struct StartupFolder : ::testing::Test {
  TempDir dir;
  TempDir elsewhere;
  Fixture f;
  fs::path In(const std::string& name) const { return fs::path(dir.Path()) / name; }
  fs::path Elsewhere(const std::string& name) const { return fs::path(elsewhere.Path()) / name; }
};

// --- links under the names of the working files -------------------------------------------

struct LinkCase {
  const char* name;  // of the working file the link stands for
  bool dangling;     // the link points at a file that does not exist
  bool procedure;    // a task file with a procedure section (the runner), else a worked example
};

class LinkedWorkingFile : public StartupFolder, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedWorkingFile, IsReplacedAndNeverWrittenThroughOrRemovedThrough) {
  const LinkCase& c = GetParam();
  const fs::path target = Elsewhere("target.txt");
  if (!c.dangling) elsewhere.Write("target.txt", "the user's own");
  fs::create_symlink(target, In(c.name));
  if (c.procedure)
    ActivateTaskFile(f.d, "", elsewhere.Write("task.txt", kTaskWithProc), dir.Path());
  else
    ActivateExample(f.d, Example6(), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.LastBlRow, c.procedure ? 1 : 9);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(In(c.name))));
  CleanUpWorkingFiles(f.d, !c.procedure);
  EXPECT_FALSE(fs::exists(fs::symlink_status(In(c.name))));
  if (c.dangling)
    EXPECT_FALSE(fs::exists(target));
  else
    EXPECT_EQ(elsewhere.Read("target.txt"), "the user's own"_cp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedWorkingFile,
    ::testing::Values(LinkCase{"$$HelpEx14.txt", false, false}, LinkCase{"$$HelpEx14.txt", true, false},
                      LinkCase{"$$HelpSch.txt", false, false}, LinkCase{"$$HelpSch.txt", true, false},
                      LinkCase{"$ProcHlp1.prc", false, true}, LinkCase{"$ProcHlp1.prc", true, true}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::erase(name, '$');
      std::replace(name.begin(), name.end(), '.', '_');
      return name + (info.param.dangling ? "_Dangling" : "_ToAFile");
    });

// --- names outside the code page ----------------------------------------------------------

TEST_F(StartupFolder, FolderNameOutsideTheCodePageKeepsItsOwnBytes) {
  fs::create_directory(In("Übung"));
  fs::create_directory(In("?bung"));  // what the name would become in Windows-1251
  dir.Write("?bung/$$HelpSch.txt", "kept");
  ActivateExample(f.d, Example6(), In("Übung"));
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.LastBlRow, 9);
  EXPECT_TRUE(fs::exists(In("Übung") / "$$HelpSch.txt"));
  CleanUpWorkingFiles(f.d);
  EXPECT_TRUE(fs::is_empty(In("Übung")));
  EXPECT_EQ(dir.Read("?bung/$$HelpSch.txt"), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(In("?bung")), fs::directory_iterator()), 1);
}

TEST_F(StartupFolder, TaskFileNameOutsideTheCodePageIsReadAndShownConverted) {
  ActivateTaskFile(f.d, "", dir.Write("日本.txt", kTask), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.LastBlRow, 1);
  Fixture g;
  TempDir other;
  ActivateTaskFile(g.d, "", In("日本_none.txt"), other.Path());
  EXPECT_EQ(g.Messages().front(), NotFound(dir.Path() + "/??_none.txt"));
}

// --- a folder deleted under the program ---------------------------------------------------

TEST_F(StartupFolder, DeletedFolderIsReportedAndTheProgramGoesOnWithoutFiles) {
  fs::create_directory(In("d"));
  CurrentDirScope inDeleted(In("d"));
  fs::remove(In("d"));
  const fs::path folder = CurrentFolder();
  EXPECT_TRUE(folder.empty());
  ActivateExample(f.d, Example6(), folder);
  EXPECT_EQ(f.Messages(), With({Utf8(FileMessages::FolderGone())}, UnwritableFolderMessages("")));
  EXPECT_EQ(f.d.LastBlRow, 0);
  EXPECT_FALSE(fs::exists("/$$HelpEx14.txt"));
}

TEST_F(StartupFolder, RunnerInADeletedFolderStopsBeforeRunning) {
  fs::create_directory(In("d"));
  CurrentDirScope inDeleted(In("d"));
  fs::remove(In("d"));
  HeadlessRun run;
  run.Example = &Example6();
  run.WorkingDir = CurrentFolder();
  RecordingView view;
  EXPECT_EQ(RunHeadless(run, view), RunEnd::NotInstalled);
  ASSERT_FALSE(view.Lines().empty());
  EXPECT_EQ(view.Lines().front(), LogMessage(FileMessages::FolderGone()));
  EXPECT_EQ(view.FirstError(), FileMessages::FolderGone());
}

TEST_F(StartupFolder, RunnerInAFolderInUseStopsBeforeRunning) {
  Fixture first;
  ActivateExample(first.d, Example6(), dir.Path());  // holds the folder
  HeadlessRun run;
  run.Example = &Example6();
  run.WorkingDir = dir.Path();
  RecordingView view;
  EXPECT_EQ(RunHeadless(run, view), RunEnd::NotInstalled);
  EXPECT_EQ(view.FirstError(), FileMessages::FolderInUse(Cp1251(dir.Path() + "/")));
}

// --- working files that cannot be written, beside old ones ---------------------------------

TEST_F(StartupFolder, UnwritableTaskFileLeavesAnOldSchemeUnread) {
  fs::create_directory(In("$$HelpEx14.txt"));  // not even the administrator writes a file here
  dir.Write("$$HelpSch.txt", kForeignScheme);
  ActivateExample(f.d, Example6(), dir.Path());
  EXPECT_EQ(f.Messages(), UnwritableFolderMessages(dir.Path() + "/"));
  EXPECT_EQ(f.d.LastBlRow, 0);
  CleanUpWorkingFiles(f.d);
  EXPECT_TRUE(fs::is_directory(In("$$HelpEx14.txt")));
}

TEST_F(StartupFolder, UnwritableProcedureFileLeavesNothingToRun) {
  fs::create_directories(In("$ProcHlp1.prc") / "x");
  ActivateTaskFile(f.d, "", elsewhere.Write("task.txt", kTaskWithProc), dir.Path());
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{NotCut, NotFound(dir.Path() + "/$$HelpSch.txt")}));
  EXPECT_EQ(f.d.LastBlRow, 0);
  EXPECT_EQ(f.d.ProcCount, 0);
}

TEST_F(StartupFolder, ProcedureFileThatCannotBeWrittenBackIsReported) {
  RecordingView view;
  SchemeData d(view);
  Engine engine(d, view);
  ActivateTaskFile(d, "", elsewhere.Write("task.txt", kTaskWithProc), dir.Path());
  d.CurProc = 1;
  ASSERT_FALSE(engine.EnterCurProcedure());
  fs::remove(In("$ProcHlp1.prc"));
  fs::create_directories(In("$ProcHlp1.prc") / "x");
  engine.ReturnToMainScheme();
  const std::vector<std::string> log = view.Lines();
  const std::string message = LogMessage("Невозможно записать файл\r"_cp + dir.Path() + "/$ProcHlp1.prc !");
  EXPECT_NE(std::find(log.begin(), log.end(), message), log.end());
}

TEST_F(StartupFolder, EmptyTaskFileLeavesNoOldSchemeBehind) {
  dir.Write("$$HelpSch.txt", kForeignScheme);
  ActivateTaskFile(f.d, "", elsewhere.Write("task.txt", ""), dir.Path());
  EXPECT_EQ(f.Messages(), std::vector<std::string>{NotFound(dir.Path() + "/$$HelpSch.txt")});
  EXPECT_EQ(f.d.LastBlRow, 0);
}

// --- two programs in one folder -----------------------------------------------------------

TEST_F(StartupFolder, SecondProgramLeavesTheFirstOnesFilesAlone) {
  ActivateExample(f.d, Example6(), dir.Path());
  const std::string task = dir.Read("$$HelpEx14.txt"), scheme = dir.Read("$$HelpSch.txt");
  {
    Fixture second;
    ActivateTaskFile(second.d, "", elsewhere.Write("task.txt", kTask), dir.Path());
    EXPECT_EQ(second.Messages(), (std::vector<std::string>{Utf8(FileMessages::FolderInUse(Cp1251(dir.Path() + "/"))),
                                                           NotCut, NotFound(dir.Path() + "/$$HelpSch.txt")}));
    EXPECT_EQ(second.d.LastBlRow, 0);
    CleanUpWorkingFiles(second.d);
  }
  EXPECT_EQ(dir.Read("$$HelpEx14.txt"), task);
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), scheme);
  EXPECT_EQ(f.d.LastBlRow, 9);
}

TEST_F(StartupFolder, FolderIsFreeAgainOnceTheFirstProgramHasEnded) {
  {
    Fixture first;
    ActivateExample(first.d, Example6(), dir.Path());
    CleanUpWorkingFiles(first.d);
  }
  ActivateExample(f.d, Example6(), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.LastBlRow, 9);
}

// --- a task file that bears a working file's name ------------------------------------------

struct NamedTaskCase {
  const char* name;  // the task file in the working folder
  bool viaLink;      // the task lies elsewhere and the working file's name is a link to it
};

class TaskFileNamedLikeAWorkingFile : public StartupFolder, public ::testing::WithParamInterface<NamedTaskCase> {};

TEST_P(TaskFileNamedLikeAWorkingFile, IsRefusedAndKept) {
  const NamedTaskCase& c = GetParam();
  HeadlessRun run;
  if (c.viaLink) {
    run.TaskFile = elsewhere.Write("task.txt", kTaskWithProc);
    fs::create_symlink(run.TaskFile, In(c.name));
  } else {
    run.TaskFile = dir.Write(c.name, kTaskWithProc);
  }
  run.WorkingDir = dir.Path();
  std::vector<std::string> log = RunHeadless(run);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), LogMessage(FileMessages::TaskFileIsWorkingFile(Cp1251(run.TaskFile.string()))));
  EXPECT_EQ(FileBytes(run.TaskFile), Cp1251(kTaskWithProc));
  EXPECT_EQ(fs::is_symlink(In(c.name)), c.viaLink);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskFileNamedLikeAWorkingFile,
                         ::testing::Values(NamedTaskCase{"$$HelpSch.txt", false}, NamedTaskCase{"$ProcHlp1.prc", false},
                                           NamedTaskCase{"$$BmpTFile.bmp", false},
                                           NamedTaskCase{"$$HelpSch.txt", true}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '$');
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name + (info.param.viaLink ? "_Link" : "");
                         });

TEST_F(StartupFolder, TaskFileNamedLikeTheExampleTaskFileIsLeftAsItIs) {
  const std::string task = dir.Write("$$HelpEx14.txt", kTask);
  ActivateTaskFile(f.d, "", task, dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  CleanUpWorkingFiles(f.d, false);
  EXPECT_EQ(FileBytes(task), kTask);
}

}  // namespace
