#pragma once
// Waits until every key that was sent to the X server before the call has
// reached the widgets of this process.

class QWindow;

namespace folivo::test {

// Sends a marker to window through the server and runs the event loop until
// the marker comes back; keys sent and synced before it come in ahead of it.
void SettleX11Events(QWindow *window);

} // namespace folivo::test
