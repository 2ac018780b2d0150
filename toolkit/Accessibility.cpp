// The toolkit's controls as a screen reader meets them.
#include "Accessibility.h"

#include "CaptionButton.h"
#include "Shape.h"
#include "StringGridAccessible.h"
#include "TextBox.h"

namespace Accessibility {
void installFactories()
{
    QAccessible::installFactory(StringGridAccessible::factory);
    QAccessible::installFactory(CaptionButton::accessibleFactory);
    QAccessible::installFactory(Shape::accessibleFactory);
    QAccessible::installFactory(TextBox::accessibleFactory);
}
} // namespace Accessibility
