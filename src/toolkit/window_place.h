#pragma once
// Where a window really is, on X11. A window manager that frames a window must tell it
// where the frame put it (a synthetic ConfigureNotify); some do not (weston's XWayland
// window manager in Debian 12), and Qt then keeps the place it asked for: menus, hints
// and tooltips land off by the frame. Installed once with the application, this asks
// the X server instead whenever such a manager maps or moves one of the program's
// windows, and tells Qt what the manager left unsaid. Elsewhere it does nothing.
void WatchWindowPlaces();
