#include "core/DataIO.h"

#include <algorithm>
#include <utility>

DataIO::DataIO(const void* bytes, uint32_t byteCount) : data(static_cast<const uint8_t*>(bytes)), size(byteCount) {}

DataIO& DataIO::operator=(DataIO&& other) noexcept {
    owned = std::move(other.owned);
    data = std::exchange(other.data, nullptr);
    size = std::exchange(other.size, 0);
    return *this;
}

uint8_t* DataIO::resize(uint32_t byteCount) {
    owned = std::make_unique<uint8_t[]>(byteCount);
    data = owned.get();
    size = byteCount;
    return owned.get();
}

void DataIO::assign(const void* bytes, uint32_t byteCount) {
    DataIO copy;
    std::copy_n(static_cast<const uint8_t*>(bytes), byteCount, copy.resize(byteCount));
    *this = std::move(copy);
}

bool DataIO::operator==(const DataIO& other) const {
    return getChars() == other.getChars();
}
