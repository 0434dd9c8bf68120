/*
 * A dialog for choosing a course example: a tree with the examples grouped under bold section
 * headings that cannot be selected, a label below showing the selected example's problem, and the
 * Open and Exit buttons. Each row stores its course position under IndexRole, and headings store
 * -1. That value is how selection, activation and keyboard moves tell examples from headings. A
 * change of selection refreshes the Open button and the problem text, and the caller reads
 * ChosenIndex once the dialog is accepted. The dialog keeps only a reference to the course, so the
 * course must outlive it.
 */
#include "ui/chooser/ExampleChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/examples/CourseTexts.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogSupport.h"

namespace {

constexpr int IndexRole = Qt::UserRole;  // the example's position in the course; -1 on a section
constexpr int ChooserWidth = 640;
constexpr int ChooserHeight = 540;

QString FromUtf8Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// An invalid index counts as no heading, which lets the loop in moveCursor stop at the edges of
// the list.
bool IsHeading(const QModelIndex& index) { return index.isValid() && index.data(IndexRole).toInt() < 0; }

// The list of examples, whose keys move from example to example: a section heading is passed
// over in the direction of the move, and a move that would end on one stays where it was.
class ExampleList : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  // For example, Down from a section's last example lands on the next heading and goes on below it
  // to that section's first example. Home lands on the top heading and moves down in the same way.
  // Up from the very first example reaches the top heading, where indexAbove gives an invalid
  // index and the cursor stays put.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    QModelIndex to = QTreeWidget::moveCursor(action, modifiers);
    const bool up = action == MoveUp || action == MovePageUp || action == MoveEnd || action == MovePrevious;
    const bool down = action == MoveDown || action == MovePageDown || action == MoveHome || action == MoveNext;
    while (IsHeading(to) && (up || down)) to = up ? indexAbove(to) : indexBelow(to);
    // Moves neither up nor down, such as Left, are not walked past a heading; they keep the
    // current index as well.
    return IsHeading(to) || !to.isValid() ? currentIndex() : to;
  }
};

}  // namespace

ExampleChooser::ExampleChooser(const Course& course, const std::filesystem::path& selected, QWidget* parent)
    : QDialog(parent), course_(course) {
  setObjectName(QStringLiteral("ExampleChooser"));
  setWindowTitle(ToQString(CourseTexts::ChooserCaption()));
  resize(ChooserWidth, ChooserHeight);

  list_ = new ExampleList(this);
  list_->setObjectName(QStringLiteral("ExampleList"));
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setFont(PixelFont(QStringLiteral("Arial"), 14, false));

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("ProblemText"));
  problem_->setWordWrap(true);
  problem_->setFont(PixelFont(QStringLiteral("Times New Roman"), 14, true));
  problem_->setMinimumHeight(70);
  problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* buttons = new QDialogButtonBox(this);
  openButton_ = buttons->addButton(ToQString(CourseTexts::OpenButton()), QDialogButtonBox::AcceptRole);
  openButton_->setObjectName(QStringLiteral("OpenButton"));
  QPushButton* exitButton = buttons->addButton(ToQString(CourseTexts::ExitButton()), QDialogButtonBox::RejectRole);
  exitButton->setObjectName(QStringLiteral("ExitButton"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addWidget(problem_);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &ExampleChooser::SelectionChanged);
  connect(list_, &QTreeWidget::itemActivated, this, &ExampleChooser::ItemActivated);
  // The connections are made before the list is filled, so the first selection already updates the
  // label and the button.
  FillList(selected);
}

// One heading per section that has examples, the examples' titles under it.
void ExampleChooser::FillList(const std::filesystem::path& selected) {
  // A heading is started whenever the section differs from the one before, so sections must come
  // grouped in course order; a section that appears again later gets a second heading.
  QTreeWidgetItem* heading = nullptr;
  int headingSection = 0;
  QTreeWidgetItem* toSelect = nullptr;
  for (size_t k = 0; k < course_.Examples.size(); ++k) {
    const WorkedExample& ex = course_.Examples[k].Example;
    // The !heading test is there because headingSection starts at 0, which could equal the first
    // example's section.
    if (!heading || ex.Section != headingSection) {
      heading = new QTreeWidgetItem(list_, {ToQString(CourseTexts::SectionHeading(ex.Section))});
      heading->setData(0, IndexRole, -1);
      // Enabled but not selectable, so a click on a heading selects nothing.
      heading->setFlags(Qt::ItemIsEnabled);
      QFont bold = list_->font();
      bold.setBold(true);
      heading->setFont(0, bold);
      headingSection = ex.Section;
    }
    auto* item = new QTreeWidgetItem(heading, {FromUtf8Text(ex.Title)});
    item->setData(0, IndexRole, static_cast<int>(k));
    // The first example is taken unless some example's file matches selected, in which case the
    // last match wins.
    if (course_.Examples[k].File == selected || !toSelect) toSelect = item;
  }
  list_->expandAll();
  if (toSelect) list_->setCurrentItem(toSelect);
  // Called directly so the label and button are set even when the course is empty and no selection
  // signal fires.
  SelectionChanged();
}

int ExampleChooser::ChosenIndex() const {
  QTreeWidgetItem* item = list_->currentItem();
  // The current item can stay current without being selected, for example after a Ctrl-click
  // deselects it; that case, like a heading, gives -1.
  return item && item->isSelected() ? item->data(0, IndexRole).toInt() : -1;
}

void ExampleChooser::SelectionChanged() {
  const int k = ChosenIndex();
  // The Open button works only while an example is selected.
  openButton_->setEnabled(k >= 0);
  // simplified() turns line breaks and runs of spaces into single spaces.
  problem_->setText(k >= 0 ? FromUtf8Text(course_.Examples[static_cast<size_t>(k)].Example.ProblemText).simplified()
                           : QString());
}

void ExampleChooser::ItemActivated(QTreeWidgetItem* item) {
  // Activating a heading does nothing; only an example accepts the dialog.
  if (item->data(0, IndexRole).toInt() >= 0) accept();
}
