// The whole palette of a screen, from the fixed desktop colours.
#include "toolkit/SystemColors.h"

namespace SystemColors {

// Builds a palette from the fixed colours in two passes: a table gives each listed role one colour
// across the colour groups, then the text roles of the disabled group are overwritten with grey.
QPalette palette()
{
    QPalette colours;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, BtnFace},          {QPalette::WindowText, WindowText},
        {QPalette::Base, Window},             {QPalette::AlternateBase, BtnFace},
        {QPalette::Text, WindowText},         {QPalette::PlaceholderText, GrayText},
        {QPalette::Button, BtnFace},          {QPalette::ButtonText, WindowText},
        {QPalette::BrightText, BevelLight},   {QPalette::Light, BevelLight},
        {QPalette::Midlight, Light3D},        {QPalette::Mid, BevelShadow},
        {QPalette::Dark, BevelShadow},        {QPalette::Shadow, DarkShadow3D},
        {QPalette::Highlight, Highlight},     {QPalette::HighlightedText, HighlightText},
        {QPalette::ToolTipBase, InfoBk},      {QPalette::ToolTipText, WindowText},
        {QPalette::Link, QColor(0, 0, 255)},  {QPalette::LinkVisited, QColor(128, 0, 128)},
    };
    // setColor without a group writes Active, Inactive and Disabled alike, so a window does not
    // change shade when it loses focus.
    for (const auto& [role, colour] : roles)
        colours.setColor(role, colour);
    // Has to come after the loop above, which would otherwise put plain black back over the
    // disabled grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, GrayText);
    return colours;
}

} // namespace SystemColors
