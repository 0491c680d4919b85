#include "toolkit/graphics.h"

#include <QPainter>

void TBitmap::Assign(const TBitmap* Source) {
  if (Source) {
    m_image = Source->m_image;
    m_bitsPerPixel = Source->m_bitsPerPixel;
  } else {
    m_image = QImage();
  }
}

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::paintEvent(QPaintEvent*) {
  if (m_picture.Bitmap()->Empty()) return;
  QPainter p(this);
  p.drawImage(0, 0, m_picture.Bitmap()->Image());
}

TImageList::TImageList(QObject* Owner) : QObject(Owner) {}

void TImageList::SetSize(int Width, int Height) {
  m_width = Width;
  m_height = Height;
}

void TImageList::Add(const QImage& Picture) {
  m_pictures.push_back(Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QImage TImageList::Picture(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  return m_pictures[size_t(Index)];
}

void TImageList::Draw(QPainter& Painter, int X, int Y, int Index) const {
  if (Index < 0 || Index >= Count()) return;
  Painter.drawImage(X, Y, m_pictures[size_t(Index)]);
}
