// A small strict reader of the one JSON shape the sets' description has: a flat object whose values are
// strings and integers. It takes what QJsonDocument writes (any spacing, "\uXXXX" escapes, UTF-8 text)
// and refuses everything else, so a description from another computer never reaches further.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace krossword {

// A member's value: text in UTF-8, or an integer.
using FlatJsonValue = std::variant<std::string, long long>;
using FlatJsonObject = std::map<std::string, FlatJsonValue, std::less<>>;

// The object the bytes hold, or nothing where they are not one object of string and integer members with
// distinct names (a nested value, true, false, null, a fraction, bytes that are not UTF-8, anything after
// the closing brace). Integers beyond 15 digits are refused too.
std::optional<FlatJsonObject> readFlatJsonObject(std::string_view json);

// A character added to UTF-8 text.
void appendUtf8(std::string& text, char32_t code);

} // namespace krossword
