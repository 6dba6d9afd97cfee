#pragma once

#include <QAccessibleWidget>

namespace vantrelo {

// What assistive technologies learn of the surface inside a scrolling control, such as the
// memo's: the surface hands the keyboard focus on to its control, so Qt has both say they are
// focused, and a reader asking what has the focus finds two objects. Only the control says so.
class AccessibileSuperficie final : public QAccessibleWidget {
public:
    explicit AccessibileSuperficie(QWidget* superficie);

    // Makes every scrolling control's plain surface answer with this interface; installing it
    // again does nothing.
    static void installa();

    QAccessible::State state() const override;
};

} // namespace vantrelo
