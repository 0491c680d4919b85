#pragma once
// The Align layout: top-aligned controls stack from the top edge in the order of their
// top edges, bottom-aligned ones from the bottom, left and right ones take the sides of
// what is left, and a client-aligned control fills the rest. It is redone whenever the
// container is resized or shown and whenever an aligned control changes its size.

class QWidget;
class QRect;

namespace AlignManager {
// Makes the alignment follow the size of Control and of its parent.
void Watch(QWidget* Control);
// Lays out the aligned children of Container now.
void Realign(QWidget* Container);
}  // namespace AlignManager
