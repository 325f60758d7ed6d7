// Reading the readable sources of the game's binary files: numbers that must fit the width the
// file stores them in, flags written as true/false or -1/0, and texts converted to the game's
// code page.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace datakit {

using nlohmann::json;

// A whole number of the field, default when it is missing; throws when it does not fit [lo, hi].
int64_t WholeField(const json& object, const char* key, int64_t fallback, int64_t lo, int64_t hi);
int16_t I16Field(const json& object, const char* key, int16_t fallback = 0);
uint8_t U8Field(const json& object, const char* key, uint8_t fallback = 0);
int32_t I32Field(const json& object, const char* key, int32_t fallback = 0);
float F32Field(const json& object, const char* key, float fallback = 0);
// true -> -1, false -> 0; a number is taken as it stands.
int16_t FlagField(const json& object, const char* key, int16_t fallback = 0);
// A UTF-8 text of the source in the game's single-byte code page.
std::string TextField(const json& object, const char* key, const std::string& fallback = "");
std::string GameText(const std::string& utf8);

// A whole number element of an array.
int16_t I16At(const json& array, size_t index);

}  // namespace datakit
