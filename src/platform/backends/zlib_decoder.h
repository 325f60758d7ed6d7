// The decoder of packed .jov files: "JOV1", the plain size (little-endian uint32), a zlib stream.
#pragma once

#include <cstdint>
#include <string>

#include "platform/devices.h"

class ZlibFileDecoder : public FileDecoder {
 public:
  // Any mode is accepted; the game only ever asks for 9.
  bool OpenDecoder(uint8_t mode) override;
  bool CloseDecoder() override;
  // Refuses, and leaves no plain file, unless the decoder is open, the magic is right, the stream
  // is one complete zlib stream with nothing after it, and it inflates to exactly the stated size,
  // which is at most kPackedFileCap. The plain file appears under its name only once it is whole;
  // when it cannot be written, WriteError names it.
  bool DecodeFile(const std::string& packedPath, const std::string& plainPath) override;

 private:
  bool open_ = false;
};
