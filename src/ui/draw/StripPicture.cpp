/*
 * Keeps a picture as horizontal strips that are either plain, one colour and nothing else, or
 * rebuilt on each paint by replaying their stored drawings onto their kept pixels or a fresh
 * bitmap. Create fixes the strip height and count. Fill, Draw and Clear change strips, and
 * AddDrawing caps each strip's list by baking it into Pixels. Paint and ToImage render the strips.
 * FromImage rebuilds the picture from a bitmap with the strip height asked at the last Create.
 */
#include "ui/draw/StripPicture.h"

#include <algorithm>
#include <cmath>

#include "ui/draw/SchemePicture.h"

namespace {

// Whether every pixel of an RGB32 bitmap has the colour of its first one.
bool IsOneColour(const QImage& image) {
  // Each row is read as QRgb words, which holds because FromImage converts to Format_RGB32 first,
  // whose rows are 32-bit pixels.
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [first](QRgb p) { return p == first; })) return false;
  }
  return true;
}

// Beyond this many drawings a strip keeps its pixels instead, so that a strip drawn into again
// and again without being filled costs one bitmap and a few drawings at most.
constexpr size_t MaxDrawings = 8;

}  // namespace

void StripPicture::Create(QSize size, int stripHeight, qreal ratio, QColor colour) {
  size_ = size;
  ratio_ = ratio;
  // Kept apart from stripHeight_ so that FromImage can ask again for the height first requested,
  // which may suit the new ratio even if it fell back to one strip here.
  stripRequest_ = stripHeight;
  const qreal deviceRows = stripHeight * ratio;
  // A boundary at a fractional device row would split a pixel, so such heights give one strip, as
  // 0, negatives and whole-picture heights do; e.g. 101 rows at ratio 1.5 are 151.5 device rows.
  bool whole = stripHeight <= 0 || stripHeight >= size.height() || deviceRows != std::floor(deviceRows);
  stripHeight_ = whole ? size.height() : stripHeight;
  // Rounds up so a shorter last strip covers the remainder: 3500 rows in strips of 256 give 14,
  // the last 172 rows high. A zero height gives no strips, so the picture stays null.
  const int count = stripHeight_ > 0 ? (size.height() + stripHeight_ - 1) / stripHeight_ : 0;
  strips_.assign(static_cast<size_t>(count), Strip{colour, QImage(), {}});
}

void StripPicture::Destroy() {
  strips_.clear();
  size_ = QSize();
}

int StripPicture::DrawnStrips() const {
  return static_cast<int>(std::count_if(strips_.begin(), strips_.end(), [](const Strip& s) { return !s.IsPlain(); }));
}

QRect StripPicture::StripRect(size_t k) const {
  const int top = static_cast<int>(k) * stripHeight_;
  return QRect(0, top, size_.width(), std::min(stripHeight_, size_.height() - top));
}

void StripPicture::AddDrawing(size_t k, const StripDrawing& draw) {
  Strip& s = strips_[k];
  // At the cap, the pixels and drawings are baked into one bitmap first, so a strip holds at most
  // MaxDrawings drawings and a paint replays no more than that.
  if (s.Drawings.size() == MaxDrawings) {
    s.Pixels = Render(k);
    s.Drawings.clear();
  }
  s.Drawings.push_back(draw);
}

// The strip's bitmap: its plain colour or its pixels, with its drawings run on them in order.
QImage StripPicture::Render(size_t k) const {
  const Strip& s = strips_[k];
  const QRect strip = StripRect(k);
  // Starts from the baked pixels when there are any, else from a new bitmap of the strip's size
  // cleared to the plain colour.
  QImage pixels = s.Pixels;
  if (pixels.isNull()) {
    pixels = NewBitmap(strip.width(), strip.height(), ratio_);
    ClearBitmap(pixels, s.Plain);
  }
  // Each drawing gets the strip's top so it can shift picture rows to the strip's own rows.
  for (const StripDrawing& draw : s.Drawings) draw(pixels, strip.top());
  return pixels;
}

void StripPicture::Clear(QColor colour) {
  for (Strip& s : strips_) s = Strip{colour, QImage(), {}};
}

void StripPicture::Fill(const QRect& area, QColor colour) {
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect strip = StripRect(k);
    if (!strip.intersects(area)) continue;
    // A wholly covered strip drops its pixels and drawings, since the fill hides them all. A
    // partly covered one records the fill shifted by its top: area row 300 in a strip at 256 fills
    // from row 44.
    if (area.contains(strip))
      strips_[k] = Strip{colour, QImage(), {}};
    else
      AddDrawing(
          k, [area, colour](QImage& pixels, int top) { QPainter(&pixels).fillRect(area.translated(0, -top), colour); });
  }
}

void StripPicture::Draw(int top, int height, const StripDrawing& draw) {
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect strip = StripRect(k);
    // Skips strips wholly above or below the rows; QRect::bottom() is the last row inside, top +
    // height − 1.
    if (strip.bottom() < top || strip.top() >= top + height) continue;
    AddDrawing(k, draw);
  }
}

void StripPicture::Paint(QPainter& painter, QPoint at, const QRect& visible) const {
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect place = StripRect(k).translated(at);
    if (!place.intersects(visible)) continue;
    // A plain strip costs one fillRect and no bitmap; a drawn one is rendered anew on every paint.
    if (strips_[k].IsPlain())
      painter.fillRect(place, strips_[k].Plain);
    else
      painter.drawImage(place.topLeft(), Render(k));
  }
}

QImage StripPicture::ToImage() const {
  QImage whole = NewBitmap(size_.width(), size_.height(), ratio_);
  QPainter painter(&whole);
  // Source mode replaces the new bitmap's contents with each strip's pixels instead of blending
  // with them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  Paint(painter, QPoint(0, 0), QRect(QPoint(0, 0), size_));
  return whole;
}

void StripPicture::FromImage(const QImage& image) {
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const qreal ratio = source.devicePixelRatio();
  // Reuses the requested strip height at the image's own ratio; every strip starts black and is
  // set below.
  Create(source.deviceIndependentSize().toSize(), stripRequest_, ratio, Qt::black);
  for (size_t k = 0; k < strips_.size(); ++k) {
    const QRect strip = StripRect(k);
    // Logical rows scale to device rows: at ratio 2, a 256-row strip at 256 takes source rows 512
    // up to 1024. The bottom is clamped to the image.
    const int top = qRound(strip.top() * ratio);
    const int bottom = std::min(source.height(), qRound((strip.top() + strip.height()) * ratio));
    QImage part = source.copy(0, top, source.width(), bottom - top);
    // One-colour strips keep only that colour, so a blank image costs no pixels.
    if (IsOneColour(part)) {
      strips_[k].Plain = QColor::fromRgb(part.pixel(0, 0));
    } else {
      part.setDevicePixelRatio(ratio);
      strips_[k].Pixels = part;
    }
  }
}
