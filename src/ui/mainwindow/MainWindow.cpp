#include "ui/mainwindow/MainWindow.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QBoxLayout>
#include <QToolButton>
#include <QToolTip>

#include "ui/mainwindow/ButtonIcons.h"
#include "core/run/Startup.h"
#include "ui/mainwindow/PaintBox.h"
#include "core/model/Text1251.h"
#include "ui/dialogs/DialogSupport.h"

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

void Place(QWidget* w, const Rect& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); }

// Places of the controls that keep their design place whatever the screen.
constexpr Rect OptBand{40, 0, 80, 34};
constexpr Rect ExecBand{150, 0, 133, 34};
constexpr Rect PaletteBand{0, 104, 30, 368};
constexpr Rect ReadyPlace{418, 4, 120, 25};
constexpr int ToolIconSize = 20;
constexpr int PaletteIconSize = 22;
constexpr int PanelBevel = 1;  // the lowered bevel of the panels; the paint boxes fill the rest

const QColor PanelColour(0xE0, 0xE0, 0xE0);
const QColor Maroon(128, 0, 0);
const QString TimesNewRoman = QStringLiteral("Times New Roman");

QFrame* MakeBand(QWidget* parent, const char* name, const Rect& place) {
  auto* band = new QFrame(parent);
  band->setObjectName(QString::fromLatin1(name));
  band->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  Place(band, place);
  return band;
}

// A row or column of picture buttons inside a band.
QWidget* MakeToolBar(QFrame* band, const char* name, Qt::Orientation orientation) {
  auto* bar = new QWidget(band);
  bar->setObjectName(QString::fromLatin1(name));
  auto* box = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, bar);
  box->setContentsMargins(2, 2, 2, 2);
  box->setSpacing(1);
  box->addStretch();
  bar->setGeometry(1, 1, band->width() - 2, band->height() - 2);
  return bar;
}

void AddToBar(QWidget* bar, QWidget* item) {
  auto* box = static_cast<QBoxLayout*>(bar->layout());
  box->insertWidget(box->count() - 1, item);
}

void AddSeparator(QWidget* bar) {
  auto* line = new QFrame(bar);
  line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  line->setFixedWidth(6);
  AddToBar(bar, line);
}

// A lowered panel of the scheme colour holding a paint box that fills it.
QFrame* MakePaintPanel(QWidget* parent, const char* name, const Rect& place, PaintBox*& box, const char* boxName) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(PanelBevel);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, PanelColour);
  panel->setPalette(pal);
  Place(panel, place);
  box = new PaintBox(panel);
  box->setObjectName(QString::fromLatin1(boxName));
  box->setGeometry(PanelBevel, PanelBevel, place.Width - 2 * PanelBevel, place.Height - 2 * PanelBevel);
  return panel;
}

// A rich-text field on the tool-tip background in bold Times New Roman of the given height.
QTextEdit* MakeRichField(QWidget* parent, const char* name, const Rect& place, int pixels, const QColor& text) {
  auto* field = new QTextEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setFont(PixelFont(TimesNewRoman, pixels, true));
  field->setAcceptRichText(true);
  QPalette pal = field->palette();
  pal.setColor(QPalette::Text, text);
  field->setPalette(pal);
  Place(field, place);
  return field;
}

void SetToolTipBackground(QTextEdit* field) {
  QPalette pal = field->palette();
  pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
  field->setPalette(pal);
}

}  // namespace

MainWindow::MainWindow(const WorkedExample& example, QWidget* parent)
    : MainWindow(example, QGuiApplication::primaryScreen()->size(), parent) {}

MainWindow::MainWindow(const WorkedExample& example, const QSize& screen, QWidget* parent)
    : QMainWindow(parent), example_(example), errors_(this), data_(errors_), engine_(data_, *this) {
  layout_ = ComputeMainLayout(screen.width(), screen.height());
  setObjectName(QStringLiteral("HelpFormBS"));
  CreateMenu();
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Client"));
  setCentralWidget(central);
  CreateToolBars();
  CreatePalette();
  CreateFields();
  CreatePanels();
  setFixedSize(layout_.WindowWidth, layout_.WindowHeight);
  move(layout_.WindowLeft, layout_.WindowTop);
}

MainWindow::~MainWindow() {
  if (activated_ && !cleanedUp_) CleanUpWorkingFiles(data_);
}

// --- construction -------------------------------------------------------------------------

void MainWindow::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("HelpBSMenu"));
  bar->setFont(PixelFont(QStringLiteral("Arial"), 12, false));
  auto add = [&](const char* name, const char* caption) {
    QAction* a = bar->addAction(T(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  StartOpt = add("StartOpt", " Начать ");
  DesignOpt = add("DesignOpt", " Разработка ");
  DebugOpt = add("DebugOpt", " Отладка ");
  HelpOptH = add("HelpOptH", " Справка ");

  ProcMenu = new QMenu(T(" Процедуры "), this);
  ProcMenu->setObjectName(QStringLiteral("ProcMenu"));
  ProcOpt = bar->addMenu(ProcMenu);
  ProcOpt->setObjectName(QStringLiteral("ProcOpt"));
  Separator4 = ProcMenu->addSeparator();
  Separator4->setObjectName(QStringLiteral("Separator4"));
  ProcGroup = new QActionGroup(this);
  ProcGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int k = 0; k < MaxProcs; ++k) {
    QAction* item = ProcMenu->addAction(QString());
    item->setObjectName(QStringLiteral("Procedure%1").arg(k + 1));
    item->setCheckable(true);
    ProcGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, k] { ProcedureClick(k + 1); });
    Procedures[static_cast<size_t>(k)] = item;
  }

  ReturnOpt = add("ReturnOpt", " Выход ");
  connect(StartOpt, &QAction::triggered, this, &MainWindow::StartOptClick);
  connect(ReturnOpt, &QAction::triggered, this, &MainWindow::ReturnOptClick);
}

// A picture button: the action carries the state (enabled, shown, hint), the tool button shows it.
QAction* MainWindow::AddButton(QWidget* bar, const char* name, const char* hint, ButtonPicture picture, int iconSize) {
  auto* button = new QAction(ButtonIcon(picture), T(hint), this);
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
  SetHint(button, T(hint));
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
  OptCoolBarH = MakeBand(client, "OptCoolBarH", OptBand);
  OptToolBarH = MakeToolBar(OptCoolBarH, "OptToolBarH", Qt::Horizontal);
  DeleteBtn = AddButton(OptToolBarH, "DeleteBtn", "Удалить блок", ButtonPicture::Delete, ToolIconSize);
  AddSeparator(OptToolBarH);
  EditBtn = AddButton(OptToolBarH, "EditBtn", "Редактировать блок", ButtonPicture::Edit, ToolIconSize);
  DeleteBtn->setEnabled(false);
  EditBtn->setEnabled(false);

  ExecCoolBarH = MakeBand(client, "ExecCoolBarH", ExecBand);
  ExecToolBarH = MakeToolBar(ExecCoolBarH, "ExecToolBarH", Qt::Horizontal);
  RunBtn = AddButton(ExecToolBarH, "RunBtn", "Исполнить алгоритм", ButtonPicture::Run, ToolIconSize);
  AddSeparator(ExecToolBarH);
  NextBlBtn = AddButton(ExecToolBarH, "NextBlBtn", "Исполнить следующий блок", ButtonPicture::NextBlock, ToolIconSize);
  ToEndBtn = AddButton(ExecToolBarH, "ToEndBtn", "Исполнить до конца", ButtonPicture::ToEnd, ToolIconSize);
  AddSeparator(ExecToolBarH);
  AbortBtn = AddButton(ExecToolBarH, "AbortBtn", "Прервать исполнение", ButtonPicture::Abort, ToolIconSize);

  const std::pair<QAction*, QKeySequence> shortcuts[] = {
      {RunBtn, QKeySequence(Qt::Key_F9)},
      {NextBlBtn, QKeySequence(Qt::Key_F8)},
      {ToEndBtn, QKeySequence(Qt::Key_F5)},
      {AbortBtn, QKeySequence(Qt::Key_Escape)},
  };
  for (const auto& [button, keys] : shortcuts) {
    button->setShortcut(keys);
    button->setShortcutContext(Qt::WindowShortcut);
    SetHint(button, button->text());
  }
  connect(RunBtn, &QAction::triggered, this, &MainWindow::RunBtnClick);
  connect(NextBlBtn, &QAction::triggered, this, &MainWindow::NextBlBtnClick);
  connect(ToEndBtn, &QAction::triggered, this, &MainWindow::ToEndBtnClick);
  connect(AbortBtn, &QAction::triggered, this, &MainWindow::AbortBtnClick);

  ReadyBtn = new QPushButton(T("Контрольный тест"), client);
  ReadyBtn->setObjectName(QStringLiteral("ReadyBtn"));
  ReadyBtn->setFont(PixelFont(TimesNewRoman, 13, true));
  QPalette pal = ReadyBtn->palette();
  pal.setColor(QPalette::ButtonText, Qt::red);
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 0, 0, 110));
  ReadyBtn->setPalette(pal);
  ReadyBtn->setEnabled(false);
  Place(ReadyBtn, ReadyPlace);
}

void MainWindow::CreatePalette() {
  DrawCoolBarH = MakeBand(centralWidget(), "DrawCoolBarH", PaletteBand);
  DrawToolBarH = MakeToolBar(DrawCoolBarH, "DrawToolBarH", Qt::Vertical);
  BeginBl = AddButton(DrawToolBarH, "BeginBl", "Начало схемы алгоритма", ButtonPicture::Begin, PaletteIconSize);
  BegPrBl = AddButton(DrawToolBarH, "BegPrBl", "Начало процедуры", ButtonPicture::ProcBegin, PaletteIconSize);
  VarDeclBl = AddButton(DrawToolBarH, "VarDeclBl", "Описание переменных", ButtonPicture::VarDecl, PaletteIconSize);
  DimArBl = AddButton(DrawToolBarH, "DimArBl", "Описание таблиц", ButtonPicture::TableDecl, PaletteIconSize);
  InputBl = AddButton(DrawToolBarH, "InputBl", "Ввод данных", ButtonPicture::Input, PaletteIconSize);
  OutputBl = AddButton(DrawToolBarH, "OutputBl", "Вывод данных", ButtonPicture::Output, PaletteIconSize);
  AssignBl = AddButton(DrawToolBarH, "AssignBl", "Присваивание", ButtonPicture::Assign, PaletteIconSize);
  ForkBl = AddButton(DrawToolBarH, "ForkBl", "Ветвление", ButtonPicture::Fork, PaletteIconSize);
  WhileBl = AddButton(DrawToolBarH, "WhileBl", "Цикл", ButtonPicture::Loop, PaletteIconSize);
  ProcBl = AddButton(DrawToolBarH, "ProcBl", "Вызов процедуры", ButtonPicture::ProcCall, PaletteIconSize);
}

void MainWindow::CreateFields() {
  QWidget* client = centralWidget();
  ProblREdit = MakeRichField(client, "ProblREdit", layout_.Problem, 12, Qt::black);
  ProblREdit->setReadOnly(true);
  ProblREdit->viewport()->setCursor(Qt::ArrowCursor);
  ProblREdit->setAccessibleName(T("Условие задачи"));
  HelpREdit = MakeRichField(client, "HelpREdit", layout_.Guidance, 12, Maroon);
  HelpREdit->document()->setDocumentMargin(2);  // two lines of guidance fit without scrolling
  SetToolTipBackground(HelpREdit);
  HelpREdit->setAccessibleName(T("Пояснения"));
}

void MainWindow::CreatePanels() {
  QWidget* client = centralWidget();
  PanelL = MakePaintPanel(client, "PanelL", layout_.SchemePanel, PaintBoxL, "PaintBoxL");
  PaintBoxL->setAccessibleName(T("Схема алгоритма"));
  PaintBoxL->OnPaint = [this](QPainter& p) { PaintScheme(p); };
  PaintBoxL->OnWheel = [this](QWheelEvent* e) { WheelScroll(e); };

  HorizScrollBar = new QScrollBar(Qt::Horizontal, client);
  HorizScrollBar->setObjectName(QStringLiteral("HorizScrollBar"));
  HorizScrollBar->setAccessibleName(T("Прокрутка схемы по горизонтали"));
  Place(HorizScrollBar, layout_.HorizScroll);

  PanelLT = MakePaintPanel(client, "PanelLT", layout_.TracePanel, PaintBoxLT, "PaintBoxLT");
  PaintBoxLT->setAccessibleName(T("Трассировка"));
  PaintBoxLT->OnPaint = [this](QPainter& p) { PaintTrace(p); };
  PaintBoxLT->OnWheel = [this](QWheelEvent* e) { WheelScroll(e); };

  VertScrollBar = new QScrollBar(Qt::Vertical, client);
  VertScrollBar->setObjectName(QStringLiteral("VertScrollBar"));
  VertScrollBar->setAccessibleName(T("Прокрутка схемы и трассировки по вертикали"));
  Place(VertScrollBar, layout_.VertScroll);

  connect(VertScrollBar, &QScrollBar::valueChanged, this, &MainWindow::VertScrollBarOnChange);
  connect(HorizScrollBar, &QScrollBar::valueChanged, this, &MainWindow::HorizScrollBarOnChange);
  InitQuesPrbParam();
}

// --- activation ---------------------------------------------------------------------------

bool MainWindow::event(QEvent* e) {
  bool result = QMainWindow::event(e);
  // The first activation installs the example. Without a window manager a window is never
  // activated, so the first show starts it too, once the window is on the screen.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  if (e->type() == QEvent::Show && !activated_) QTimer::singleShot(0, this, &MainWindow::FormActivate);
  return result;
}

void MainWindow::FormActivate() {
  if (activated_) return;
  activated_ = true;
  data_.PicLeft = CenteredPicLeft(layout_.SchemePanel.Width, example_.CenteringWidth, example_.ClampPicLeft);
  // The core part: section, working files, background, the reset, the example installed and
  // its scheme read, the procedure table, the first test line.
  ActivateExample(data_, example_, Cp1251(QDir::currentPath().toStdString()));
  setWindowTitle(ToQString("  " + SectionTitle(data_.Section)));
  SetToolTipBackground(ProblREdit);
  BitmapsCreate();
  PaletteBySection();
  BegPrBl->setEnabled(false);
  BegPrBl->setVisible(false);
  HelpOptH->setEnabled(false);
  ProblREdit->clear();
  HelpREdit->clear();
  InitQuesPrbParam();
  EditOptDeactiv();
  DesignOpt->setEnabled(false);
  FillProcedureItems();
  ReadyBtn->setEnabled(false);
  engine_.ShowIntroduction();
}

void MainWindow::PaletteBySection() {
  int s = data_.Section;
  auto show = [](QAction* a, bool on) {
    a->setVisible(on);
    if (!on) a->setEnabled(false);
  };
  show(ForkBl, s >= 2);
  show(DimArBl, s >= 3);
  show(WhileBl, s >= 3);
  show(ProcBl, s >= 7);
  show(ProcOpt, s >= 7);
}

// --- enabling -----------------------------------------------------------------------------

void MainWindow::DrawActiv() {
  (data_.InProcedure ? BegPrBl : BeginBl)->setEnabled(true);
  for (QAction* a : {VarDeclBl, InputBl, OutputBl, AssignBl}) a->setEnabled(true);
  if (data_.Section >= 2) ForkBl->setEnabled(true);
  if (data_.Section >= 3) {
    DimArBl->setEnabled(true);
    WhileBl->setEnabled(true);
  }
  if (data_.Section == 7) ProcBl->setEnabled(true);
}

void MainWindow::DrawDeactiv() {
  for (QAction* a : {BeginBl, BegPrBl, VarDeclBl, InputBl, OutputBl, AssignBl}) a->setEnabled(false);
  if (data_.Section >= 2) ForkBl->setEnabled(false);
  if (data_.Section >= 3) {
    DimArBl->setEnabled(false);
    WhileBl->setEnabled(false);
  }
  if (data_.Section == 7) ProcBl->setEnabled(false);
}

void MainWindow::EditOptActiv() {
  if (data_.Section == 7 && !data_.InProcedure) ProcOpt->setEnabled(true);
  for (QAction* a : {RunBtn, NextBlBtn, ToEndBtn, AbortBtn}) a->setEnabled(false);
  DrawActiv();
}

void MainWindow::EditOptDeactiv() {
  DeleteBtn->setEnabled(false);
  EditBtn->setEnabled(false);
  if (data_.Section == 7) ProcOpt->setEnabled(false);
  DrawDeactiv();
}

void MainWindow::InitRunOpt() {
  for (QAction* a : {NextBlBtn, ToEndBtn, AbortBtn}) a->setEnabled(false);
  ReadyBtn->setEnabled(false);
  RunBtn->setEnabled(true);
  ReturnOpt->setEnabled(true);
}

void MainWindow::RunOptActiv() {
  RunBtn->setEnabled(false);
  ReadyBtn->setEnabled(false);
  if (!engine_.RunToEnd()) {
    NextBlBtn->setEnabled(true);
    ToEndBtn->setEnabled(true);
  }
  AbortBtn->setEnabled(true);
}

void MainWindow::InitQuesPrbParam() {
  EditOptActiv();
  DesignOpt->setEnabled(true);
  DebugOpt->setEnabled(false);
  ReadyBtn->setEnabled(false);
  VertScrollBar->setSingleStep(1);
  HorizScrollBar->setSingleStep(1);
  VertScrollBar->setRange(0, ScrollRangeY);
  VertScrollBar->setPageStep(RowHeight);
  HorizScrollBar->setRange(0, ScrollRangeX);
  HorizScrollBar->setPageStep(ColumnWidth);
  data_.ScrollX = data_.ScrollY = 0;
  ScrollBarsTo(0, 0);
  ClearBitmaps();
  PaintBoxL->setCursor(Qt::ArrowCursor);
}

// --- the main menu ------------------------------------------------------------------------

void MainWindow::StartOptClick() { engine_.StartDemonstration(); }

void MainWindow::ReturnOptClick() {
  if (data_.InProcedure) {
    engine_.ReturnToMainScheme();
    RunBtn->setEnabled(true);
    return;
  }
  close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // A run still stepping to the end stops here, so that its loop ends with the window.
  if (engine_.Running()) engine_.AbortCommand();
  if (activated_ && !cleanedUp_) {
    BitmapsDestroy();
    CleanUpWorkingFiles(data_);
    cleanedUp_ = true;
  }
  e->accept();
}
