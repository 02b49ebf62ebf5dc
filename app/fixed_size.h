#pragma once

class QWidget;

// Window managers and compositors may resize or maximise the window all the
// same: weston's own X window manager does, and on native Wayland weston's
// Super+Shift+M and Qt's own title bar maximise it, and weston then ends a
// client whose next frame is not exactly the size it configured. The window
// takes whatever size it is given for that frame, shows its controls
// unchanged in the middle of it, and then asks for its own size again; on
// Wayland the compositor is still told that the window has that one size.
// Made once the window is shown.
void KeepFixedSize(QWidget& window);
