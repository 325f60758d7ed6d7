// Field readers for the datakit's format sources.
#include "datakit/json_fields.h"

#include <limits>
#include <stdexcept>

#include "core/byte_text.h"

namespace datakit {

// Reads typed values out of JSON objects, falling back when a key is absent and throwing when a
// present value has the wrong type. Whole numbers pass through CheckedWhole, which checks the
// range in 64 bits before the callers narrow the result.
static int64_t CheckedWhole(const json& value, const std::string& what, int64_t lo, int64_t hi) {
  // A number written as 3.0 is a float to the JSON library and is refused here too.
  if (!value.is_number_integer()) throw std::invalid_argument(what + " must be a whole number");
  const int64_t v = value.get<int64_t>();
  if (v < lo || v > hi) throw std::out_of_range(what + " does not fit its field");
  return v;
}

int64_t WholeField(const json& object, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
  // The fallback skips the range check. A key that is present but null does not count as missing:
  // it throws below.
  if (!object.contains(key)) return fallback;
  return CheckedWhole(object.at(key), key, lo, hi);
}

int16_t I16Field(const json& object, const char* key, int16_t fallback) {
  return static_cast<int16_t>(WholeField(object, key, fallback, INT16_MIN, INT16_MAX));
}

uint8_t U8Field(const json& object, const char* key, uint8_t fallback) {
  return static_cast<uint8_t>(WholeField(object, key, fallback, 0, 255));
}

int32_t I32Field(const json& object, const char* key, int32_t fallback) {
  return static_cast<int32_t>(WholeField(object, key, fallback, INT32_MIN, INT32_MAX));
}

float F32Field(const json& object, const char* key, float fallback) {
  if (!object.contains(key)) return fallback;
  const json& v = object.at(key);
  if (!v.is_number()) throw std::invalid_argument(std::string(key) + " must be a number");
  return v.get<float>();
}

int16_t FlagField(const json& object, const char* key, int16_t fallback) {
  if (!object.contains(key)) return fallback;
  const json& v = object.at(key);
  // Tested first, since CheckedWhole refuses booleans.
  if (v.is_boolean()) return v.get<bool>() ? -1 : 0;
  return static_cast<int16_t>(CheckedWhole(v, key, INT16_MIN, INT16_MAX));
}

std::string GameText(const std::string& utf8) { return Utf8ToWin1250(utf8); }

std::string TextField(const json& object, const char* key, const std::string& fallback) {
  // Returned without conversion, so a fallback must already be in the game's code page.
  if (!object.contains(key)) return fallback;
  return GameText(object.at(key).get<std::string>());
}

int16_t I16At(const json& array, size_t index) {
  return static_cast<int16_t>(
      CheckedWhole(array.at(index), "element " + std::to_string(index), INT16_MIN, INT16_MAX));
}

}  // namespace datakit
