/*
 * Moves through a record with bounds checks when reading, and builds one up by appending when
 * writing.
 */
#include "common/bytes.h"

#include "common/text.h"

namespace zarpo {

std::string_view ByteReader::Bytes(std::size_t size) {
  // Subtracting cannot wrap, as position_ never passes the end; adding a huge size to position_
  // could.
  if (size > bytes_.size() - position_) ok_ = false;
  if (!ok_) return {};
  position_ += size;
  return bytes_.substr(position_ - size, size);
}

std::string ByteReader::Text(std::size_t size) { return std::string(UpTo(Bytes(size), '\0')); }

ByteReader& ByteReader::At(std::size_t offset) {
  // The end itself is a valid offset; only reading from there fails.
  if (offset > bytes_.size()) ok_ = false;
  if (ok_) position_ = offset;
  return *this;
}

ByteWriter& ByteWriter::Bytes(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, std::size_t size, char fill) {
  std::string field(text);
  field.resize(size, fill);
  return Bytes(field);
}

ByteWriter& ByteWriter::PadTo(std::size_t offset) {
  // Bytes already written beyond the offset are kept.
  if (offset > bytes_.size()) bytes_.resize(offset);
  return *this;
}

}  // namespace zarpo
