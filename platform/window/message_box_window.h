#pragma once

// The message box as a second freeglut window, on the window thread. It draws with freeglut's built-in
// bitmap font, so it needs no X fonts. Its buttons work by mouse and by key: Y and N for Yes and No;
// ENTER, space and ESC for OK. The key that answers the box goes no further.

#include <functional>

#include "platform/window/message_box.h"

// Opens the box centred over the window `ownerWindow` (a freeglut window id); `onAnswer` gets true for
// Yes or OK, false for No. Closing the box from the window manager answers No (OK for an alert). The
// current freeglut window is the owner again afterwards.
void OpenMessageBoxWindow(const MessageBoxContent& content, int ownerWindow,
                          std::function<void(bool)> onAnswer);

bool MessageBoxWindowOpen();

// A key typed while the box is up, in whichever window: the box takes it.
void MessageBoxKey(unsigned char key);
