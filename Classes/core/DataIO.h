#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

/// The bytes of a binary user file: a buffer of its own, or a borrowed view of the caller's.
class DataIO {
public:
    DataIO() = default;
    /// Borrows the bytes, which must outlive this object. Nothing here writes to them.
    DataIO(const void* bytes, uint32_t byteCount);
    DataIO(DataIO&& other) noexcept { *this = std::move(other); }
    DataIO& operator=(DataIO&& other) noexcept;

    void clear() { *this = DataIO(); }
    /// Drops the contents and returns `byteCount` fresh bytes of its own to fill.
    uint8_t* resize(uint32_t byteCount);
    /// Takes a copy of the bytes.
    void assign(const void* bytes, uint32_t byteCount);

    const uint8_t* getData() const { return data; }
    uint32_t getSize() const { return size; }
    std::span<const uint8_t> getBytes() const { return {data, size}; }
    std::string_view getChars() const { return {reinterpret_cast<const char*>(data), size}; }
    bool isBorrowed() const { return owned == nullptr; }

    bool operator==(const DataIO& other) const;

private:
    std::unique_ptr<uint8_t[]> owned;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};
