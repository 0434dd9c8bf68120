/*
 * Sizes the window from the screen, then places each panel from fixed design offsets and from the
 * edges of panels placed before it, so the order of the assignments matters.
 */
#include "ui/mainwindow/MainLayout.h"

namespace {
// Design places of the controls that keep their position when the window grows.
constexpr int FieldLeft = 32;
constexpr int ProblemTop = 36, ProblemHeight = 66;
constexpr int PanelTop = 105;
constexpr int TraceWidth = 143;
constexpr int ScrollThickness = 16;
constexpr int GuidanceHeight = 36;
}  // namespace

MainLayout ComputeMainLayout(int screenWidth, int screenHeight) {
  MainLayout l;
  // For a 1920-by-1080 screen: margin 60 and a 1860-by-1020 window at (30, 30), a scheme panel of
  // 1638 by 798, and a trace panel from x 1673.
  int margin = screenHeight > 800 ? 60 : 30;
  l.WindowHeight = screenHeight - margin;
  l.WindowWidth = screenWidth - margin;
  l.WindowLeft = (screenWidth - l.WindowWidth) / 2;
  l.WindowTop = (screenHeight - l.WindowHeight) / 2;

  l.Problem = {FieldLeft, ProblemTop, l.WindowWidth - 57, ProblemHeight};
  l.SchemePanel = {FieldLeft, PanelTop, l.WindowWidth - 222, l.WindowHeight - 222};
  l.HorizScroll = {FieldLeft, l.SchemePanel.Bottom() + 1, l.SchemePanel.Width, ScrollThickness};
  l.TracePanel = {l.SchemePanel.Right() + 3, PanelTop, TraceWidth, l.WindowHeight - 204};
  l.VertScroll = {l.TracePanel.Right() + 1, PanelTop, ScrollThickness, l.TracePanel.Height};
  l.Guidance = {FieldLeft, l.TracePanel.Bottom() + 4, l.WindowWidth - 57, GuidanceHeight};
  l.SchemeBitmapHeight = l.WindowHeight - 206;
  l.SchemeBitmapWidth = l.WindowWidth - 85;
  return l;
}

int CenteredPicLeft(int panelWidth, int centeringWidth, bool clamp) {
  // Panel 500 and width 701: −201 / 2 gives −100, which becomes 0 when clamped.
  int left = (panelWidth - centeringWidth) / 2;  // C++ division rounds towards zero
  return clamp && left < 0 ? 0 : left;
}
