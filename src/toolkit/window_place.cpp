#include "toolkit/window_place.h"

#ifdef BARDEMO_XCB

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Lives as long as the application it watches.
class PlaceWatcher : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit PlaceWatcher(xcb_connection_t* Connection) : QObject(qApp), m_conn(Connection) {}

  bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
    if (Type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(Message);
    switch (e->response_type & 0x7f) {
      case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
        if (!Framed(reparent->window)) break;
        m_toldSinceFramed.insert(reparent->window, false);
        if (m_untold.contains(reparent->window)) Untold(reparent->window);
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
        if ((e->response_type & 0x80) && m_toldSinceFramed.contains(configure->window))
          m_toldSinceFramed.insert(configure->window, true);
        // The frame of a window whose manager does not tell moved.
        for (auto it = m_untold.cbegin(); it != m_untold.cend(); ++it)
          if (it.value() == configure->window) Tell(it.key());
        break;
      }
      case XCB_MAP_NOTIFY: {
        // By the time a framed window is mapped, a manager that tells has told. (Comparing
        // places would not do: the form may have asked for a new one that is not yet served.)
        const xcb_window_t id = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
        if (!m_untold.contains(id) && m_toldSinceFramed.contains(id) && !m_toldSinceFramed.value(id)) Untold(id);
        break;
      }
      case XCB_DESTROY_NOTIFY: {
        const xcb_window_t id = reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window;
        m_untold.remove(id);
        m_toldSinceFramed.remove(id);
        break;
      }
      default:
        break;
    }
    return false;
  }

 protected:
  // A window that Qt moves itself is where Qt asked only once the manager has moved its
  // frame, if it does: the place is checked a moment later.
  bool eventFilter(QObject* Watched, QEvent* E) override {
    if (E->type() == QEvent::Move && Watched->isWindowType()) {
      const xcb_window_t id = xcb_window_t(static_cast<QWindow*>(Watched)->winId());
      QTimer::singleShot(100, this, [this, id] {
        if (m_untold.contains(id) && !Told(id)) Tell(id);
      });
    }
    return false;
  }

 private:
  // One of the program's windows that a window manager places and frames.
  QWindow* Framed(xcb_window_t Id) const {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      if (!w->handle() || xcb_window_t(w->winId()) != Id) continue;
      const Qt::WindowType type = w->type();
      if (type == Qt::Popup || type == Qt::ToolTip || (w->flags() & Qt::BypassWindowManagerHint)) return nullptr;
      return w;
    }
    return nullptr;
  }

  struct TPlace {
    bool Known = false;
    xcb_window_t Root = XCB_NONE, Parent = XCB_NONE;
    int X = 0, Y = 0, Width = 0, Height = 0;
  };

  // Where the X server has the window, and what it is framed in.
  TPlace Where(xcb_window_t Id) const {
    TPlace place;
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(m_conn, Id);
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(m_conn, Id);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_conn, geometryAsked, nullptr);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_conn, treeAsked, nullptr);
    if (geometry && tree) {
      place.Root = geometry->root;
      place.Parent = tree->parent;
      place.Width = geometry->width;
      place.Height = geometry->height;
      if (xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
              m_conn, xcb_translate_coordinates(m_conn, Id, geometry->root, 0, 0), nullptr)) {
        place.Known = true;
        place.X = at->dst_x;
        place.Y = at->dst_y;
        std::free(at);
      }
    }
    std::free(geometry);
    std::free(tree);
    return place;
  }

  // Whether Qt's idea of the window's place is the X server's, to a pixel.
  bool Told(xcb_window_t Id) const {
    const TPlace place = Where(Id);
    QWindow* w = Framed(Id);
    if (!place.Known || !w) return true;
    // Qt keeps screens' origins in device pixels and scales the rest from there.
    const QScreen* screen = w->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPointF believed = QPointF(w->position() - origin) * w->devicePixelRatio() + QPointF(origin);
    return std::abs(believed.x() - place.X) <= 1 && std::abs(believed.y() - place.Y) <= 1;
  }

  // From now on the window's frame is watched, and Qt learns each place it is moved to.
  void Untold(xcb_window_t Id) {
    const TPlace place = Where(Id);
    if (!place.Known) return;
    if (place.Parent != place.Root && m_untold.value(Id) != place.Parent) {
      const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(m_conn, place.Parent, XCB_CW_EVENT_MASK, &mask);
    }
    if (!m_untold.contains(Id))
      if (QWindow* w = Framed(Id)) w->installEventFilter(this);
    m_untold.insert(Id, place.Parent);
    Tell(Id);
  }

  // What the window manager should have sent: the window's place in root coordinates.
  void Tell(xcb_window_t Id) {
    const TPlace place = Where(Id);
    if (!place.Known) return;
    xcb_configure_notify_event_t told;
    std::memset(&told, 0, sizeof told);
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = Id;
    told.window = Id;
    told.above_sibling = XCB_NONE;
    told.x = int16_t(place.X);
    told.y = int16_t(place.Y);
    told.width = uint16_t(place.Width);
    told.height = uint16_t(place.Height);
    xcb_send_event(m_conn, false, Id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
    xcb_flush(m_conn);
  }

  xcb_connection_t* m_conn;
  // The windows whose manager does not tell them their place, with their frames.
  QHash<xcb_window_t, xcb_window_t> m_untold;
  // The framed windows, and whether their manager has told them their place since.
  QHash<xcb_window_t, bool> m_toldSinceFramed;
};

}  // namespace

void WatchWindowPlaces() {
  static QPointer<PlaceWatcher> watcher;
  if (watcher || !qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  watcher = new PlaceWatcher(x11->connection());
  qGuiApp->installNativeEventFilter(watcher);
}

#else

void WatchWindowPlaces() {}

#endif
