/*
 * Puts one filled item into a sequence: append for lists and maps, a bounds-checked write in place
 * for arrays.
 */
#include "platform/serial/Shape.h"

#include "platform/serial/Serial.h"

namespace torvek::serial {

void SequenceShape::Put(void* sequence, std::size_t index, Fill fill) const {
    if (kind != Kind::Array) return append(sequence, fill);
    if (index >= size(sequence)) throw FormatError("An array has more items than its field can hold");
    fill(Item(sequence, index));
}

}  // namespace torvek::serial
