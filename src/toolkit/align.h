#pragma once
// The Align layout: top-aligned controls stack from the top edge in the order of their
// top edges, bottom-aligned ones from the bottom, left and right ones take the sides of
// what is left, and a client-aligned control fills the rest. It is redone whenever the
// container is resized or shown and whenever an aligned control changes its size.

class QWidget;
class QRect;
class QSize;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// What the layout asks of a control: the edge it keeps to. Every toolkit control is one.
class TAlignable {
 public:
  virtual TAlign Align() const = 0;

 protected:
  ~TAlignable() = default;
};

namespace AlignManager {
// Makes the alignment follow the size of Control and of its parent.
void Watch(QWidget* Control);
// Lays out the aligned children of Container now.
void Realign(QWidget* Container);
// Gives Control a new size. An aligned control's container is laid out with it at once,
// the controls that make room for it placed first: Qt then shifts the pixels of what
// only moves instead of painting it again.
void Resize(QWidget* Control, const QSize& Size);
}  // namespace AlignManager
