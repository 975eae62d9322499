/*
 * Derives a widget's rectangle from its size and pivot: 100 by 100 with a centred pivot starts at
 * (-50, -50).
 */
#include "platform/ui/Widget.h"

namespace tw {

Rect Widget::localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

}  // namespace tw
