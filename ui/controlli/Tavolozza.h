#pragma once

#include <QPalette>

namespace vantrelo {

// The colours of the windows' own design: a dark grey window with a light face for the
// entries, drop-downs, their lists and the memo. Every role is set, so that nothing is taken
// from the desktop's palette, light or dark, at start or when the desktop changes it later.
QPalette TavolozzaDelDisegno();

} // namespace vantrelo
