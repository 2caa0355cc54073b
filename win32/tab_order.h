#pragma once

#include <vector>

class TControl;

namespace layer {

// Puts `controls`, the children of one window, in the order Windows moves the focus on Tab: those
// that take Tab by their TabOrder, each with the label that names it just before it, so that a
// screen reader names the field by it; the others keep their place.
void orderTabStops(const std::vector<TControl*>& controls);

} // namespace layer
