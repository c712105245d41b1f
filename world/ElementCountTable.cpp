/*
 * Counts live items per capped type in a fixed array; a type without a cap is diverted before its
 * value can index it.
 */
#include "world/ElementCountTable.h"

int32_t& ElementCountTable::operator[](DotElementType type) {
    if (!contains(type)) {
        // Zeroed on every access, so an earlier write to this slot is not read back.
        scratch_ = 0;
        return scratch_;
    }
    return counts_[Index(type)];
}

int32_t ElementCountTable::Get(DotElementType type) const {
    return contains(type) ? counts_[Index(type)] : 0;
}

bool ElementCountTable::contains(DotElementType type) {
    return GameConfig::IsValid(type) && GameConfig::HasCap(type);
}

void ElementCountTable::ResetAll() {
    counts_.fill(0);
    scratch_ = 0;
}
