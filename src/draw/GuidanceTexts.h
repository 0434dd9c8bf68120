// The texts of the two rich-text fields of the main window, composed once here and laid out
// by the window: the numbered guidance messages and step comments of the help field, and the
// problem field's paragraph. A field's content is a list of paragraphs whose kind decides the
// font, colour and indents; its plain text is the paragraphs joined by "\n".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/DataBlSch.h"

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
  std::string Text;        // Windows-1251, as the field shows it
  int HeadingLength = 0;   // Problem: the first characters form the heading
  int HangingIndent = 0;   // Problem: indent of the lines after the first, in points
  // Problem paragraphs show every "-" of Text as a minus sign.
  bool operator==(const GuidanceParagraph&) const = default;
};

// The content of one rich-text field.
struct GuidanceField {
  std::vector<GuidanceParagraph> Paragraphs;
  // Clears the field unless `append`, then adds the paragraph.
  void Show(GuidanceParagraph p, bool append);
  // Adds an empty guidance paragraph, clearing the field first unless `append`, and returns its
  // text for the caller to fill. The storage of cleared paragraphs is used again: the field
  // changes on every step.
  std::string& NewLine(bool append);
  std::string PlainText() const;

 private:
  std::vector<std::string> spare_;
};

// Guidance message `number`; empty for numbers without a text. Message 24 reads VarCount.
std::string_view GuidanceMessage(const DataBlSch& d, int number);
std::string GuidanceText(const DataBlSch& d, int number);

// Step comment `number` built with `data`: the block's text (3..6, 12), the assignment target
// as the trace shows it (7), the condition (13, 16). Comments 13..17 read LoopName; comment 17
// builds its condition from LoopParam and LoopTo, and 18 takes no data.
std::string StepCommentText(const DataBlSch& d, int number, const std::string& data);
void AppendStepComment(const DataBlSch& d, int number, std::string_view data, std::string& out);

// A paragraph of the help field.
GuidanceParagraph GuidanceLine(std::string text);

enum class TaskMode : uint8_t {
  ProblemAndTest,  // "Задача:" with the problem statement and the test data
  TestOnly,        // "Контрольный тест." with the test data
};

// The problem field's paragraph from ProblemText and TestPrompt. A "#" shows as a minus
// sign like every "-", so it is a "-" in the text.
GuidanceParagraph TaskParagraph(const DataBlSch& d, TaskMode mode);
