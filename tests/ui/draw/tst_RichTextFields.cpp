// The help field and the problem field laid out on rich-text fields.
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include "TestSupport.h"
#include "ui/QtText.h"
#include "ui/draw/RichTextFields.h"

namespace {

// The character format of the character at `pos` of the field.
QTextCharFormat FormatAt(QTextEdit& field, int pos) {
  // The cursor selects the one character starting at pos; charFormat() on a selection reports the
  // format of the character just before its position, so the result belongs to the character at
  // pos and not the one before it.
  QTextCursor c(field.document());
  c.setPosition(pos);
  c.setPosition(pos + 1, QTextCursor::KeepAnchor);
  return c.charFormat();
}

// The lines the field's first paragraph breaks into at the given width.
QStringList LinesAt(QTextEdit& field, int width) {
  // Setting the width makes the document lay out again, so the line breaks read below are those at
  // this width.
  field.document()->setTextWidth(width);
  QTextBlock block = field.document()->begin();
  QTextLayout* layout = block.layout();
  QStringList lines;
  for (int i = 0; i < layout->lineCount(); ++i) {
    QTextLine line = layout->lineAt(i);
    // Each line is cut out of the block's text by its start and length, so a line keeps any blanks
    // it breaks after.
    lines << block.text().mid(line.textStart(), line.textLength());
  }
  return lines;
}

qreal Points(int points) { return points * 96.0 / 72.0; }

// The family list must hold exactly one name, and the size is compared as a pixel size, not a
// point size.
bool IsRichFont(const QTextCharFormat& f, int pixels) {
  return f.fontFamilies().toStringList() == QStringList{"Times New Roman"} && f.fontWeight() == QFont::Bold &&
         f.intProperty(QTextFormat::FontPixelSize) == pixels;
}

}  // namespace

// Qt Test runs each private slot as one test, and each slot builds its own field and data.
class RichTextFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void guidanceReplacesOrAppendsParagraphs() {
    QTextEdit field;
    RecordingReporter errors;
    SchemeData d{errors};
    // Appending to the empty field leaves one block, not an empty block followed by the new one.
    // The second append adds a block, and the call with false replaces both.
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::ReadTheProblem))), true);
    QCOMPARE(field.document()->blockCount(), 1);
    QCOMPARE(field.toPlainText(), FromUtf8("Прочитайте и уясните условие задачи."));
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::ClickStart))), true);
    QCOMPARE(field.document()->blockCount(), 2);
    QCOMPARE(field.toPlainText(),
             FromUtf8("Прочитайте и уясните условие задачи.\nДля продолжения щёлкните по пункту меню \"Начать\"."));
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::ClickRun))), false);
    QCOMPARE(field.document()->blockCount(), 1);
    QVERIFY(field.toPlainText().startsWith(FromUtf8("Для того, чтобы начать")));
  }

  void message24FollowsTheNumberOfVariables() {
    QTextEdit field;
    RecordingReporter errors;
    SchemeData d{errors};
    // A count of 1 gives the singular ending "переменной", while 4 gives the plural "переменных".
    d.VarCount = 1;
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::VariablesAllocated))), false);
    QVERIFY(field.toPlainText().contains(FromUtf8("переменной.")));
    d.VarCount = 4;
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::VariablesAllocated))), false);
    QVERIFY(field.toPlainText().contains(FromUtf8("переменных.")));
  }

  void guidanceParagraphsIndentTheirFirstLine() {
    QTextEdit field;
    RecordingReporter errors;
    SchemeData d{errors};
    LoopFields loop;
    loop.Name = "L"_cp;
    ShowParagraph(field, GuidanceLine(StepCommentText(StepComment::WhileHead, "I < N", loop)), false);
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::LoopBodyRuns))), true);
    QCOMPARE(field.document()->blockCount(), 2);
    for (QTextBlock b = field.document()->begin(); b.isValid(); b = b.next()) {
      QCOMPARE(b.blockFormat().textIndent(), Points(10));
      QCOMPARE(b.blockFormat().leftMargin(), 0.0);
      // The third character of each block is sampled, so each block's text is checked and not only
      // its start.
      QTextCharFormat f = FormatAt(field, b.position() + 2);
      QVERIFY(IsRichFont(f, 12));
      QVERIFY(!f.fontUnderline());
      // With no foreground set, the text takes the field's own colour.
      QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));  // the field's own colour
    }
    QCOMPARE(field.toPlainText().split('\n').first(),
             FromUtf8("Начало цикла L.    Проверяется условие продолжения  I < N."));
    ShowParagraph(field, GuidanceLine(StepCommentText(StepComment::LoopEndReturns, "")), false);
    QCOMPARE(field.document()->blockCount(), 1);
  }

  void problemFieldHasItsHeadingIndentAndMinusSigns() {
    QTextEdit field;
    RecordingReporter errors;
    SchemeData d{errors};
    // Both "-" and "#" show as MinusSign in the field. The composed text turns "#" into a plain
    // "-".
    d.ProblemText = "Найти  -X  и #Y."_cp;
    d.TestPrompt = "Протестируйте схему с данными: A = -5 ."_cp;
    ShowParagraph(field, TaskParagraph(d, TaskMode::ProblemAndTest), false);

    QCOMPARE(field.document()->blockCount(), 1);
    QTextBlockFormat block = field.document()->begin().blockFormat();
    // A left margin of 50 points with a text indent of -50 points makes a hanging indent. The
    // first line, with the heading, starts at the left edge, and wrapped lines start 66.67 pixels
    // in.
    QCOMPARE(block.leftMargin(), Points(50));
    QCOMPARE(block.textIndent(), -Points(50));

    QString text = field.toPlainText();
    QString minus{QChar(MinusSign)};
    QCOMPARE(text, FromUtf8("Задача:     Найти  ") + minus + FromUtf8("X  и ") + minus +
                       FromUtf8("Y.     Протестируйте схему с данными: A = ") + minus + FromUtf8("5 ."));
    QString heading = FromUtf8("Задача:");
    for (int i = 0; i < text.size(); ++i) {
      QTextCharFormat f = FormatAt(field, i);
      QVERIFY(IsRichFont(f, 13));
      QCOMPARE(f.foreground().color(), QColor(Qt::black));
      // Only the 7 characters of "Задача:" are underlined; every other character is 13 pixels
      // high, bold and black, like the heading.
      QCOMPARE(f.fontUnderline(), i < heading.size());
    }
    // The composed paragraph, which a recording view prints, keeps a plain "-".
    QCOMPARE(Utf8(TaskParagraph(d, TaskMode::ProblemAndTest).Text),
             "Задача:     Найти  -X  и -Y.     Протестируйте схему с данными: A = -5 .");
  }

  // Example 6's invitation at every width from a narrow field to a wide one: a line never ends
  // or starts at the "=" of a "name = value", while the composed text keeps plain blanks.
  void problemFieldKeepsEachNameAndValueTogether() {
    QTextEdit field;
    RecordingReporter errors;
    SchemeData d{errors};
    d.ProblemText = "Найти наибольшее из трёх целых чисел A, B, C и присвоить его D."_cp;
    d.TestPrompt = "Протестируйте схему с данными: A = 5;  B = 13;  C = 9 ."_cp;
    GuidanceParagraph paragraph = TaskParagraph(d, TaskMode::ProblemAndTest);
    ShowParagraph(field, paragraph, false);
    const QString blank{QChar(NoBreakSpace)};
    // toRawText() keeps the no-break spaces, which toPlainText() would turn into ordinary spaces.
    // That is how the blanks around "=" are seen here.
    QVERIFY(field.document()->toRawText().contains(FromUtf8("B") + blank + FromUtf8("=") + blank + FromUtf8("13;")));
    // The width runs from 120 to 900 in steps of 3, which gives 261 layouts.
    for (int width = 120; width <= 900; width += 3) {
      const QStringList lines = LinesAt(field, width);
      for (int i = 0; i < lines.size(); ++i) {
        QString why = QStringLiteral("width %1: %2").arg(width).arg(lines.join(QLatin1Char('|')));
        // The trim drops the blanks a line keeps at its end, so a line that breaks just after "= "
        // still fails.
        QVERIFY2(!lines[i].trimmed().endsWith(QLatin1Char('=')), qPrintable(why));
        // Only the first line may start with "=", and this text never does.
        QVERIFY2(i == 0 || !lines[i].startsWith(QLatin1Char('=')), qPrintable(why));
      }
    }
    QCOMPARE(Utf8(paragraph.Text),
             "Задача:     Найти наибольшее из трёх целых чисел A, B, C и присвоить его D.     "
             "Протестируйте схему с данными: A = 5;  B = 13;  C = 9 .");
  }

  void controlTestHangsAt93Points() {
    QTextEdit field;
    RecordingReporter errors;
    SchemeData d{errors};
    d.TestPrompt = "Протестируйте схему с данными: A = 5 ."_cp;
    ShowParagraph(field, GuidanceLine(std::string(GuidanceMessage(d, GuidanceNumber::ReadTheProblem))), false);
    // With false, the task paragraph replaces the guidance line. With TestOnly it gets the heading
    // "Контрольный тест." and no problem text.
    ShowParagraph(field, TaskParagraph(d, TaskMode::TestOnly), false);
    QCOMPARE(field.toPlainText(), FromUtf8("Контрольный тест.     Протестируйте схему с данными: A = 5 ."));
    // 93 points come to 124 pixels.
    QCOMPARE(field.document()->begin().blockFormat().leftMargin(), Points(93));
    // "Контрольный тест." has 17 characters, so its full stop is at 16 and the underline stops
    // right after it.
    QVERIFY(FormatAt(field, 16).fontUnderline());  // the full stop of the heading
    QVERIFY(!FormatAt(field, 17).fontUnderline());
  }
};

QTEST_MAIN(RichTextFieldsTest)
#include "tst_RichTextFields.moc"
