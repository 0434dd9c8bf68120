/*
 * Keeps the picture as strips that stay plain until Pixels gives one an image, which Fill and Draw
 * do only for the strips they reach. Grow enlarges a strip's image to the size asked for, clears
 * it to the strip's plain colour and keeps the old pixels. Paint copies each visible strip's
 * pixels and fills the remainder of its rectangle, or all of it, with the plain colour. ToImage
 * and FromImage pass through one full bitmap, and FromImage turns strips of one colour plain
 * again.
 */
#include "ui/draw/StripBitmap.h"

#include <algorithm>
#include <cmath>

#include "ui/draw/SchemePicture.h"

namespace {

// Whether every pixel of an RGB32 bitmap has the colour of its first one.
bool IsOneColour(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [first](QRgb p) { return p == first; })) return false;
  }
  return true;
}

}  // namespace

void StripBitmap::Create(QSize size, int stripHeight, qreal ratio, QColor colour) {
  size_ = size;
  ratio_ = ratio;
  stripRequest_ = stripHeight;
  const qreal deviceRows = stripHeight * ratio;
  // A strip of 20 rows at a ratio of 1.5 is 30 device rows and is kept; one of 25 rows would be
  // 37.5, so the whole height becomes a single strip.
  bool whole = stripHeight <= 0 || stripHeight >= size.height() || deviceRows != std::floor(deviceRows);
  stripHeight_ = whole ? size.height() : stripHeight;
  // The count is rounded up: a height of 100 in strips of 30 gives 4, the last one 10 rows tall.
  const int count = stripHeight_ > 0 ? (size.height() + stripHeight_ - 1) / stripHeight_ : 0;
  strips_.assign(static_cast<size_t>(count), Strip{QImage(), colour});
}

void StripBitmap::Destroy() {
  strips_.clear();
  size_ = QSize();
}

int StripBitmap::DrawnStrips() const {
  return static_cast<int>(
      std::count_if(strips_.begin(), strips_.end(), [](const Strip& s) { return !s.Pixels.isNull(); }));
}

QRect StripBitmap::StripRect(size_t k) const {
  const int top = static_cast<int>(k) * stripHeight_;
  // The last strip is cut at the picture's bottom: at a top of 90 it gets min(30, 10), which is 10
  // rows.
  return QRect(0, top, size_.width(), std::min(stripHeight_, size_.height() - top));
}

// Gives the strip pixels of at least `size`, filled with its plain colour, where `keep`
// keeps what the old ones held.
void StripBitmap::Grow(Strip& s, QSize size, bool keep) const {
  // The old size is taken in logical pixels, so it compares with the strip's rectangle.
  const QSize old = s.Pixels.isNull() ? QSize(0, 0) : s.Pixels.deviceIndependentSize().toSize();
  // Images only grow, never shrink.
  if (old.width() >= size.width() && old.height() >= size.height()) return;
  QImage grown = NewBitmap(std::max(old.width(), size.width()), std::max(old.height(), size.height()), ratio_);
  ClearBitmap(grown, s.Plain);
  if (keep && !s.Pixels.isNull()) {
    QPainter painter(&grown);
    // Source mode copies the old pixels exactly instead of blending them onto the cleared image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), s.Pixels);
  }
  s.Pixels = grown;
}

QImage& StripBitmap::Pixels(size_t k) {
  Strip& s = strips_[k];
  // The strip is grown to its whole rectangle before it is handed out, so drawing anywhere in the
  // strip lands on real pixels.
  Grow(s, StripRect(k).size(), true);
  return s.Pixels;
}

void StripBitmap::Clear(QColor colour) {
  for (Strip& s : strips_) s = Strip{QImage(), colour};
}

void StripBitmap::Fill(const QRect& area, QColor colour) {
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect strip = StripRect(k);
    if (!strip.intersects(area)) continue;
    // A strip that lies wholly inside the area drops its pixels and becomes plain in the new
    // colour.
    if (area.contains(strip)) {
      strips_[k] = Strip{QImage(), colour};
      continue;
    }
    QPainter painter(&Pixels(k));
    // The area is moved into the strip's own coordinates, whose row 0 is the strip's top.
    painter.fillRect(area.translated(0, -strip.top()), colour);
  }
}

void StripBitmap::Draw(int top, int height, const StripDrawing& draw) {
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect strip = StripRect(k);
    // bottom() is the strip's last row, inclusive, so a strip ending just above `top` is skipped.
    if (strip.bottom() < top || strip.top() >= top + height) continue;
    draw(Pixels(k), strip.top());
  }
}

void StripBitmap::Paint(QPainter& painter, QPoint at, const QRect& visible) const {
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect place = StripRect(k).translated(at);
    if (!place.intersects(visible)) continue;
    const Strip& s = strips_[k];
    if (s.Pixels.isNull()) {
      painter.fillRect(place, s.Plain);
      continue;
    }
    painter.drawImage(place.topLeft(), s.Pixels);
    // The plain rest: right of the pixels, then below them.
    const QSize drawn = s.Pixels.deviceIndependentSize().toSize();
    // The image can be smaller than the strip's rectangle, leaving a part to its right and a part
    // below it.
    const QRect right(place.left() + drawn.width(), place.top(), place.width() - drawn.width(), drawn.height());
    const QRect below(place.left(), place.top() + drawn.height(), place.width(), place.height() - drawn.height());
    for (const QRect& rest : {right, below})
      if (!rest.isEmpty()) painter.fillRect(rest, s.Plain);
  }
}

QImage StripBitmap::ToImage() const {
  QImage whole = NewBitmap(size_.width(), size_.height(), ratio_);
  QPainter painter(&whole);
  // Source mode writes the painted pixels as they are instead of blending them with the new image.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  Paint(painter, QPoint(0, 0), QRect(QPoint(0, 0), size_));
  return whole;
}

void StripBitmap::FromImage(const QImage& image) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const qreal ratio = source.devicePixelRatio();
  // The picture is made again at the image's own logical size and ratio with the strip height
  // asked before; the black plain colour is kept only by strips that get pixels.
  Create(source.deviceIndependentSize().toSize(), stripRequest_, ratio, Qt::black);
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect strip = StripRect(k);
    // Logical rows become device rows: a strip top of 30 at a ratio of 1.5 starts at device row
    // 45.
    const int top = qRound(strip.top() * ratio);
    // The copy is cut at the source's last row.
    const int bottom = std::min(source.height(), qRound((strip.top() + strip.height()) * ratio));
    QImage part = source.copy(0, top, source.width(), bottom - top);
    if (IsOneColour(part)) {
      // A strip of a single colour keeps only that colour and no pixels.
      strips_[k].Plain = QColor::fromRgb(part.pixel(0, 0));
    } else {
      part.setDevicePixelRatio(ratio);
      strips_[k].Pixels = part;
    }
  }
}
