// Qt's own texts in Uzbek (Latin): the print and page setup dialogs, the file and folder dialogs, the message
// boxes' buttons and the text fields' context menus. The programs' own texts are Uzbek already.
#pragma once

namespace QtUzbek {

// The compiled catalogue's resource path.
inline constexpr char CataloguePath[] = ":/translations/qtbase_uz.qm";

// Installs the catalogue on the running application, for every Qt widget made after it. False if the
// catalogue could not be read, in which case Qt's dialogs stay in English.
bool install();

} // namespace QtUzbek
