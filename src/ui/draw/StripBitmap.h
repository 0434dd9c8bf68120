// An off-screen picture of a fixed size kept as horizontal strips whose pixels exist only once
// something is drawn into them. A strip that was never drawn into, or was wholly filled since,
// is plain: one colour and no memory. So a new or cleared picture costs neither memory nor
// filling time, and a picture drawn into only in places keeps only those strips.
//
// Sizes and coordinates are logical pixels; the strips carry the device-pixel ratio. A strip
// boundary must fall on a whole device pixel, so a ratio that would put it between two gets a
// single strip.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class StripBitmap {
 public:
  // The picture draws into one strip at a time: `strip` is its pixels and `top` the row of the
  // picture where the strip begins.
  using StripDrawing = std::function<void(QImage& strip, int top)>;

  // A picture of `size` at `ratio` device pixels per pixel, in strips of `stripHeight` rows
  // (0: one strip), all plain `colour`.
  void Create(QSize size, int stripHeight, qreal ratio, QColor colour);

  // Releases every strip; the picture is null until created again.
  void Destroy();

  bool IsNull() const { return strips_.empty(); }
  QSize Size() const { return size_; }
  qreal Ratio() const { return ratio_; }

  // The number of strips that hold pixels.
  int DrawnStrips() const;

  // Fills the whole picture with `colour`; every strip becomes plain.
  void Clear(QColor colour);

  // Fills `area`: strips it covers wholly become plain, the others are drawn into.
  void Fill(const QRect& area, QColor colour);

  // Runs `draw` on every strip that the rows [top, top + height) touch, giving each its pixels
  // first (filled with its plain colour).
  void Draw(int top, int height, const StripDrawing& draw);

  // Copies the picture to `painter` with its top left corner at `at`; only the strips that
  // reach into `visible` are copied.
  void Paint(QPainter& painter, QPoint at, const QRect& visible) const;

  // The whole picture as one bitmap, and the picture taken over from one (of its own size and
  // ratio; strips of one colour are kept plain).
  QImage ToImage() const;
  void FromImage(const QImage& image);

 private:
  struct Strip {
    QImage Pixels;  // null while plain; may cover only the strip's top left part
    QColor Plain;   // the colour of the strip outside its pixels
  };

  QRect StripRect(size_t k) const;
  QImage& Pixels(size_t k);
  void Grow(Strip& s, QSize size, bool keep) const;

  QSize size_;
  int stripRequest_ = 0;  // as asked at creation
  int stripHeight_ = 0;   // as used
  qreal ratio_ = 1;
  std::vector<Strip> strips_;
};
