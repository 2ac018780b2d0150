// Qt's own texts in Uzbek, from the catalogue compiled into the program.
#include "QtUzbek.h"

#include <QCoreApplication>
#include <QTranslator>

namespace QtUzbek {

bool install()
{
    // One translator for the program's life: the application keeps only a pointer to it.
    static QTranslator translator;
    return translator.load(QString::fromLatin1(CataloguePath)) && QCoreApplication::installTranslator(&translator);
}

} // namespace QtUzbek
