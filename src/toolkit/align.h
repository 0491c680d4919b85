#pragma once
// The Align layout: top-aligned controls stack from the top edge in the order of their
// top edges, bottom-aligned ones from the bottom, left and right ones take the sides of
// what is left, and a client-aligned control fills the rest. It is redone whenever the
// container is resized or shown and whenever an aligned control changes its size.
//
// A control's rank is its place in the stack of its edge, counted from the edge. A
// control aligned anew goes where its position sorts it, unless it is given a rank.

class QWidget;
class QRect;
class QSize;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// What the layout asks of a control: the edge it keeps to. Every toolkit control is one.
class TAlignable {
 public:
  virtual TAlign Align() const = 0;
  virtual void SetAlign(TAlign Value) = 0;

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
// Control's rank among the shown controls aligned to its edge (0: nearest the edge);
// -1 when it is hidden or not aligned to an edge.
int Rank(QWidget* Control);
// Aligns Control to Value and stacks it at Rank among the controls of that edge (the
// last place when there are fewer); a negative Rank leaves the place to its position.
void AlignAt(QWidget* Control, TAlign Value, int Rank);
}  // namespace AlignManager
