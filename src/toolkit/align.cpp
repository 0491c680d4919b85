#include "toolkit/align.h"

#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// One event filter for every container and aligned control of the process.
class Filter : public QObject {
 public:
  QSet<QObject*> containers;
  QSet<QWidget*> busy;
  QSet<QWidget*> again;
  // Sizes asked for through Resize, used by the layout they start.
  QHash<QWidget*, QSize> requested;
  // Ranks given through AlignAt, kept until the control is next stacked.
  QHash<QWidget*, int> ranks;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Show:
        if (containers.contains(watched)) AlignManager::Realign(w);
        RealignParentOf(w);
        break;
      case QEvent::Hide:
        RealignParentOf(w);
        break;
      case QEvent::LayoutRequest:
        // A child's least size changed while its size did not (a cool bar whose bands
        // now show their texts): the window's least size follows.
        if (containers.contains(watched)) AlignManager::Realign(w);
        break;
      case QEvent::Destroy:
        containers.remove(watched);
        ranks.remove(w);
        break;
      default:
        break;
    }
    return false;
  }

  void RealignParentOf(QWidget* w) {
    auto* c = dynamic_cast<TAlignable*>(w);
    if (c && c->Align() != alNone && w->parentWidget()) AlignManager::Realign(w->parentWidget());
  }
};

void AlignOnce(QWidget* Container);

Filter* filter() {
  static Filter* f = new Filter;
  return f;
}

QRect clientRect(QWidget* container) {
  if (auto* frame = qobject_cast<QFrame*>(container)) return frame->contentsRect();
  return container->rect();
}

}  // namespace

void AlignManager::Watch(QWidget* Control) {
  Filter* f = filter();
  Control->removeEventFilter(f);
  Control->installEventFilter(f);
  if (QWidget* parent = Control->parentWidget(); parent && !f->containers.contains(parent)) {
    f->containers.insert(parent);
    parent->installEventFilter(f);
  }
}

void AlignManager::Realign(QWidget* Container) {
  if (!Container) return;
  Filter* f = filter();
  if (f->busy.contains(Container)) {
    // A child resized itself while being placed: place everything once more after.
    f->again.insert(Container);
    return;
  }
  f->busy.insert(Container);
  QPointer<QWidget> guard(Container);
  bool settled = false;
  for (int pass = 0; pass < 4 && guard && !settled; ++pass) {
    f->again.remove(Container);
    AlignOnce(Container);
    settled = !f->again.contains(Container);
  }
  // Even when the container went during its own layout: a widget made later at its
  // address must not find itself busy and never be laid out.
  f->busy.remove(Container);
  f->again.remove(Container);
#ifndef NDEBUG
  if (guard && !settled) qWarning("Aligned controls of %s did not settle after 4 passes", qPrintable(Container->objectName()));
#endif
}

void AlignManager::Resize(QWidget* Control, const QSize& Size) {
  Filter* f = filter();
  QWidget* parent = Control->isWindow() ? nullptr : Control->parentWidget();
  auto* c = dynamic_cast<TAlignable*>(Control);
  // Inside its container's layout (a wrapping bar answering a new width), outside any,
  // or before it is shown, the control simply takes the size; the layout comes round
  // again when it must.
  if (!c || c->Align() == alNone || !Control->isVisible() || !parent || !f->containers.contains(parent) ||
      f->busy.contains(parent)) {
    Control->resize(Size);
    return;
  }
  f->requested.insert(Control, Size);
  Realign(parent);
  f->requested.remove(Control);
}

namespace {

// The least size at which a control stays whole: a container's aligned children at
// the heights (widths, at the sides) they have now, its client control at its least;
// any other control at its minimum size hint. With Whole, the size at which it also
// shows all it holds: its client at its size hint, and the controls that stand where
// they were put (alNone) wholly.
QSize leastSize(QWidget* W, bool Whole = false) {
  if (!filter()->containers.contains(W)) {
    QSize least = W->minimumSizeHint();
    if (Whole) least = least.expandedTo(W->sizeHint());
    return least.expandedTo(QSize(0, 0));
  }
  const QRect inside = clientRect(W);
  const QSize frame = W->size() - inside.size();
  std::vector<std::pair<TAlignable*, QWidget*>> kids;
  bool sides = false;
  for (QObject* child : W->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    auto* c = w && !w->isWindow() && !w->isHidden() ? dynamic_cast<TAlignable*>(w) : nullptr;
    if (!c) continue;
    kids.emplace_back(c, w);
    sides = sides || c->Align() == alLeft || c->Align() == alRight;
  }
  int width = 0, height = 0, side = 0;
  QSize client(0, 0), placed(0, 0);
  for (auto& [c, w] : kids) {
    const QSize least = leastSize(w, Whole);
    switch (c->Align()) {
      case alTop:
      case alBottom:
        width = std::max(width, least.width());
        height += w->height();
        break;
      case alLeft:
      case alRight:
        side += w->width();
        client.setHeight(std::max(client.height(), least.height()));
        break;
      case alClient:
        // A bar at the side takes its room from the window, not from the page beside
        // it: next to one, the client keeps the width that shows all it holds.
        client = client.expandedTo(least);
        if (sides && !Whole) client.setWidth(std::max(client.width(), leastSize(w, true).width()));
        break;
      case alNone:
        if (Whole) placed = placed.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1) -
                                              QSize(inside.left(), inside.top()));
        break;
    }
  }
  return QSize(std::max(width, side + client.width()), height + client.height()).expandedTo(placed) + frame;
}

struct Place {
  QPointer<QWidget> Control;
  QRect To;
};

// A control that moves into room another still holds waits until that one has left:
// the page under a bar that gains a row moves down before the bar grows over it, so
// that Qt shifts its pixels (it will not shift what is already due to be painted).
void PlaceMakingRoomFirst(const QPointer<QWidget>& Container, std::vector<Place> places) {
  std::erase_if(places, [](const Place& p) { return !p.Control || p.Control->geometry() == p.To; });
  while (!places.empty() && Container) {
    auto entersHeldRoom = [&](size_t i) {
      for (size_t j = 0; j < places.size(); ++j)
        if (j != i && places[j].Control && places[i].To.intersects(places[j].Control->geometry())) return true;
      return false;
    };
    size_t next = 0;
    while (next < places.size() && entersHeldRoom(next)) ++next;
    if (next == places.size()) next = 0;  // they trade places: any order will do
    const Place place = places[next];
    places.erase(places.begin() + std::ptrdiff_t(next));
    if (place.Control) place.Control->setGeometry(place.To);
  }
}

using Stack = std::vector<std::pair<TAlignable*, QWidget*>>;
struct Stacks {
  Stack tops, bottoms, lefts, rights, clients;
  Stack* Of(TAlign Align) {
    switch (Align) {
      case alTop: return &tops;
      case alBottom: return &bottoms;
      case alLeft: return &lefts;
      case alRight: return &rights;
      case alClient: return &clients;
      case alNone: break;
    }
    return nullptr;
  }
};

// The shown aligned children of Container, each edge's in its order from that edge: by
// their positions, but for those given a rank.
Stacks StacksOf(QWidget* Container) {
  Stacks s;
  for (QObject* child : Container->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || w->isHidden()) continue;
    auto* c = dynamic_cast<TAlignable*>(w);
    if (Stack* stack = c ? s.Of(c->Align()) : nullptr) stack->emplace_back(c, w);
  }
  auto byY = [](const auto& a, const auto& b) { return a.second->y() < b.second->y(); };
  auto byX = [](const auto& a, const auto& b) { return a.second->x() < b.second->x(); };
  std::stable_sort(s.tops.begin(), s.tops.end(), byY);
  std::stable_sort(s.bottoms.begin(), s.bottoms.end(), [&](const auto& a, const auto& b) { return byY(b, a); });
  std::stable_sort(s.lefts.begin(), s.lefts.end(), byX);
  std::stable_sort(s.rights.begin(), s.rights.end(), [&](const auto& a, const auto& b) { return byX(b, a); });
  const QHash<QWidget*, int>& ranks = filter()->ranks;
  if (ranks.isEmpty()) return s;
  for (Stack* stack : {&s.tops, &s.bottoms, &s.lefts, &s.rights}) {
    Stack ranked;
    for (auto it = stack->begin(); it != stack->end();)
      if (ranks.contains(it->second)) {
        ranked.push_back(*it);
        it = stack->erase(it);
      } else {
        ++it;
      }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const auto& a, const auto& b) { return ranks.value(a.second) < ranks.value(b.second); });
    for (const auto& entry : ranked) {
      const size_t at = std::min(size_t(ranks.value(entry.second)), stack->size());
      stack->insert(stack->begin() + std::ptrdiff_t(at), entry);
    }
  }
  return s;
}

// The aligned children of a container by side, each side in the order it stacks in.
// A control placed may destroy a sibling: each is held by a guard.
struct AlignedChildren {
  std::vector<QPointer<QWidget>> tops, bottoms, lefts, rights, clients;
};

AlignedChildren CollectAligned(QWidget* Container) {
  const Stacks stacks = StacksOf(Container);
  // Once stacked, a control keeps its rank by its position.
  for (const Stack* stack : {&stacks.tops, &stacks.bottoms, &stacks.lefts, &stacks.rights})
    for (const auto& entry : *stack) filter()->ranks.remove(entry.second);
  auto guarded = [](const Stack& From) {
    std::vector<QPointer<QWidget>> out;
    for (const auto& entry : From) out.emplace_back(entry.second);
    return out;
  };
  return {guarded(stacks.tops), guarded(stacks.bottoms), guarded(stacks.lefts), guarded(stacks.rights),
          guarded(stacks.clients)};
}

// Where each aligned child goes. A control whose height follows its width (a bar that
// wraps) is given the width first and keeps the height it answers with; the same
// across for the sides. Those answers run the controls' handlers, which may destroy the
// container: then there is nothing to place, and the result is empty.
std::vector<Place> PlanPlaces(const QPointer<QWidget>& Container, const AlignedChildren& Children) {
  // The size each control asked for, else the one it has.
  Filter* f = filter();
  auto wanted = [f](QWidget* w) { return f->requested.value(w, w->size()); };
  auto heightAt = [&](QWidget* w, int width) {
    const QSize s = wanted(w);
    if (s.width() == width) return s.height();
    w->resize(width, s.height());
    return w->height();
  };
  auto widthAt = [&](QWidget* w, int height) {
    const QSize s = wanted(w);
    if (s.height() == height) return s.width();
    w->resize(s.width(), height);
    return w->width();
  };

  std::vector<Place> places;
  QRect r = clientRect(Container);
  for (QWidget* w : Children.tops) {
    if (!w) continue;
    const int height = heightAt(w, r.width());
    if (!Container) return {};
    places.push_back({w, QRect(r.left(), r.top(), r.width(), height)});
    r.setTop(r.top() + height);
  }
  for (QWidget* w : Children.bottoms) {
    if (!w) continue;
    const int height = heightAt(w, r.width());
    if (!Container) return {};
    places.push_back({w, QRect(r.left(), r.bottom() + 1 - height, r.width(), height)});
    r.setBottom(r.bottom() - height);
  }
  const int sideHeight = std::max(0, r.height());
  for (QWidget* w : Children.lefts) {
    if (!w) continue;
    const int width = widthAt(w, sideHeight);
    if (!Container) return {};
    places.push_back({w, QRect(r.left(), r.top(), width, sideHeight)});
    r.setLeft(r.left() + width);
  }
  for (QWidget* w : Children.rights) {
    if (!w) continue;
    const int width = widthAt(w, sideHeight);
    if (!Container) return {};
    places.push_back({w, QRect(r.right() + 1 - width, r.top(), width, sideHeight)});
    r.setRight(r.right() - width);
  }
  for (QWidget* w : Children.clients)
    if (w) places.push_back({w, QRect(r.left(), r.top(), std::max(0, r.width()), std::max(0, r.height()))});
  return places;
}

// A window keeps the room its bars need: shrunk further, they would overlap. The
// heights of bars that wrap depend on the width, so this follows every layout.
void KeepLeastSize(QWidget* Window) {
  const QSize least = leastSize(Window);
  if (Window->minimumSize() != least) Window->setMinimumSize(least);
}

void AlignOnce(QWidget* Container) {
  // A control placed may destroy the container (its handlers run inside the resize);
  // what is left of the layout is then moot.
  const QPointer<QWidget> guard(Container);
  PlaceMakingRoomFirst(guard, PlanPlaces(guard, CollectAligned(Container)));
  if (guard && Container->isWindow()) KeepLeastSize(Container);
}
}  // namespace

int AlignManager::Rank(QWidget* Control) {
  auto* c = dynamic_cast<TAlignable*>(Control);
  QWidget* parent = Control->parentWidget();
  if (!c || !parent || Control->isWindow() || Control->isHidden()) return -1;
  Stacks stacks = StacksOf(parent);
  const Stack* stack = c->Align() == alClient ? nullptr : stacks.Of(c->Align());
  if (!stack) return -1;
  for (size_t i = 0; i < stack->size(); ++i)
    if ((*stack)[i].second == Control) return int(i);
  return -1;
}

void AlignManager::AlignAt(QWidget* Control, TAlign Value, int Rank) {
  auto* c = dynamic_cast<TAlignable*>(Control);
  if (!c) return;
  Filter* f = filter();
  if (Rank >= 0 && Value != alNone && Value != alClient) f->ranks.insert(Control, Rank);
  else f->ranks.remove(Control);
  if (c->Align() != Value) c->SetAlign(Value);
  else Realign(Control->parentWidget());
}
