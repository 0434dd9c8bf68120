// A paint box: a plain widget whose owner paints it. It keeps no picture of its own; every
// paint event asks the owner to paint its pictures into it. The mouse wheel over it
// is handed to the owner, which scrolls through its scroll bars, and so are presses of the left
// button when the owner wants them.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;
class QMouseEvent;
class QWheelEvent;

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // Paints the box; `area` is the part that needs painting, outside of which nothing shows.
  std::function<void(QPainter&, const QRegion& area)> OnPaint;
  std::function<void(QWheelEvent*)> OnWheel;
  // A press of the left button at a point of the box; `twice` for a double click.
  std::function<void(QPoint, bool twice)> OnPress;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};
