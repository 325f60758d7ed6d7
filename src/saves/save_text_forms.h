// The text forms of a saved game: plain codes and three maskings with a fresh random key per
// character. The masking only hides the texts from a casual look; reading needs no key.
#pragma once

#include <string>

#include "core/binary_io.h"

// Byte count, then one Integer code per character.
void WritePlainCodeText(BinaryWriter& out, const std::string& text);
std::string ReadPlainCodeText(BinaryReader& in);

// Byte count, then per character a Byte key 0 to 99 and the Integer code + key.
void WriteByteKeyedText(BinaryWriter& out, const std::string& text);
std::string ReadByteKeyedText(BinaryReader& in);

// Byte count, then per character a Byte key 0 to 99 and the Integer code - key.
void WriteNegByteKeyedText(BinaryWriter& out, const std::string& text);
std::string ReadNegByteKeyedText(BinaryReader& in);

// Integer count, then per character an Integer key -1000 to 999 and the Integer code - key.
void WriteWideKeyedText(BinaryWriter& out, const std::string& text);
std::string ReadWideKeyedText(BinaryReader& in);

// Integer count, then the characters as bytes.
void WriteCountedString(BinaryWriter& out, const std::string& text);
std::string ReadCountedString(BinaryReader& in);
