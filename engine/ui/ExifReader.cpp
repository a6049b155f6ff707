/*
 * Pulls the orientation out of an in-memory JPEG through libexif, clearing the old result first so
 * that a reused reader never reports the previous file's values.
 */
#include "engine/ui/ExifReader.h"

#include <libexif/exif-data.h>

#include "engine/core/Log.h"

namespace engine {

bool ExifReader::ReadJpeg(std::span<const uint8_t> bytes, const std::string& name) {
  mOrientation = kUndefinedOrientation;
  mHasExif = false;
  if (bytes.empty() || bytes.size() > 0x7fffffffu) {
    Log::Warning("ExifReader: " + name + " is empty");
    return false;
  }
  ExifData* data = exif_data_new_from_data(bytes.data(), static_cast<unsigned int>(bytes.size()));
  if (data == nullptr) {
    Log::Warning("ExifReader: no EXIF block in " + name);
    return false;
  }
  // A file without a block still gives an (empty) data set.
  for (int i = 0; i < EXIF_IFD_COUNT; ++i)
    if (data->ifd[i] != nullptr && data->ifd[i]->count > 0) mHasExif = true;
  if (!mHasExif) {
    Log::Warning("ExifReader: no EXIF block in " + name);
    exif_data_unref(data);
    return false;
  }
  // A missing, wrongly typed or out-of-range tag is no failure: the call still returns true and
  // the orientation stays 9.
  if (ExifEntry* entry = exif_data_get_entry(data, EXIF_TAG_ORIENTATION)) {
    if (entry->format == EXIF_FORMAT_SHORT && entry->components >= 1) {
      // The number is stored in the file's own byte order.
      const int value = exif_get_short(entry->data, exif_data_get_byte_order(data));
      if (value >= 1 && value <= 8) mOrientation = value;
    }
  }
  exif_data_unref(data);
  return true;
}

}  // namespace engine
