// The value-entry form: controls and texts, "OK" with the focus and the pointer, storing the
// value with integer rounding, Enter in the field, no way to cancel (Escape does nothing, a close
// box stores the value as "OK" does), and the way out after an index error with nothing stored.
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "TestSupport.h"
#include "ui/QtText.h"
#include "ui/dialogs/ModalProbe.h"
#include "ui/dialogs/ValueEntryDialog.h"

namespace {

// Example 6: A, B, C, D integer and the input list "A, B, C"; a real X and a vector V[1..5].
struct ExampleSix : Fixture {
  // A to D take numbers 1 to 4 and X number 5, each index being the count before its increment;
  // the IO list names A, B and C by those one-based numbers.
  ExampleSix() {
    for (const char* n : {"A", "B", "C", "D"})
      d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{n, ElemType::Int, UndefValue};
    d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{"X", ElemType::Real, UndefValue};
    VectElem v{std::string("V"), ElemType::Int, 5, {}};
    // Every element slot starts undefined, so a test can see that nothing was written to V.
    v.Elems.fill(UndefValue);
    d.Vects[static_cast<size_t>(d.VectCount++)] = v;
    for (int k = 0; k < 3; ++k)
      d.IOList[static_cast<size_t>(k)] = InOutElem{ItemKind::Var, static_cast<uint8_t>(k + 1), "", ""};
    d.IOCount = 3;
  }
};

// Shows the form modally and clicks "OK" once it is active; returns exec's result.
int ConfirmWithOk(ValueEntryDialog& form, bool* focusedOk = nullptr, QPoint* pointer = nullptr) {
  // The timer fires once exec runs its event loop; the lambda copies its pointers, so either
  // out-parameter may be null and is then skipped.
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("OkBtn"));
  QTimer::singleShot(0, &form, [&form, ok, focusedOk, pointer] {
    bool active = QTest::qWaitForWindowActive(&form);
    // Focus counts only if the window really became active, so a timeout leaves it false.
    if (focusedOk) *focusedOk = active && ok->hasFocus();
    if (pointer) *pointer = QCursor::pos();
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  return form.exec();
}

}  // namespace

class ValueEntryDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void exampleSixFirstItem();
  void okRoundsForIntegerItems_data();
  void okRoundsForIntegerItems();
  void enterInTheFieldMovesTheFocusToOk();
  void noWayToCancel();
  void aLongLabelWidensTheForm();
  void afterAnIndexErrorOkLeavesWithNothingStored();
  void withNoValueOfferedOkStoresNothing();
};

void ValueEntryDialogTest::exampleSixFirstItem() {
  ExampleSix f;
  f.d.EntryValue = 5;
  // Item 1 of the IO list is A, offered with the entry value 5.
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  QCOMPARE(form.windowTitle(), FromUtf8("   Ввод данных"));
  QCOMPARE(form.size(), QSize(340, 130));
  auto* label = form.findChild<QLabel*>(QStringLiteral("LabVar1"));
  QCOMPARE(label->text(), FromUtf8("Введите значение переменной A:"));
  QCOMPARE(label->pos(), QPoint(16, 20));
  QVERIFY(label->font().bold());
  QCOMPARE(label->font().pixelSize(), 13);
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("EditVar"));
  QCOMPARE(field->text(), FromUtf8("5"));
  QVERIFY(field->isReadOnly());
  QVERIFY(field->isEnabled());
  QCOMPARE(field->geometry(), QRect(16, 36, 300, 23));
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("OkBtn"));
  QCOMPARE(ok->geometry(), QRect(133, 72, 75, 25));
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowSystemMenuHint));

  bool focusedOk = false;
  QPoint pointer;
  QCOMPARE(ConfirmWithOk(form, &focusedOk, &pointer), int(QDialog::Accepted));
  QVERIFY(focusedOk);
  QCOMPARE(pointer, ok->mapToGlobal(ok->rect().center()));
  // A's value is stored only on OK, the entry name stays A, and no error is reported.
  QCOMPARE(f.d.Vars[0].Value, 5.0L);
  QCOMPARE(entry.Name, std::string("A"));
  QVERIFY(f.errors.Messages.empty());
}

// Item 1 is pointed at variable 1 (A, integer) or 5 (X, real); the rows show integer ties going to
// the even neighbour, 2.5 to 2 and 3.5 to 4, while a real keeps 2.5.
void ValueEntryDialogTest::okRoundsForIntegerItems_data() {
  QTest::addColumn<int>("var");
  QTest::addColumn<double>("offered");
  QTest::addColumn<double>("stored");
  QTest::newRow("integer 2.5") << 1 << 2.5 << 2.0;
  QTest::newRow("integer 3.5") << 1 << 3.5 << 4.0;
  QTest::newRow("real 2.5") << 5 << 2.5 << 2.5;
}

void ValueEntryDialogTest::okRoundsForIntegerItems() {
  QFETCH(int, var);
  QFETCH(double, offered);
  QFETCH(double, stored);
  ExampleSix f;
  f.d.IOList[0] = InOutElem{ItemKind::Var, static_cast<uint8_t>(var), "", ""};
  f.d.EntryValue = offered;
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  // The field shows the offered value as QString::number formats it, such as "2.5", before any
  // rounding.
  QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("EditVar"))->text(), QString::number(offered));
  ConfirmWithOk(form);
  QCOMPARE(static_cast<double>(f.d.Vars[static_cast<size_t>(var - 1)].Value), stored);
  // The rounded value is written back to EntryValue as well as to the variable.
  QCOMPARE(static_cast<double>(f.d.EntryValue), stored);
}

// Return in the field neither closes the form nor stores anything: the focus moves to OK and A
// stays undefined.
void ValueEntryDialogTest::enterInTheFieldMovesTheFocusToOk() {
  ExampleSix f;
  f.d.EntryValue = 13;
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("EditVar"));
  field->setFocus();
  QVERIFY(field->hasFocus());
  QTest::keyClick(field, Qt::Key_Return);
  QVERIFY(form.isVisible());
  QVERIFY(form.findChild<QPushButton*>(QStringLiteral("OkBtn"))->hasFocus());
  QCOMPARE(f.d.Vars[0].Value, UndefValue);
  QVERIFY(f.errors.Messages.empty());
}

void ValueEntryDialogTest::noWayToCancel() {
  ExampleSix f;
  f.d.EntryValue = 9;
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  // Escape leaves the form visible; the close box then ends exec with Accepted and 9 is stored in
  // A as OK would store it.
  EscapeThenCloseBox seen = PressEscapeThenCloseBox(form);
  QVERIFY(seen.activated);
  QVERIFY(seen.visibleAfterEscape);
  QCOMPARE(seen.result, int(QDialog::Accepted));
  QCOMPARE(f.d.Vars[0].Value, 9.0L);
  QCOMPARE(entry.Name, std::string("A"));
}

void ValueEntryDialogTest::aLongLabelWidensTheForm() {
  ExampleSix f;
  MatrElem m{std::string("MATRIXAB"), ElemType::Real, 10, 10, {}};
  f.d.Matrs[static_cast<size_t>(f.d.MatrCount++)] = m;
  // The real matrix MATRIXAB with index texts 10 and 10 gives a label too long for the default
  // width.
  f.d.IOList[0] = InOutElem{ItemKind::Matr, 1, "10", "10"};
  f.d.EntryValue = 1;
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  auto* label = form.findChild<QLabel*>(QStringLiteral("LabVar1"));
  QCOMPARE(label->text(), FromUtf8("Введите значение элемента таблицы MATRIXAB[10,10]:"));
  QVERIFY(label->width() >= label->sizeHint().width());
  QVERIFY(form.width() > 340);
  // right() is the last pixel, so right() + 1 is the edge: the label keeps a 16-pixel right margin
  // matching its x of 16, and the field keeps 24.
  QCOMPARE(label->geometry().right() + 1 + 16, form.width());
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("EditVar"));
  QCOMPARE(field->geometry().right() + 1 + 24, form.width());
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("OkBtn"));
  // OK's centre doubled plus one lies within 2 pixels of the width, so OK stays centred on the
  // widened form.
  QVERIFY(std::abs(ok->geometry().center().x() * 2 + 1 - form.width()) <= 2);
}

void ValueEntryDialogTest::afterAnIndexErrorOkLeavesWithNothingStored() {
  ExampleSix f;
  // Index 7 lies outside V[1..5]; one error is reported by the time the form is built, which shows
  // an empty label and a disabled, empty field.
  f.d.IOList[0] = InOutElem{ItemKind::Vect, 1, "7", ""};
  f.d.EntryValue = 4;
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  QCOMPARE(f.errors.Messages.size(), size_t(1));
  QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LabVar1"))->text(), QString());
  auto* field = form.findChild<QLineEdit*>(QStringLiteral("EditVar"));
  QCOMPARE(field->text(), QString());
  QVERIFY(!field->isEnabled());
  // OK still accepts, but no element of V is written, EntryValue stays 4 and no further message is
  // added.
  QCOMPARE(ConfirmWithOk(form), int(QDialog::Accepted));
  for (int i = 1; i <= 5; ++i) QCOMPARE(f.d.Vects[0].At(i), UndefValue);
  QCOMPARE(f.d.EntryValue, 4.0L);
  QCOMPARE(f.errors.Messages.size(), size_t(1));
}

void ValueEntryDialogTest::withNoValueOfferedOkStoresNothing() {
  ExampleSix f;
  // With no value offered the field is disabled; OK accepts yet stores nothing, and the single
  // message reports an input error at position 1.
  f.d.EntryValue = UndefValue;
  const EntryContent entry = PrepareEntry(f.d, 1);
  ValueEntryDialog form(f.d, entry);
  QVERIFY(!form.findChild<QLineEdit*>(QStringLiteral("EditVar"))->isEnabled());
  QCOMPARE(ConfirmWithOk(form), int(QDialog::Accepted));
  QCOMPARE(f.d.Vars[0].Value, UndefValue);
  QCOMPARE(f.Messages(), std::vector<std::string>{"Ошибка ввода в позиции:  1"});
}

QTEST_MAIN(ValueEntryDialogTest)
#include "tst_ValueEntryDialog.moc"
