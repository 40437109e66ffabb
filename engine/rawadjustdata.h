#pragma once
// The RAW adjustment value block: 77 slots of 4 bytes, copied, compared and handed
// on as a whole. Float slots hold relative values 0..1; the two flag slots (67 and
// 76) hold 0 or 1 as 32-bit integers.

#include <cstdint>
#include <cstring>

struct MP_RAWADJUST_DATA
{
    enum { SlotCount = 77, FlagSlot0 = 67, FlagSlot1 = 76 };
    union Slot
    {
        float f;
        int32_t i;
    };
    Slot slot[SlotCount];

    MP_RAWADJUST_DATA() { std::memset(slot, 0, sizeof(slot)); }
    bool operator==(const MP_RAWADJUST_DATA& other) const { return std::memcmp(slot, other.slot, sizeof(slot)) == 0; }
    bool operator!=(const MP_RAWADJUST_DATA& other) const { return !(*this == other); }
};

static_assert(sizeof(MP_RAWADJUST_DATA) == 308, "the value block is 77 slots of 4 bytes");
