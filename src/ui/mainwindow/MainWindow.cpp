#include "ui/mainwindow/MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "core/edit/DesignTexts.h"
#include "core/examples/CourseTexts.h"
#include "core/examples/OwnProblem.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"
#include "core/run/DebugTexts.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/design/LearnerDesign.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/mainwindow/ButtonIcons.h"
#include "ui/mainwindow/PaintBox.h"
#include "ui/mainwindow/WindowParts.h"

namespace {

// Places of the controls that keep their design place whatever the screen.
constexpr Rect EditBand{40, 0, 80, 34};
constexpr Rect RunBand{150, 0, 133, 34};
constexpr Rect PaletteBand{0, 104, 30, 368};
constexpr Rect ControlTestPlace{418, 4, 120, 25};
constexpr int ToolIconSize = 20;
constexpr int PaletteIconSize = 22;

const QColor Maroon(128, 0, 0);
const QString TimesNewRoman = QStringLiteral("Times New Roman");

}  // namespace

MainWindow::MainWindow(const WorkedExample& example, QWidget* parent)
    : MainWindow(example, QGuiApplication::primaryScreen()->size(), parent) {}

MainWindow::MainWindow(const WorkedExample& example, const QSize& screen, QWidget* parent)
    : QMainWindow(parent), example_(example), errors_(this), data_(errors_), view_(*this), engine_(data_, view_) {
  layout_ = ComputeMainLayout(screen.width(), screen.height());
  CreateMenu();
  auto* central = new QWidget(this);
  setCentralWidget(central);
  CreateToolBars();
  CreatePalette();
  CreateFields();
  CreatePanels();
  setFixedSize(layout_.WindowWidth, layout_.WindowHeight);
  move(layout_.WindowLeft, layout_.WindowTop);
  // Qt shows hints only over the active window; without a window manager the window is not
  // active until clicked, yet its tool-bar hints should appear on hover from the start.
  setAttribute(Qt::WA_AlwaysShowToolTips);
}

// Again here, for a program that ends without its window closing (a termination signal), or
// whose start-up wrote a file after the close.
MainWindow::~MainWindow() { RemoveWorkingFiles(); }

// --- construction -------------------------------------------------------------------------
// The object names of the controls are the names the window tests and the benchmark probe find
// them by.

void MainWindow::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setFont(PixelFont(QStringLiteral("Arial"), 12, false));
  auto add = [&](const char* name, const char* caption) {
    QAction* a = bar->addAction(FromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  startItem_ = add("StartOpt", " Начать ");
  designItem_ = add("DesignOpt", Utf8(DesignTexts::DesignItem()).c_str());
  debugItem_ = add("DebugOpt", Utf8(DebugTexts::DebugItem()).c_str());
  helpItem_ = add("HelpOptH", " Справка ");

  auto* proceduresMenu = new QMenu(ToQString(DesignTexts::ProceduresMenu()), this);
  proceduresItem_ = bar->addMenu(proceduresMenu);
  proceduresItem_->setObjectName(QStringLiteral("ProcOpt"));
  procedureSeparator_ = proceduresMenu->addSeparator();
  procedureSeparator_->setObjectName(QStringLiteral("Separator4"));
  auto* procedureGroup = new QActionGroup(this);
  procedureGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int k = 0; k < MaxProcs; ++k) {
    QAction* item = proceduresMenu->addAction(QString());
    item->setObjectName(QStringLiteral("Procedure%1").arg(k + 1));
    item->setCheckable(true);
    procedureGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, k] { ProcedureChosen(k + 1); });
    procedureItems_[static_cast<size_t>(k)] = item;
  }

  exitItem_ = add("ReturnOpt", " Выход ");
  connect(startItem_, &QAction::triggered, this, &MainWindow::StartClicked);
  connect(exitItem_, &QAction::triggered, this, &MainWindow::ExitClicked);
}

// A picture button: the action carries the state (enabled, shown, hint), the tool button shows it.
QAction* MainWindow::AddButton(QWidget* bar, const char* name, const char* hint, ButtonPicture picture, int iconSize) {
  auto* button = new QAction(ButtonIcon(picture), FromUtf8(hint), this);
  button->setObjectName(QString::fromLatin1(name));
  auto* tool = new QToolButton(bar);
  tool->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
  tool->setAutoRaise(true);
  tool->setIconSize(QSize(iconSize, iconSize));
  tool->setFocusPolicy(Qt::NoFocus);
  tool->setDefaultAction(button);
  connect(button, &QAction::changed, tool, [button, tool] { tool->setVisible(button->isVisible()); });
  AddToBar(bar, tool);
  addAction(button);  // its keyboard shortcut works anywhere in the window
  SetHint(button, FromUtf8(hint));
  return button;
}

// The hint is the button's name for assistive technology too; a keyboard shortcut is shown
// after it in the pop-up.
void MainWindow::SetHint(QAction* button, const QString& hint) {
  button->setText(hint);
  QString shortcut = button->shortcut().toString(QKeySequence::NativeText);
  button->setToolTip(shortcut.isEmpty() ? hint : hint + QStringLiteral("  (") + shortcut + QLatin1Char(')'));
  for (QObject* o : button->associatedObjects())
    if (auto* tool = qobject_cast<QToolButton*>(o)) tool->setAccessibleName(hint);
}

void MainWindow::CreateToolBars() {
  QWidget* client = centralWidget();
  QWidget* editBar = MakeToolBar(MakeBand(client, EditBand), Qt::Horizontal);
  deleteButton_ = AddButton(editBar, "DeleteBtn", Utf8(DesignTexts::RemoveBlockHint()).c_str(), ButtonPicture::Delete,
                            ToolIconSize);
  AddSeparator(editBar);
  editButton_ =
      AddButton(editBar, "EditBtn", Utf8(DesignTexts::EditBlockHint()).c_str(), ButtonPicture::Edit, ToolIconSize);
  deleteButton_->setEnabled(false);
  editButton_->setEnabled(false);

  QWidget* runBar = MakeToolBar(MakeBand(client, RunBand), Qt::Horizontal);
  auto addRun = [this, runBar](const char* name, const char* hint, ButtonPicture picture) {
    return AddButton(runBar, name, hint, picture, ToolIconSize);
  };
  runButton_ = addRun("RunBtn", "Исполнить алгоритм", ButtonPicture::Run);
  AddSeparator(runBar);
  nextBlockButton_ = addRun("NextBlBtn", "Исполнить следующий блок", ButtonPicture::NextBlock);
  toEndButton_ = addRun("ToEndBtn", "Исполнить до конца", ButtonPicture::ToEnd);
  AddSeparator(runBar);
  abortButton_ = addRun("AbortBtn", "Прервать исполнение", ButtonPicture::Abort);

  const std::pair<QAction*, QKeySequence> shortcuts[] = {
      {runButton_, QKeySequence(Qt::Key_F9)},
      {nextBlockButton_, QKeySequence(Qt::Key_F8)},
      {toEndButton_, QKeySequence(Qt::Key_F5)},
      {abortButton_, QKeySequence(Qt::Key_Escape)},
  };
  for (const auto& [button, keys] : shortcuts) {
    button->setShortcut(keys);
    button->setShortcutContext(Qt::WindowShortcut);
    SetHint(button, button->text());
  }
  connect(runButton_, &QAction::triggered, this, &MainWindow::RunClicked);
  connect(nextBlockButton_, &QAction::triggered, this, &MainWindow::NextBlockClicked);
  connect(toEndButton_, &QAction::triggered, this, &MainWindow::ToEndClicked);
  connect(abortButton_, &QAction::triggered, this, &MainWindow::AbortClicked);

  controlTestButton_ = new QPushButton(ToQString(DebugTexts::ControlTestItem()), client);
  controlTestButton_->setObjectName(QStringLiteral("ReadyBtn"));
  controlTestButton_->setFont(PixelFont(TimesNewRoman, 13, true));
  // The button stays disabled, yet its caption keeps the full red of every colour group.
  QPalette pal = controlTestButton_->palette();
  pal.setColor(QPalette::ButtonText, Qt::red);
  controlTestButton_->setPalette(pal);
  controlTestButton_->setEnabled(false);
  Place(controlTestButton_, ControlTestPlace);
}

void MainWindow::CreatePalette() {
  QFrame* band = MakeBand(centralWidget(), PaletteBand);
  band->setObjectName(QStringLiteral("DrawCoolBarH"));
  QWidget* bar = MakeToolBar(band, Qt::Vertical);
  auto add = [this, bar](const char* name, const char* hint, ButtonPicture picture) {
    return AddButton(bar, name, hint, picture, PaletteIconSize);
  };
  beginButton_ = add("BeginBl", "Начало схемы алгоритма", ButtonPicture::Begin);
  procBeginButton_ = add("BegPrBl", "Начало процедуры", ButtonPicture::ProcBegin);
  varDeclButton_ = add("VarDeclBl", "Описание переменных", ButtonPicture::VarDecl);
  tableDeclButton_ = add("DimArBl", "Описание таблиц", ButtonPicture::TableDecl);
  inputButton_ = add("InputBl", "Ввод данных", ButtonPicture::Input);
  outputButton_ = add("OutputBl", "Вывод данных", ButtonPicture::Output);
  assignButton_ = add("AssignBl", "Присваивание", ButtonPicture::Assign);
  forkButton_ = add("ForkBl", "Ветвление", ButtonPicture::Fork);
  loopButton_ = add("WhileBl", "Цикл", ButtonPicture::Loop);
  procCallButton_ = add("ProcBl", "Вызов процедуры", ButtonPicture::ProcCall);
}

void MainWindow::CreateFields() {
  QWidget* client = centralWidget();
  problemField_ = MakeRichField(client, "ProblREdit", layout_.Problem, 12, Qt::black);
  problemField_->setReadOnly(true);
  problemField_->viewport()->setCursor(Qt::ArrowCursor);
  problemField_->setAccessibleName(FromUtf8("Условие задачи"));
  guidanceField_ = MakeRichField(client, "HelpREdit", layout_.Guidance, 12, Maroon);
  guidanceField_->document()->setDocumentMargin(2);  // two lines of guidance fit without scrolling
  SetToolTipBackground(guidanceField_);
  guidanceField_->setAccessibleName(FromUtf8("Пояснения"));
}

void MainWindow::CreatePanels() {
  QWidget* client = centralWidget();
  schemePaintBox_ = MakePaintPanel(client, "PanelL", layout_.SchemePanel, "PaintBoxL");
  schemePaintBox_->setAccessibleName(FromUtf8("Схема алгоритма"));
  schemePaintBox_->OnPaint = [this](QPainter& p, const QRegion& area) { PaintScheme(p, area); };
  schemePaintBox_->OnWheel = [this](QWheelEvent* e) { WheelScroll(e); };

  horizontalScrollBar_ = new QScrollBar(Qt::Horizontal, client);
  horizontalScrollBar_->setObjectName(QStringLiteral("HorizScrollBar"));
  horizontalScrollBar_->setAccessibleName(FromUtf8("Прокрутка схемы по горизонтали"));
  Place(horizontalScrollBar_, layout_.HorizScroll);

  tracePaintBox_ = MakePaintPanel(client, "PanelLT", layout_.TracePanel, "PaintBoxLT");
  tracePaintBox_->setAccessibleName(FromUtf8("Трассировка"));
  tracePaintBox_->OnPaint = [this](QPainter& p, const QRegion& area) { PaintTrace(p, area); };
  tracePaintBox_->OnWheel = [this](QWheelEvent* e) { WheelScroll(e); };

  verticalScrollBar_ = new QScrollBar(Qt::Vertical, client);
  verticalScrollBar_->setObjectName(QStringLiteral("VertScrollBar"));
  verticalScrollBar_->setAccessibleName(FromUtf8("Прокрутка схемы и трассировки по вертикали"));
  Place(verticalScrollBar_, layout_.VertScroll);

  connect(verticalScrollBar_, &QScrollBar::valueChanged, this, &MainWindow::VerticalScrollChanged);
  connect(horizontalScrollBar_, &QScrollBar::valueChanged, this, &MainWindow::HorizontalScrollChanged);
  ResetControlsAndPictures();
}

// --- activation ---------------------------------------------------------------------------

bool MainWindow::event(QEvent* e) {
  bool result = QMainWindow::event(e);
  // The first activation installs the example. Without a window manager a window is never
  // activated, so the first show starts it too, once the window is on the screen.
  if (e->type() == QEvent::WindowActivate) OpenExample();
  if (e->type() == QEvent::Show && !activated_) QTimer::singleShot(0, this, &MainWindow::OpenExample);
  if (e->type() == QEvent::Move || e->type() == QEvent::Resize) FitFrameToDesign();
  return result;
}

// The design's size and place are the whole window's, title bar and borders included. Once a
// window manager has framed the window, the inside shrinks by the frame and the frame goes to
// the design's place; without a frame the inside keeps the whole size.
void MainWindow::FitFrameToDesign() {
  QSize frame = frameGeometry().size() - geometry().size();
  QSize inside(layout_.WindowWidth - frame.width(), layout_.WindowHeight - frame.height());
  if (size() != inside) setFixedSize(inside);
  QPoint place(layout_.WindowLeft, layout_.WindowTop);
  if (frameGeometry().topLeft() != place) move(place);
}

void MainWindow::OpenExample() {
  if (activated_) return;
  activated_ = true;
  data_.PicLeft = CenteredPicLeft(layout_.SchemePanel.Width, example_.CenteringWidth, example_.ClampPicLeft);
  // The core part: section, working files, background, the reset, the example installed and
  // its scheme read, the procedure table, the first test line.
  ActivateExample(data_, example_, CurrentFolder());
  setWindowTitle(ToQString("  " + SectionTitle(data_.Section)));
  SetToolTipBackground(problemField_);
  CreatePictures();
  ShowPaletteForSection();
  procBeginButton_->setEnabled(false);
  procBeginButton_->setVisible(false);
  helpItem_->setEnabled(false);
  problemField_->clear();
  guidanceField_->clear();
  ResetControlsAndPictures();
  DisableEditing();
  designItem_->setEnabled(false);
  FillProcedureItems();
  controlTestButton_->setEnabled(false);
  EnableDesignItems();
  if (design_ && IsOwnProblem(example_)) {  // nothing to demonstrate: the learner builds at once
    engine_.ShowTaskText(TaskMode::ProblemAndTest);
    startItem_->setEnabled(false);
    design_->DesignClicked();
    return;
  }
  engine_.ShowIntroduction();
}

void MainWindow::ShowPaletteForSection() {
  int s = data_.Section;
  auto show = [](QAction* a, bool on) {
    a->setVisible(on);
    if (!on) a->setEnabled(false);
  };
  show(forkButton_, s >= 2);
  show(tableDeclButton_, s >= 3);
  show(loopButton_, s >= 3);
  show(procCallButton_, s >= 7);
  show(proceduresItem_, s >= 7);
}

// --- enabling -----------------------------------------------------------------------------

void MainWindow::EnablePalette() {
  (data_.InProcedure ? procBeginButton_ : beginButton_)->setEnabled(true);
  for (QAction* a : {varDeclButton_, inputButton_, outputButton_, assignButton_}) a->setEnabled(true);
  if (data_.Section >= 2) forkButton_->setEnabled(true);
  if (data_.Section >= 3) {
    tableDeclButton_->setEnabled(true);
    loopButton_->setEnabled(true);
  }
  if (data_.Section == 7) procCallButton_->setEnabled(true);
}

void MainWindow::DisablePalette() {
  for (QAction* a : {beginButton_, procBeginButton_, varDeclButton_, inputButton_, outputButton_, assignButton_})
    a->setEnabled(false);
  if (data_.Section >= 2) forkButton_->setEnabled(false);
  if (data_.Section >= 3) {
    tableDeclButton_->setEnabled(false);
    loopButton_->setEnabled(false);
  }
  if (data_.Section == 7) procCallButton_->setEnabled(false);
}

void MainWindow::EnableEditing() {
  if (data_.Section == 7 && !data_.InProcedure) proceduresItem_->setEnabled(true);
  for (QAction* a : {runButton_, nextBlockButton_, toEndButton_, abortButton_}) a->setEnabled(false);
  EnablePalette();
}

void MainWindow::DisableEditing() {
  deleteButton_->setEnabled(false);
  editButton_->setEnabled(false);
  if (data_.Section == 7) proceduresItem_->setEnabled(false);
  DisablePalette();
}

void MainWindow::ResetRunButtons() {
  for (QAction* a : {nextBlockButton_, toEndButton_, abortButton_}) a->setEnabled(false);
  controlTestButton_->setEnabled(false);
  runButton_->setEnabled(true);
  exitItem_->setEnabled(true);
}

void MainWindow::EnableRunButtons() {
  runButton_->setEnabled(false);
  controlTestButton_->setEnabled(false);
  if (!engine_.RunToEnd()) {
    nextBlockButton_->setEnabled(true);
    toEndButton_->setEnabled(true);
  }
  abortButton_->setEnabled(true);
}

void MainWindow::ResetControlsAndPictures() {
  EnableEditing();
  designItem_->setEnabled(true);
  debugItem_->setEnabled(false);
  controlTestButton_->setEnabled(false);
  verticalScrollBar_->setSingleStep(1);
  horizontalScrollBar_->setSingleStep(1);
  verticalScrollBar_->setRange(0, ScrollRangeY);
  verticalScrollBar_->setPageStep(RowHeight);
  horizontalScrollBar_->setRange(0, ScrollRangeX);
  horizontalScrollBar_->setPageStep(ColumnWidth);
  data_.ScrollX = data_.ScrollY = 0;
  ScrollBarsTo(0, 0);
  BlankPictures();
  schemePaintBox_->setCursor(Qt::ArrowCursor);
  EnableDesignItems();
}

// --- the main menu ------------------------------------------------------------------------

void MainWindow::OfferChooser(std::function<void()> back) {
  chooserItem_ = new QAction(ToQString(CourseTexts::ChooserMenuItem()), this);
  chooserItem_->setObjectName(QStringLiteral("ChooserOpt"));
  menuBar()->insertAction(exitItem_, chooserItem_);
  engine_.NameChooserInMessages(true);
  connect(chooserItem_, &QAction::triggered, this, [this, back = std::move(back)] {
    if (close()) back();
  });
}

void MainWindow::EnableChooserItem(bool on) {
  if (chooserItem_) chooserItem_->setEnabled(on);
}

void MainWindow::StartClicked() { engine_.StartDemonstration(); }

// " Выход " closes the window; while a procedure is in the grid the item reads "Возврат в
// главный алгоритм" and brings the caller back.
void MainWindow::ExitClicked() {
  if (data_.InProcedure) {
    engine_.ReturnToMainScheme();
    runButton_->setEnabled(true);
    engine_.ShowGuidance(GuidanceNumber::ClickRun);
    return;
  }
  close();
}

void MainWindow::RemoveWorkingFiles() {
  if (activated_) CleanUpWorkingFiles(data_);
}

// Every event loop ends at once, a modal window's too (the step under way then finishes without
// waiting in another); the close comes on the next turn of events, which a run going to the end
// still takes, or with the window itself when the program ends first.
void MainWindow::CloseOnSignal() {
  closingOnSignal_ = true;
  RemoveWorkingFiles();
  QCoreApplication::exit(0);
  QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!closingOnSignal_ && design_ && !design_->MaySetAsideChanges()) {
    e->ignore();
    return;
  }
  // A run still stepping to the end stops here, so that its loop ends with the window.
  if (engine_.Running()) engine_.AbortCommand();
  if (activated_ && !cleanedUp_) {
    DestroyPictures();
    CleanUpWorkingFiles(data_);
    cleanedUp_ = true;
  }
  e->accept();
}
