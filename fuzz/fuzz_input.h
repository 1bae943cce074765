// The fuzzers' reading of their input: bytes for codes, then UTF-16 units for text.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

namespace verbatelle::fuzzing {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // Past the end it returns 0 and stays put, so a short input reads as trailing zeros.
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  int Code() {
    const std::uint8_t selector = Byte();
    // For example, 0x1E (30) gives 30 % 28 - 2 = 0. 0xFE and 0xFF fall through and read four more
    // bytes, low byte first.
    if (selector < 0xFC) return selector % 28 - 2;
    if (selector == 0xFC) return INT_MIN;
    if (selector == 0xFD) return INT_MAX;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<int>(value);
  }

  std::u16string Units(std::size_t count) {
    std::u16string text;
    // Stops when fewer than two bytes remain, so an odd last byte is dropped.
    for (; count > 0 && at_ + 1 < size_; --count, at_ += 2)
      text += static_cast<char16_t>(data_[at_] | data_[at_ + 1] << 8);
    return text;
  }

  // size_ bytes can never hold size_ units, so this reads to the end.
  std::u16string Rest() { return Units(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace verbatelle::fuzzing
