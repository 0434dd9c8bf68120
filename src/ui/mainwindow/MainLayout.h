// Geometry of the main window derived from the screen size: the window is the screen less a
// margin, and the panels grow with it from their design places.
#pragma once

struct Rect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

struct MainLayout {
  int WindowWidth = 0, WindowHeight = 0;
  int WindowLeft = 0, WindowTop = 0;  // centred on the screen
  Rect Problem;                       // problem statement field
  Rect SchemePanel;                   // the panel of the scheme picture
  Rect HorizScroll;
  Rect TracePanel;  // the panel of the trace picture
  Rect VertScroll;
  Rect Guidance;  // guidance field
  int SchemeBitmapWidth = 0, SchemeBitmapHeight = 0;
};

inline constexpr int TraceBitmapWidth = 141;
inline constexpr int TraceBitmapHeight = 3500;

MainLayout ComputeMainLayout(int screenWidth, int screenHeight);

// Left offset of the scheme picture inside its panel: the panel centred on the example's
// centring width, never negative when `clamp` is set.
int CenteredPicLeft(int panelWidth, int centeringWidth, bool clamp);
