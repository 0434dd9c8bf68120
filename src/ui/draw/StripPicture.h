// A picture of a fixed size kept as horizontal strips that hold drawings rather than pixels. A
// strip keeps its plain colour and the drawings made into it since it was last filled wholly,
// and runs them again on a bitmap of its own whenever it is painted. A strip that was never
// drawn into, or was wholly filled since, is plain: one colour and nothing kept. So a picture
// costs no pixels at all, only what its drawings hold; a strip drawn into many times keeps its
// pixels instead, so that painting it stays quick. A picture taken over from a bitmap keeps the
// pixels of the strips that are not of one colour.
//
// Sizes and coordinates are logical pixels; the strips are drawn at the device-pixel ratio. A
// strip boundary must fall on a whole device pixel, so a ratio that would put it between two
// gets a single strip.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class StripPicture {
 public:
  // A drawing into one strip: `strip` is the strip's bitmap and `top` the row of the picture
  // where the strip begins. A drawing is kept and run again each time its strip is painted, so
  // it holds its own copies of what it draws.
  using StripDrawing = std::function<void(QImage& strip, int top)>;

  // A picture of `size` at `ratio` device pixels per pixel, in strips of `stripHeight` rows
  // (0: one strip), all plain `colour`.
  void Create(QSize size, int stripHeight, qreal ratio, QColor colour);

  // Releases every strip; the picture is null until created again.
  void Destroy();

  bool IsNull() const { return strips_.empty(); }
  QSize Size() const { return size_; }
  qreal Ratio() const { return ratio_; }

  // The number of strips that are not plain.
  int DrawnStrips() const;

  // Fills the whole picture with `colour`; every strip becomes plain.
  void Clear(QColor colour);

  // Fills `area`: strips it covers wholly become plain, the others are drawn into.
  void Fill(const QRect& area, QColor colour);

  // Draws `draw` into every strip that the rows [top, top + height) touch.
  void Draw(int top, int height, const StripDrawing& draw);

  // Paints the strips that reach into `visible` to `painter`, with the picture's top left
  // corner at `at`.
  void Paint(QPainter& painter, QPoint at, const QRect& visible) const;

  // The whole picture as one bitmap, and the picture taken over from one (of its own size and
  // ratio; strips of one colour are kept plain).
  QImage ToImage() const;
  void FromImage(const QImage& image);

 private:
  struct Strip {
    QColor Plain;                        // the colour under its drawings
    QImage Pixels;                       // when not null, what lies under its drawings instead
    std::vector<StripDrawing> Drawings;  // in the order they were made
    bool IsPlain() const { return Pixels.isNull() && Drawings.empty(); }
  };

  QRect StripRect(size_t k) const;
  void AddDrawing(size_t k, const StripDrawing& draw);
  QImage Render(size_t k) const;

  QSize size_;
  int stripRequest_ = 0;  // as asked at creation
  int stripHeight_ = 0;   // as used
  qreal ratio_ = 1;
  std::vector<Strip> strips_;
};
