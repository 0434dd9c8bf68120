// The texts of the two rich-text fields of the main window, composed once here and laid out
// by the window: the numbered guidance messages and step comments of the help field, and the
// problem field's paragraph. A field's content is a list of paragraphs whose kind decides the
// font, colour and indents; its plain text is the paragraphs joined by "\n".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/blocks/LoopText.h"
#include "core/model/SchemeData.h"

enum class ParagraphKind : uint8_t {
  Guidance,  // "Times New Roman" 9 bold, the field's colour; first line indented 10 points
  Problem,   // "Times New Roman" 10 bold black; a heading bold underlined; other lines hanging
};

inline constexpr int GuidanceFontSize = 9;      // points
inline constexpr int ProblemFontSize = 10;      // points
inline constexpr int GuidanceFirstIndent = 10;  // points
inline constexpr int ProblemIndent = 50;        // hanging indent under the problem heading, points
inline constexpr int TestIndent = 93;           // hanging indent under the control-test heading, points

struct GuidanceParagraph {
  ParagraphKind Kind = ParagraphKind::Guidance;
  std::string Text;       // Windows-1251, as the field shows it
  int HeadingLength = 0;  // Problem: the first characters form the heading
  int HangingIndent = 0;  // Problem: indent of the lines after the first, in points
  // Problem paragraphs show every "-" of Text as a minus sign.
  // The text in the form a view writes it, which the view keeps in a paragraph shown again and
  // again unchanged (see EngineView::KeepShownForm); empty when it keeps none. No part of what
  // the paragraph shows.
  std::string ShownForm;
  bool operator==(const GuidanceParagraph& other) const {
    return Kind == other.Kind && Text == other.Text && HeadingLength == other.HeadingLength &&
           HangingIndent == other.HangingIndent;
  }
};

// A paragraph as shown: shared with whoever keeps it to show it again, and never changed once
// shown (another text is another paragraph).
using ShownParagraph = std::shared_ptr<const GuidanceParagraph>;

// The content of one rich-text field.
struct GuidanceField {
  std::vector<ShownParagraph> Paragraphs;
  // Clears the field unless `append`, then adds the paragraph.
  void Show(ShownParagraph p, bool append) {
    if (!append) Paragraphs.clear();
    Paragraphs.push_back(std::move(p));
  }
};

// The numbered guidance messages of the help field.
enum class GuidanceNumber : int {
  PressOk = 7,              // "(Нажмите кнопку "OK" в панели диалога)."
  DemonstrationOver = 12,   // the last test line has run to its end
  ClickNextBlock = 13,      // how to go on block by block
  ClickAbort = 14,          // how to stop a run to the end
  VariablesAllocated = 24,  // singular or plural by VarCount
  TableAllocated = 25,
  MemoryAfterRun = 26,
  ClickRun = 27,  // how to start a run
  RunAborted = 28,
  ForkTrue = 40,
  ForkFalse = 41,
  LoopBodyRuns = 42,     // a "ПОКА" or "ДЛЯ" condition holds
  LoopEndsOnFalse = 43,  // a "ПОКА" or "ДЛЯ" condition fails
  LoopEndsOnTrue = 44,   // a "ДО" condition holds
  LoopReturns = 45,      // a "ДО" condition fails
  ReadTheProblem = 46,
  ClickStart = 47,
  InputParamTable = 50,
  OutputParamTable = 51,
  // In a program with a chooser of examples, messages 12 and 28 also name " Выбор примера ".
  DemonstrationOverWithChooser = 52,
  RunAbortedWithChooser = 53,
  ProcedureShown = 54,  // a procedure brought into the grid from the menu: the way back
};
inline constexpr size_t GuidanceNumberLimit = Index(GuidanceNumber::ProcedureShown) + 1;

// The step comments, one for each kind of step.
enum class StepComment : int {
  InputOne = 3,
  InputMany = 4,
  OutputOne = 5,
  OutputMany = 6,
  Assignment = 7,
  Fork = 12,
  WhileHead = 13,
  LoopEndReturns = 14,  // the end of a "ПОКА" or "ДЛЯ" loop
  UntilHead = 15,
  UntilEnd = 16,
  ForHead = 17,
  NextTestLine = 18,
};

// Guidance message `number`; empty for numbers without a text. The message on allocated
// variables reads VarCount.
std::string_view GuidanceMessage(const SchemeData& d, GuidanceNumber number);

// Step comment `number` built with `data`: the block's text (input, output, fork), the
// assignment target as the trace shows it, the condition (loop heads and ends). The loop
// comments name the loop `loop`; the "ДЛЯ" head builds its condition from its counter and end,
// and the comment between test lines takes no data.
std::string StepCommentText(StepComment number, std::string_view data, const LoopFields& loop = {});

// A paragraph of the help field.
GuidanceParagraph GuidanceLine(std::string text);

enum class TaskMode : uint8_t {
  ProblemAndTest,  // "Задача:" with the problem statement and the test data
  TestOnly,        // "Контрольный тест." with the test data
};

// The problem field's paragraph from ProblemText and TestPrompt. A "#" shows as a minus
// sign like every "-", so it is a "-" in the text.
GuidanceParagraph TaskParagraph(const SchemeData& d, TaskMode mode);
