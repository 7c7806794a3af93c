/*
 * Computes the top-left corner that centres a window on a display.
 */
#include "runtime/core/window_placement.h"

WindowOrigin CentredOrigin(int displayWidth, int displayHeight, int windowWidth, int windowHeight) {
  // A 1024 by 768 display and a 300 by 200 window give an origin of (362, 284).
  return WindowOrigin{(displayWidth - windowWidth) / 2, (displayHeight - windowHeight) / 2};
}
