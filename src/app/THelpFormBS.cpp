/*
 * Builds the main window and drives its one-time activation. The constructor points the scheme
 * data at this window's error reporter and sizes a layout from the primary screen. It creates the
 * menu and the fixed-position widgets from that layout, then fixes the window's size and position.
 * The event override sends the first activation or the first show to FormActivate, which installs
 * the example and writes the working files. closeEvent and the destructor then delete those files,
 * at most once, guarded by activated_ and cleanedUp_.
 */
#include "app/THelpFormBS.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "app/Startup.h"
#include "model/Text1251.h"

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

void Place(QWidget* w, const Rect& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); }

}  // namespace

THelpFormBS::THelpFormBS(const WorkedExample& example, QWidget* parent)
    : QMainWindow(parent), example_(example), errors_(this) {
  // Errors raised anywhere through data_ are reported by this window's errors_ member.
  data_.Errors = &errors_;
  QSize screen = QGuiApplication::primaryScreen()->size();
  // The layout must be computed before CreateControls, because every Place call and the fixed size
  // read it.
  layout_ = ComputeMainLayout(screen.width(), screen.height());
  CreateControls();
  setFixedSize(layout_.WindowWidth, layout_.WindowHeight);
  move(layout_.WindowLeft, layout_.WindowTop);
}

THelpFormBS::~THelpFormBS() {
  if (activated_ && !cleanedUp_) CleanUpWorkingFiles(data_);
}

void THelpFormBS::CreateControls() {
  StartOpt = menuBar()->addAction(T(" Начать "));
  DesignOpt = menuBar()->addAction(T(" Разработка "));
  DebugOpt = menuBar()->addAction(T(" Отладка "));
  HelpOptH = menuBar()->addAction(T(" Справка "));
  ProcOpt = menuBar()->addAction(T(" Процедуры "));
  ReturnOpt = menuBar()->addAction(T(" Выход "));
  // Only the exit item gets a handler here; it closes the window, which runs closeEvent and the
  // file cleanup.
  connect(ReturnOpt, &QAction::triggered, this, &THelpFormBS::ReturnOptClick);

  auto* central = new QWidget(this);
  setCentralWidget(central);

  ProblREdit = new QTextEdit(central);
  ProblREdit->setReadOnly(true);
  Place(ProblREdit, layout_.Problem);

  PanelL = new QFrame(central);
  PanelL->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelL->setAutoFillBackground(true);
  PanelL->setPalette(QPalette(QColor(0xE0, 0xE0, 0xE0)));
  Place(PanelL, layout_.SchemePanel);

  HorizScrollBar = new QScrollBar(Qt::Horizontal, central);
  Place(HorizScrollBar, layout_.HorizScroll);

  PanelLT = new QFrame(central);
  PanelLT->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Place(PanelLT, layout_.TracePanel);

  VertScrollBar = new QScrollBar(Qt::Vertical, central);
  Place(VertScrollBar, layout_.VertScroll);

  HelpREdit = new QTextEdit(central);
  HelpREdit->setReadOnly(true);
  Place(HelpREdit, layout_.Guidance);
}

bool THelpFormBS::event(QEvent* e) {
  bool result = QMainWindow::event(e);
  // The first activation installs the example. Without a window manager a window is never
  // activated, so the first show starts it too, once the window is on the screen.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  // A zero-delay timer defers FormActivate until the show event has finished and the window is
  // mapped; if a real activation arrives first, activated_ turns the queued call into a no-op.
  if (e->type() == QEvent::Show && !activated_) QTimer::singleShot(0, this, &THelpFormBS::FormActivate);
  return result;
}

void THelpFormBS::FormActivate() {
  // Both triggers can fire for the same window, so this flag keeps the example from being
  // installed twice.
  if (activated_) return;
  activated_ = true;
  // The picture's left offset is computed from the scheme panel's width and the example's
  // centering settings before the example is installed.
  data_.PicLeft = CenteredPicLeft(layout_.SchemePanel.Width, example_.CenteringWidth, example_.ClampPicLeft);
  // The working directory is converted to the 1251 encoding, because the data's file names are
  // concatenated from it.
  ActivateExample(data_, example_, Cp1251(QDir::currentPath().toStdString()));
  setWindowTitle(ToQString("  " + SectionTitle(data_.Section)));
}

void THelpFormBS::ReturnOptClick() { close(); }

void THelpFormBS::closeEvent(QCloseEvent* e) {
  // Setting cleanedUp_ stops the destructor from deleting the same files again after a close.
  if (activated_ && !cleanedUp_) {
    CleanUpWorkingFiles(data_);
    cleanedUp_ = true;
  }
  e->accept();
}
