// Lays the composed texts of the help field and the problem field onto rich-text fields:
// "Times New Roman" bold at the pixel size a point size had at 96 dots per inch, guidance
// paragraphs with their first line indented by 10 points, the problem paragraph with a
// hanging indent, its heading underlined, its minus signs set as real minus signs and the blanks
// around its " = " as non-breaking spaces.
#pragma once

#include <QTextEdit>
#include <string>

#include "core/model/SchemeData.h"
#include "core/texts/GuidanceTexts.h"

// The minus sign that stands for every "-" of the problem field.
inline constexpr char16_t MinusSign = u'\u2212';
// The blank that stands for each blank around " = " of the problem field.
inline constexpr char16_t NoBreakSpace = u'\u00A0';

// Shows a composed paragraph, clearing the field first unless `append`.
void ShowParagraph(QTextEdit& field, const GuidanceParagraph& paragraph, bool append);
