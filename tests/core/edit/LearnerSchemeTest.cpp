// The learner's scheme kept in a task file: written and read back as the same steps, and a file
// that cannot be the learner's scheme refused with the reason.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/LearnerScheme.h"
#include "core/edit/LoopForm.h"
#include "core/edit/ProcCallForm.h"
#include "core/edit/ProcHeaderForm.h"
#include "core/edit/SchemeReading.h"
#include "core/examples/Course.h"

namespace {

// Reads a grid's Blocks and Rows into the step tree; a failed reading is reported but its Steps
// are still returned, so the loop over the course goes on.
StepList StepsOf(const SchemeGrid& scheme) {
  SchemeReading reading = ReadSchemeSteps(scheme.Blocks, scheme.Rows);
  EXPECT_FALSE(reading.Failed());
  return reading.Steps;
}

// Main grid first, then each procedure grid in the example's order, as the file keeps them.
LearnerScheme SchemeOf(const WorkedExample& example) {
  LearnerScheme scheme{StepsOf(example.Main), {}};
  for (const SchemeGrid& procedure : example.Procedures) scheme.Procedures.push_back(StepsOf(procedure));
  return scheme;
}

// Reads every loop, header and call of `steps` into its form and writes it back; `procedures`
// are the headers' parameters by name.
void ExpectFormsGiveBackTheTexts(const StepList& steps, const std::vector<ProcParams>& procedures) {
  // Recurses into Yes, No and Body below, so loops and calls nested in forks and loops are covered
  // too.
  for (const SchemeStep& step : steps) {
    if (step.Kind == BlockKind::Loop) {
      SchemeStep written = step;
      // The loop's own name from LoopName goes back into the copy, so both head and end text must
      // come out unchanged.
      WriteLoopForm(ReadLoopForm(step), LoopName(step), written);
      EXPECT_EQ(Utf8(written.Text), Utf8(step.Text));
      EXPECT_EQ(Utf8(written.EndText), Utf8(step.EndText));
    }
    if (step.Kind == BlockKind::ProcBegin) {
      EXPECT_EQ(Utf8(HeaderText(ReadHeaderForm(step.Text))), Utf8(step.Text));
    }
    for (const ProcParams& p : procedures) {
      // A call is matched to a procedure by the prefix Name + "(", so only calls with a parameter
      // list are written back through the call form.
      if (step.Kind == BlockKind::ProcCall && step.Text.starts_with(p.Name + "(")) {
        EXPECT_EQ(Utf8(CallText(ReadCallForm(step.Text, p), p)), Utf8(step.Text));
      }
    }
    ExpectFormsGiveBackTheTexts(step.Yes, procedures);
    ExpectFormsGiveBackTheTexts(step.No, procedures);
    ExpectFormsGiveBackTheTexts(step.Body, procedures);
  }
}

}  // namespace

TEST(LearnerScheme, EveryLoopHeaderAndCallOfTheCourseIsItsFormsText) {
  const Course course = LoadCourse(std::filesystem::path(SCHEME_TEST_DATA) / ".." / "course");
  int procedureCount = 0;
  for (const CourseEntry& entry : course.Examples) {
    SCOPED_TRACE(entry.File.string());
    const LearnerScheme scheme = SchemeOf(entry.Example);
    std::vector<ProcParams> procedures;
    for (const StepList& procedure : scheme.Procedures) {
      // A procedure's first step is its header; its parameters let the main scheme's calls be
      // read.
      procedures.push_back(ReadProcParams(procedure.front().Text));
      // Calls inside procedures are not matched, as an empty list is passed.
      ExpectFormsGiveBackTheTexts(procedure, {});
    }
    ExpectFormsGiveBackTheTexts(scheme.Main, procedures);
    procedureCount += static_cast<int>(procedures.size());
  }
  // Makes sure the call round trip above was exercised at least once.
  EXPECT_GT(procedureCount, 0);  // the course has procedures to call
}

TEST(LearnerScheme, EveryCourseSchemeIsWrittenAndReadBackAsItsSteps) {
  const Course course = LoadCourse(std::filesystem::path(SCHEME_TEST_DATA) / ".." / "course");
  ASSERT_FALSE(course.Examples.empty());
  TempDir dir;
  for (const CourseEntry& entry : course.Examples) {
    SCOPED_TRACE(entry.File.string());
    const LearnerScheme written = SchemeOf(entry.Example);
    // WriteLearnerScheme returns true on failure, and ReadLearnerScheme returns a reason that is
    // empty on success.
    ASSERT_FALSE(WriteLearnerScheme(dir.File("kept.task"), written));
    LearnerScheme read;
    EXPECT_EQ(Utf8(ReadLearnerScheme(dir.File("kept.task"), read)), "");
    // Every course example must come back as the same main scheme and procedures.
    EXPECT_EQ(read, written);
  }
}

TEST(LearnerScheme, FilesThatAreNoLearnerSchemeAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    const char* content;  // UTF-8 with LF line ends
    const char* why;      // the start of the reason
  } cases[] = {
      {"empty", "", "В файле нет схемы."},
      {"no begin block", "#LastBlRow = 2\n#LastBlCol = 1\n5\\ A := 1\\ 0\\ 0\\\\\n2\\ \\ 0\\ 0\\\\\n!\n",
       "Схема должна начинаться блоком начала"},
      {"no end block", "#LastBlRow = 2\n#LastBlCol = 1\n1\\ \\ 0\\ 0\\\\\n5\\ A := 1\\ 0\\ 0\\\\\n!\n",
       "Схема должна начинаться блоком начала"},
      {"procedure without its header",
       "#LastBlRow = 2\n#LastBlCol = 1\n1\\ \\ 0\\ 0\\\\\n2\\ \\ 0\\ 0\\\\\n#LastBlRow = 2\n#LastBlCol = 1\n"
       "1\\ \\ 0\\ 0\\\\\n2\\ \\ 0\\ 0\\\\\n!\n",
       "Схема должна начинаться блоком начала"},
      {"fork without its no branch",
       "#LastBlRow = 4\n#LastBlCol = 1\n1\\ \\ 0\\ 0\\\\\n11\\ A > 0\\ 0\\ 0\\\\\n5\\ A := 1\\ 0\\ 0\\\\\n"
       "2\\ \\ 0\\ 0\\\\\n!\n",
       "Схема построена не по правилам: строка 2, столбец 2."},
      {"bad kind", "#LastBlRow = 1\n#LastBlCol = 1\nX\\ \\ 0\\ 0\\\\\n!\n", ""},
      {"a section without rows", "#LastBlRow = 2\n#LastBlCol = 1\n#LastBlRow = 2\n#LastBlCol = 1\n!\n", ""},
      {"a text", "Это просто текст,\nа не схема.\n", "В файле нет схемы."},
      {"binary bytes", "\x01\x02\x7F\xFF\n\x03", "В файле нет схемы."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string file = dir.WriteProgramFile("learner.task", c.content);
    // The target starts with one begin step, so the check below shows a refused file leaves it
    // untouched.
    LearnerScheme scheme{{{BlockKind::Begin, "", "", {}, {}, {}}}, {}};
    const LearnerScheme before = scheme;
    std::string why = Utf8(ReadLearnerScheme(file, scheme));
    EXPECT_FALSE(why.empty());
    // rfind at position 0 is a prefix test; an empty expected reason accepts any non-empty one.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
    // The reason names the file itself, never a working file of a run.
    EXPECT_EQ(why.find("scheme.txt"), std::string::npos) << why;
    EXPECT_EQ(why.find("$ProcHlp"), std::string::npos) << why;
    EXPECT_EQ(scheme, before);
  }
  TempDir dir;
  LearnerScheme scheme;
  // A file that does not exist is refused with a reason too.
  EXPECT_FALSE(ReadLearnerScheme(dir.File("missing.task"), scheme).empty());
}

TEST(LearnerScheme, AFileThatCannotBeWrittenIsReported) {
  TempDir dir;
  LearnerScheme scheme{{{BlockKind::Begin, "", "", {}, {}, {}}, {BlockKind::End, "", "", {}, {}, {}}}, {}};
  // A path into a folder that does not exist fails; the same scheme written in the directory
  // itself succeeds.
  EXPECT_TRUE(WriteLearnerScheme(dir.File("no-such-folder/kept.task"), scheme));
  EXPECT_FALSE(WriteLearnerScheme(dir.File("kept.task"), scheme));
}
