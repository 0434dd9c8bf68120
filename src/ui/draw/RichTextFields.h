// Lays the composed texts of the help field and the problem field onto rich-text fields:
// "Times New Roman" bold at the pixel size a point size had at 96 dots per inch, guidance
// paragraphs with their first line indented by 10 points, the problem paragraph with a
// hanging indent, its heading underlined and its minus signs set as real minus signs.
#pragma once

#include <QTextEdit>

#include <string>

#include "core/texts/GuidanceTexts.h"
#include "core/model/SchemeData.h"

// The minus sign that stands for every "-" of the problem field.
inline constexpr char16_t MinusSign = u'\u2212';

// Sets the field's selection (or insertion point) to "Times New Roman" bold of `size` points.
void SetRichFont(QTextEdit& field, int size);

// Appends a guidance paragraph: size 9, first line indented by 10 points.
void AddGuidanceLine(QTextEdit& field, const std::string& text);

// Appends a problem paragraph: size 10, black, the lines after the first indented by `indent` points.
void AddHangingLine(QTextEdit& field, int indent, const std::string& text);

// Sets every "-" (and "#") of the field as a minus sign in "Times New Roman" 10 bold black.
void ShowMinusSigns(QTextEdit& field);

// Shows a composed paragraph, clearing the field first unless `append`.
void ShowParagraph(QTextEdit& field, const GuidanceParagraph& paragraph, bool append);
