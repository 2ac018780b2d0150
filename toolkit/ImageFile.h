// Pictures of the program's own (glyphs, icons), read in the format their names end in.
#pragma once

#include <QImage>
#include <QString>

namespace ImageFile {
// The picture at path, read by the format its name ends in ("png", "bmp", "jpg"): left to guess, Qt asks every
// image plugin installed whether it reads the file, which loads each of them.
QImage read(const QString& path);
} // namespace ImageFile
