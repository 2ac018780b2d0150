// The order of the Uzbek Latin alphabet, for lists a pupil reads (the worksheet's word bank).
#pragma once

#include <QString>

namespace krossword {

// Whether a comes before b in the alphabet's order: a b d e f g h i j k l m n o p q r s t u v x y z, then
// oʻ gʻ sh ch ng as single letters, then the sign ʼ; small and capital letters alike. The marks ʻ ʼ ‘ ’ `
// and the sets' apostrophe after o and g make oʻ and gʻ; letters outside the alphabet (c, w) follow z.
bool uzbekAlphabetLess(const QString& a, const QString& b);

} // namespace krossword
