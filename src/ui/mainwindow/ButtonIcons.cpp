/*
 * Draws each button picture as vector shapes on a 24-unit grid through an icon engine. Qt asks for
 * a picture at the size and scale it needs, and the shapes are redrawn for it rather than a bitmap
 * being scaled. paint centres a square of the rectangle's shorter side and scales the grid into
 * it. pixmap and scaledPixmap go through paint into a transparent pixmap. DrawPicture chooses the
 * shapes and ColoursFor the colours for the icon mode.
 */
#include "ui/mainwindow/ButtonIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every picture is drawn on a 24 by 24 grid and scaled to the button's icon rectangle.
constexpr qreal Grid = 24;

struct Palette {
  QColor Line, Fill, Go, Stop, Accent;
};

// Disabled gives one grey for every stroke and accent, with a light fill; every other mode gets
// the normal colours.
Palette ColoursFor(QIcon::Mode mode) {
  if (mode == QIcon::Disabled) {
    QColor grey(125, 125, 125), light(240, 240, 240);
    return {grey, light, grey, grey, grey};
  }
  return {QColor(30, 30, 30), Qt::white, QColor(0, 150, 60), QColor(200, 30, 30), QColor(40, 90, 190)};
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& line, const QColor& fill) {
  // Pen widths are in grid units and scale with the painter, so 1.4 comes to about 1.17 pixels in
  // a 20-pixel icon.
  p.setPen(QPen(line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  // Closes the outline so that the stroke joins the last point back to the first.
  path.closeSubpath();
  return path;
}

QPainterPath RectPath(qreal x, qreal y, qreal w, qreal h) {
  QPainterPath path;
  path.addRect(x, y, w, h);
  return path;
}

void Line(QPainter& p, const QColor& c, qreal width, QPointF a, QPointF b) {
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
}

// A filled arrow head pointing down with its tip at `tip`.
void HeadDown(QPainter& p, const QColor& c, QPointF tip, qreal size) {
  // With no pen, no stroke widens the head, so the tip sits exactly at `tip`.
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({tip, tip + QPointF(-size, -size), tip + QPointF(size, -size)}));
}

// A short text line inside a symbol, drawn as a bar.
void TextBar(QPainter& p, const QColor& c, qreal x1, qreal x2, qreal y) { Line(p, c, 1.6, {x1, y}, {x2, y}); }

void DrawPicture(QPainter& p, ButtonPicture picture, const Palette& c) {
  switch (picture) {
    case ButtonPicture::Delete:
      // The cross is drawn after the block, so it lies over the block's lower right corner.
      Shape(p, RectPath(3, 6, 14, 10), c.Line, c.Fill);
      Line(p, c.Stop, 2.4, {12, 11}, {21, 20});
      Line(p, c.Stop, 2.4, {21, 11}, {12, 20});
      break;
    case ButtonPicture::Edit:
      Shape(p, RectPath(3, 4, 14, 10), c.Line, c.Fill);
      // The pencil runs from the lower left up over the block's corner and is drawn after the
      // block, so it lies on top.
      Shape(p, Polygon({{9, 21}, {10, 17}, {19, 8}, {22, 11}, {13, 20}}), c.Line, c.Accent);
      break;
    case ButtonPicture::Run:
      // The outline is a darker shade of the fill; darker(130) divides the colour's value by 1.3.
      Shape(p, Polygon({{6, 3}, {20, 12}, {6, 21}}), c.Go.darker(130), c.Go);
      break;
    case ButtonPicture::NextBlock:
      Line(p, c.Line, 1.6, {12, 1.5}, {12, 9});
      // The arrow's tip at 11 stops one unit above the block's top at 12.
      HeadDown(p, c.Line, {12, 11}, 3.5);
      Shape(p, RectPath(4, 12, 16, 9), c.Line, c.Go.lighter(170));
      TextBar(p, c.Line, 8, 16, 16.5);
      break;
    case ButtonPicture::ToEnd:
      Shape(p, Polygon({{2, 5}, {10, 12}, {2, 19}}), c.Go.darker(130), c.Go);
      Shape(p, Polygon({{10, 5}, {18, 12}, {10, 19}}), c.Go.darker(130), c.Go);
      // The bar is filled with the outline shade, so it reads as one solid mark after the two
      // triangles.
      Shape(p, RectPath(19, 5, 3, 14), c.Go.darker(130), c.Go.darker(130));
      break;
    case ButtonPicture::Abort:
      Shape(p, RectPath(5, 5, 14, 14), c.Stop.darker(130), c.Stop);
      break;
    case ButtonPicture::Begin: {
      QPainterPath path;
      // A corner radius of half the height, 5.5 of 11, turns the ends into semicircles; ProcBegin
      // does the same with 6.5 of 13.
      path.addRoundedRect(QRectF(2, 6, 20, 11), 5.5, 5.5);
      Shape(p, path, c.Line, c.Fill);
      // The stub leaves from the shape's bottom edge at 17.
      Line(p, c.Line, 1.4, {12, 17}, {12, 23});
      break;
    }
    case ButtonPicture::ProcBegin: {
      QPainterPath path;
      path.addRoundedRect(QRectF(2, 4, 20, 13), 6.5, 6.5);
      Shape(p, path, c.Line, c.Fill);
      TextBar(p, c.Accent, 7, 17, 8.5);
      TextBar(p, c.Accent, 7, 17, 12.5);
      Line(p, c.Line, 1.4, {12, 17}, {12, 23});
      break;
    }
    case ButtonPicture::VarDecl:
      Shape(p, RectPath(2, 4, 20, 15), c.Line, c.Fill);
      TextBar(p, c.Line, 5, 10, 9);
      TextBar(p, c.Accent, 12, 19, 9);
      TextBar(p, c.Line, 5, 10, 14);
      TextBar(p, c.Accent, 12, 17, 14);
      break;
    case ButtonPicture::TableDecl:
      Shape(p, RectPath(2, 4, 20, 15), c.Line, c.Fill);
      p.setPen(QPen(c.Accent, 1.0));
      // Two column lines and two row lines split the 20-by-15 box into a three-by-three table.
      for (qreal x : {8.5, 15.5}) p.drawLine(QPointF(x, 4), QPointF(x, 19));
      for (qreal y : {9.0, 14.0}) p.drawLine(QPointF(2, y), QPointF(22, y));
      break;
    case ButtonPicture::Input:
      // Input's arrow comes in from above and ends at the shape's top edge at 8, while Output's
      // leaves from the bottom edge at 15.
      Line(p, c.Line, 1.6, {12, 0.5}, {12, 5});
      HeadDown(p, c.Line, {12, 8}, 3);
      Shape(p, Polygon({{7, 8}, {22.5, 8}, {17, 20}, {1.5, 20}}), c.Line, c.Fill);
      TextBar(p, c.Accent, 8, 16, 14);
      break;
    case ButtonPicture::Output:
      Shape(p, Polygon({{7, 3}, {22.5, 3}, {17, 15}, {1.5, 15}}), c.Line, c.Fill);
      TextBar(p, c.Accent, 8, 16, 9);
      Line(p, c.Line, 1.6, {12, 15}, {12, 20});
      HeadDown(p, c.Line, {12, 23.5}, 3);
      break;
    case ButtonPicture::Assign:
      Shape(p, RectPath(2, 5, 20, 14), c.Line, c.Fill);
      p.setPen(Qt::NoPen);
      p.setBrush(c.Accent);
      p.drawEllipse(QPointF(9, 10), 1.1, 1.1);
      p.drawEllipse(QPointF(9, 14), 1.1, 1.1);
      TextBar(p, c.Accent, 11.5, 17, 10);
      TextBar(p, c.Accent, 11.5, 17, 14);
      break;
    case ButtonPicture::Fork:
      Shape(p, Polygon({{12, 3}, {22, 11}, {12, 19}, {2, 11}}), c.Line, c.Fill);
      Line(p, c.Line, 1.4, {12, 19}, {12, 23.5});
      // The two exits start from the diamond's bottom and right corners.
      Line(p, c.Line, 1.4, {22, 11}, {23.5, 11});
      TextBar(p, c.Accent, 8, 16, 11);
      break;
    case ButtonPicture::Loop:
      Shape(p, Polygon({{6, 4}, {18, 4}, {22, 10}, {18, 16}, {6, 16}, {2, 10}}), c.Line, c.Fill);
      Line(p, c.Line, 1.4, {12, 16}, {12, 22});
      p.setPen(QPen(c.Accent, 1.4));
      p.setBrush(Qt::NoBrush);
      // The return path runs from the stub's end at (12, 22) left along the bottom, up the margin
      // at 0.8 and into the hexagon's left corner at (2, 10).
      p.drawPolyline(QPolygonF({{12, 22}, {0.8, 22}, {0.8, 10}, {2, 10}}));
      TextBar(p, c.Accent, 8, 16, 10);
      break;
    case ButtonPicture::ProcCall:
      Shape(p, RectPath(2, 5, 20, 14), c.Line, c.Fill);
      // Inner uprights at 5 and 19 set the call block apart from Assign's plain rectangle.
      Line(p, c.Line, 1.4, {5, 5}, {5, 19});
      Line(p, c.Line, 1.4, {19, 5}, {19, 19});
      TextBar(p, c.Accent, 8, 16, 12);
      break;
  }
}

class VectorIconEngine : public QIconEngine {
 public:
  explicit VectorIconEngine(ButtonPicture picture) : picture_(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Saved and restored so that the transform, pens and brushes set while drawing do not reach
    // the caller's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    qreal side = qMin(rect.width(), rect.height());
    // Centres the largest square in the rectangle: a 30-by-20 rectangle gives side 20, shifted 5
    // right and scaled by 20/24.
    painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
    painter->scale(side / Grid, side / Grid);
    DrawPicture(*painter, picture_, ColoursFor(mode));
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // A plain pixmap is scaledPixmap at scale 1.
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // The pixmap has size × scale device pixels at that ratio, while paint works in logical units:
    // 22 at scale 2 gives 44 by 44.
    QPixmap pm(size * scale);
    pm.setDevicePixelRatio(scale);
    // Starts transparent so that only the drawn shapes cover the button.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }

  // The engine holds only its picture, so a new engine for the same picture is a full copy.
  QIconEngine* clone() const override { return new VectorIconEngine(picture_); }

 private:
  ButtonPicture picture_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon ButtonIcon(ButtonPicture picture) { return QIcon(new VectorIconEngine(picture)); }
