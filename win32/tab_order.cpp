/*
 * Sorts the controls that take Tab, then walks them once, chaining each window behind the previous
 * one in the z-order, which Tab follows.
 */
#include "tab_order.h"

#include "TControl.h"

#include <algorithm>
#include <iterator>

namespace layer {

void orderTabStops(const std::vector<TControl*>& controls)
{
    std::vector<TControl*> ordered;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(ordered),
        [](const TControl* control) { return control->TabOrder() >= 0; });
    // Equal orders keep their sequence in `controls`: 2, -1, 0, 2 gives 0, 2, 2.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    HWND previous = HWND_TOP;
    const auto putNext = [&](const TControl& control) {
        const HWND before = GetWindow(control.Handle(), GW_HWNDPREV);
        // The first window belongs at the top, with nothing before it; a window already in its
        // place is not moved.
        if (previous == HWND_TOP ? before != nullptr : before != previous)
            SetWindowPos(
                control.Handle(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control.Handle();
    };
    for (const TControl* control : ordered) {
        // Windows names a field for a screen reader by the label just before it.
        for (const TControl* label : controls)
            if (label->Buddy() == control->Name())
                putNext(*label);
        putNext(*control);
    }
}

} // namespace layer
