// Pictures of the program's own, read without asking every image plugin.
#include "ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace ImageFile {

QImage read(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace ImageFile
