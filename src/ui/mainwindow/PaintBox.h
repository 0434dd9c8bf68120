// A paint box: a plain widget whose owner paints it. It keeps no picture of its own; every
// paint event asks the owner to copy its off-screen pictures into it. The mouse wheel over it
// is handed to the owner, which scrolls through its scroll bars.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;
class QWheelEvent;

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);

  std::function<void(QPainter&)> OnPaint;
  std::function<void(QWheelEvent*)> OnWheel;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
};
