#include "ui/draw/RichTextFields.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "core/draw/DrawStyle.h"
#include "ui/QtText.h"
#include "ui/draw/QtDrawStyle.h"

namespace {

// Paragraph indents are given in points and laid out in pixels at 96 dots per inch.
qreal PointsToLayout(int points) { return points * 96.0 / 72.0; }

QTextCharFormat RichFont(int size) {
  QTextCharFormat f;
  f.setFontFamilies({QStringLiteral("Times New Roman")});
  f.setProperty(QTextFormat::FontPixelSize, PointsToPixels(size));
  f.setFontWeight(QFont::Bold);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  return f;
}

QTextCharFormat BlackRichFont(int size) {
  QTextCharFormat f = RichFont(size);
  f.setForeground(ToQColor(BlackColor));
  return f;
}

// Appends `text` as a new paragraph; the first paragraph of an empty field takes its empty block.
void AppendParagraph(QTextEdit& field, const QTextBlockFormat& block, const QTextCharFormat& chars,
                     const std::string& text) {
  QTextCursor cursor(field.document());
  cursor.movePosition(QTextCursor::End);
  if (field.document()->isEmpty()) {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(chars);
  } else {
    cursor.insertBlock(block, chars);
  }
  cursor.insertText(FromCp1251(text), chars);
  field.setTextCursor(cursor);
}

// Appends a guidance paragraph: size 9, first line indented by 10 points.
void AddGuidanceLine(QTextEdit& field, const std::string& text) {
  QTextBlockFormat block;
  block.setLeftMargin(0);
  block.setTextIndent(PointsToLayout(GuidanceFirstIndent));
  AppendParagraph(field, block, RichFont(GuidanceFontSize), text);
}

// Appends a problem paragraph: size 10, black, the lines after the first indented by `indent`
// points.
void AddHangingLine(QTextEdit& field, int indent, const std::string& text) {
  QTextBlockFormat block;
  block.setLeftMargin(PointsToLayout(indent));
  block.setTextIndent(-PointsToLayout(indent));
  AppendParagraph(field, block, BlackRichFont(ProblemFontSize), text);
}

// Replaces every `from` of the field by `to`, of the same length, in `format`; the places of
// the other characters do not move. Plain searches spare building a regular-expression matcher
// while the window starts.
void ReplaceAll(QTextEdit& field, const QString& from, const QString& to, const QTextCharFormat& format) {
  QTextCursor cursor(field.document());
  while (!(cursor = field.document()->find(from, cursor)).isNull()) cursor.insertText(to, format);
}

// Sets every "-" (and "#") of the field as a minus sign, and the blanks around each " = " as
// non-breaking spaces so that a line never breaks inside a "name = value", in "Times New
// Roman" 10 bold black.
void ShowSigns(QTextEdit& field) {
  QTextCharFormat black = BlackRichFont(ProblemFontSize);
  const QString minus{QChar(MinusSign)}, blank{QChar(NoBreakSpace)};
  ReplaceAll(field, QStringLiteral("-"), minus, black);
  ReplaceAll(field, QStringLiteral("#"), minus, black);
  ReplaceAll(field, QStringLiteral(" = "), blank + u'=' + blank, black);
}

}  // namespace

void ShowParagraph(QTextEdit& field, const GuidanceParagraph& paragraph, bool append) {
  if (!append) field.clear();
  if (paragraph.Kind == ParagraphKind::Guidance) {
    AddGuidanceLine(field, paragraph.Text);
    return;
  }
  int start = field.document()->isEmpty() ? 0 : field.document()->characterCount();
  AddHangingLine(field, paragraph.HangingIndent, paragraph.Text);
  QTextCursor heading(field.document());
  heading.setPosition(start);
  heading.setPosition(start + paragraph.HeadingLength, QTextCursor::KeepAnchor);
  QTextCharFormat underlined = BlackRichFont(ProblemFontSize);
  underlined.setFontUnderline(true);
  heading.mergeCharFormat(underlined);
  ShowSigns(field);
}
