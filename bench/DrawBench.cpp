// A full redraw of the scheme picture, as scrolling needs it: a 50 by 10 grid of mixed kinds
// taken into the picture and painted whole into the scheme panel of a 1280 by 1024 screen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <array>

#include "core/model/Text1251.h"
#include "ui/draw/SchemePicture.h"
#include "ui/mainwindow/MainLayout.h"

namespace {

struct Sample {
  BlockKind Kind;
  const char* Text;
  ArrowKind Arrow;
};

const std::array<Sample, 16> Samples = {{
    {BlockKind::VarDecl, "Цел  A, B, C, D;  Вещ  X, Y;", ArrowKind::Straight},
    {BlockKind::Input, "A, B, C", ArrowKind::Straight},
    {BlockKind::Fork, "A > B", ArrowKind::Straight},
    {BlockKind::Assign, "D := A * (B + C) / 2 - sqrt(X * X + Y * Y)", ArrowKind::Join},
    {BlockKind::Output, "D, X, Y", ArrowKind::BranchEnd},
    {BlockKind::Loop, "1; L1; I <= N", ArrowKind::Straight},
    {BlockKind::Loop, "3; L2; I; 1; N; 1", ArrowKind::Straight},
    {BlockKind::LoopEnd, "2; L3; X > 100", ArrowKind::Straight},
    {BlockKind::ProcCall, "Summa(Вход: Цел N; Вещ V;  Выход: Вещ S;)", ArrowKind::Straight},
    {BlockKind::TableDecl, "Цел  T[1..5];  Вещ  M[1..3,1..4]", ArrowKind::Straight},
    {BlockKind::Empty, "", ArrowKind::Join},
    {BlockKind::ForkTurn, "", ArrowKind::Straight},
    {BlockKind::JoinLine, "", ArrowKind::Straight},
    {BlockKind::LoopExitLine, "", ArrowKind::Straight},
    {BlockKind::Begin, "", ArrowKind::Straight},
    {BlockKind::End, "", ArrowKind::Straight},
}};

void FillGrid(SchemeData& d) {
  for (int r = 1; r <= MaxRows; ++r) {
    for (int c = 1; c <= MaxCols; ++c) {
      const Sample& s = Samples[static_cast<size_t>((r * 7 + c * 3) % Samples.size())];
      BlockElem& e = d.Blocks.Cell(r, c);
      e.Kind = s.Kind;
      e.Text = Cp1251(s.Text);
      e.Arrow = s.Arrow;
      e.Level = static_cast<uint8_t>(r % 4);
    }
  }
  d.LastBlRow = MaxRows;
  d.LastBlCol = MaxCols;
  d.CurRow = 5;
  d.CurCol = 3;
}

// Argument: the device-pixel ratio of the screen.
void BM_DrawWholeScheme(benchmark::State& state) {
  qreal ratio = static_cast<qreal>(state.range(0));
  MainLayout layout = ComputeMainLayout(1280, 1024);
  RecordingReporter errors;
  SchemeData d(errors);
  FillGrid(d);
  SchemePicture picture;
  picture.Create(QSize(layout.SchemeBitmapWidth, layout.SchemeBitmapHeight), ratio, Qt::white);
  const QRect panel(0, 0, layout.SchemePanel.Width, layout.SchemePanel.Height);
  QImage box = NewBitmap(panel.width(), panel.height(), ratio);
  for (auto _ : state) {
    picture.Redraw(d, panel.height());
    QPainter painter(&box);
    picture.Paint(painter, QPoint(0, 0), panel);
    painter.end();
    benchmark::DoNotOptimize(box.constBits());
  }
}

}  // namespace

BENCHMARK(BM_DrawWholeScheme)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The application lives on the stack of main, so that it is gone before the fonts and the
// platform it uses are unloaded.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
