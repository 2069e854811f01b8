// Little-endian records, read and written. A std::string or std::string_view holds the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zarpo {

// Reads fields one after the other. Past the end every field is zero or empty, and ok() turns
// false for good, so a decoder checks once, after its last field.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  char Char() { return Read<char>(); }
  std::uint8_t U8() { return Read<std::uint8_t>(); }
  std::uint16_t U16() { return Read<std::uint16_t>(); }
  std::int16_t I16() { return Read<std::int16_t>(); }
  std::int32_t I32() { return Read<std::int32_t>(); }
  float F32() { return Read<float>(); }
  double F64() { return Read<double>(); }

  // A field of so many bytes, as it is.
  std::string_view Bytes(std::size_t size);

  // The same, up to its first NUL.
  std::string Text(std::size_t size);

  // Goes on from an offset, as in `in.At(64).I16()`.
  ByteReader& At(std::size_t offset);
  ByteReader& Skip(std::size_t size) { return At(position_ + size); }

  bool ok() const { return ok_; }

 private:
  template <typename T>
  T Read() {
    T value{};
    const std::string_view field = Bytes(sizeof value);
    if (!field.empty()) std::memcpy(&value, field.data(), sizeof value);
    return value;
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

// Decodes each whole record of a file. A partial record at the end is ignored.
template <typename Decode>
auto DecodeRecords(std::string_view bytes, std::size_t record_size, Decode decode) {
  std::vector<decltype(decode(ByteReader(bytes)))> records;
  records.reserve(bytes.size() / record_size);
  for (; bytes.size() >= record_size; bytes.remove_prefix(record_size)) {
    records.push_back(decode(ByteReader(bytes.substr(0, record_size))));
  }
  return records;
}

// Appends fields one after the other. An integer is cut to the width of its field.
class ByteWriter {
 public:
  ByteWriter& U8(int value) { return Append(static_cast<std::uint8_t>(value)); }
  ByteWriter& I16(int value) { return Append(static_cast<std::int16_t>(value)); }
  ByteWriter& I32(std::int32_t value) { return Append(value); }
  ByteWriter& F32(float value) { return Append(value); }
  ByteWriter& F64(double value) { return Append(value); }

  ByteWriter& Bytes(std::string_view bytes);

  // A text cut or filled to the size of its field.
  ByteWriter& Text(std::string_view text, std::size_t size, char fill);

  // Fills with zeros up to an offset.
  ByteWriter& PadTo(std::size_t offset);

  const std::string& bytes() const { return bytes_; }

 private:
  template <typename T>
  ByteWriter& Append(T value) {
    return Bytes({reinterpret_cast<const char*>(&value), sizeof value});
  }

  std::string bytes_;
};

}  // namespace zarpo
