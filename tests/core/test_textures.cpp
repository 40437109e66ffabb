// The texture table: range checks, memory figure, slot life cycle and the loader's flow.

#include "prims_support.h"

#include <cstdlib>

namespace {

// Fixture for the texture table tests. SetUp frees before it initialises, so any block a previous
// test left in the table is released before the table is reset. TearDown frees again, so no block
// outlives its test.
class TextureTable : public prims::CoreTest
{
protected:
    void SetUp() override
    {
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
    }
    void TearDown() override { MP_UI_FreeTexturesData(); }
};

// The ids here lie outside the table: 1023 is a usable slot in MemoryCountsEveryFilledSlot, so
// 1024 is the first id past the end; the negative ids include INT32_MIN. Every getter must give
// its neutral answer for them, and every setter must do nothing.
TEST_F(TextureTable, GettersAnswerOutsideTheRangeWithNeutralValues)
{
    struct Case
    {
        int id;
    } cases[] = {{1024}, {-1}, {2000}, {-5}, {INT32_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(MP_UI_GetTextureSizeX(c.id), -1) << c.id;
        EXPECT_EQ(MP_UI_GetTextureSizeY(c.id), -1) << c.id;
        EXPECT_EQ(MP_UI_GetTexturePointer(c.id), nullptr) << c.id;
        EXPECT_EQ(MP_UI_GetTextureNeeded(c.id), 0) << c.id;
        EXPECT_EQ(MP_UI_GetTextureTyp(c.id), -1) << c.id;
        EXPECT_EQ(MP_UI_GetTextureItemsize(c.id), -1) << c.id;
        // These writes must not reach any real slot. The loop below checks all MP_MAX_TEXTURES
        // slots, so an id that wrapped or indexed from the wrong end would be caught.
        MP_UI_SetTextureNeeded(c.id, 1);
        MP_UI_AllocTextureData(c.id, 4, 4, 6, 1);
        MP_UI_SetTextureData(c.id, 4, 4, nullptr, 6);
    }
    for (int id = 0; id < MP_MAX_TEXTURES; ++id) {
        ASSERT_EQ(MP_UI_GetTextureNeeded(id), 0) << id;
        ASSERT_EQ(MP_UI_GetTexturePointer(id), nullptr) << id;
    }
    // No allocation succeeded, so the memory figure must still be exactly zero.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(TextureTable, InitEmptiesEverySlot)
{
    // Marking a slot as needed allocates nothing: both sizes stay -1 and the memory figure stays
    // 0. Only a second init clears the flag.
    MP_UI_SetTextureNeeded(3, 1);
    for (int id = 0; id < MP_MAX_TEXTURES; ++id) {
        ASSERT_EQ(MP_UI_GetTextureSizeX(id), -1);
        ASSERT_EQ(MP_UI_GetTextureSizeY(id), -1);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    MP_UI_InitTexturesData();
    EXPECT_EQ(MP_UI_GetTextureNeeded(3), 0);
}

TEST_F(TextureTable, MemoryCountsEveryFilledSlot)
{
    // The memory figure is width times height times item size, summed over filled slots, and the
    // kind (the last argument) does not enter it: 993 * 993 * 6 = 5916294. Slot 1023 then adds 10
    // * 5 * 3 = 150.
    MP_UI_AllocTextureData(7, 993, 993, 6, 2);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 5916294.0);
    MP_UI_AllocTextureData(1023, 10, 5, 3, 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 5916294.0 + 150.0);
}

TEST_F(TextureTable, AllocatingTwiceKeepsOnlyTheSecondBlock)
{
    // The second allocation replaces the first one in the same slot. The memory figure therefore
    // counts only 8 * 4 * 6 = 192 bytes, not that plus 100 * 50 * 6.
    MP_UI_AllocTextureData(0, 100, 50, 6, 1);
    MP_UI_AllocTextureData(0, 8, 4, 6, 3);
    EXPECT_NE(MP_UI_GetTexturePointer(0), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(0), 8);
    EXPECT_EQ(MP_UI_GetTextureSizeY(0), 4);
    EXPECT_EQ(MP_UI_GetTextureTyp(0), 3);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 8.0 * 4.0 * 6.0);
}

TEST_F(TextureTable, FreeingASlotResetsItsLayoutButFreeingAllKeepsIt)
{
    MP_UI_SetTextureNeeded(5, 1);
    MP_UI_AllocTextureData(5, 4, 4, 6, 2);
    // Freeing one slot resets its kind to -1 and its item size to 0. Freeing the whole table below
    // clears only pointers and sizes; kind, item size and needed flags survive.
    MP_UI_FreeTextureData(5);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), -1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 0);
    MP_UI_FreeTextureData(5); // an empty slot stays as it is
    EXPECT_EQ(MP_UI_GetTextureTyp(5), -1);

    MP_UI_AllocTextureData(6, 4, 4, 6, 2);
    MP_UI_FreeTexturesData();
    EXPECT_EQ(MP_UI_GetTexturePointer(6), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(6), -1);
    EXPECT_EQ(MP_UI_GetTextureSizeY(6), -1);
    EXPECT_EQ(MP_UI_GetTextureTyp(6), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(6), 6);
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(TextureTable, FailedAllocationLeavesTheSlotEmpty)
{
    // A zero width, and below a negative height, must leave the slot with no block and its sizes
    // at -1.
    MP_UI_AllocTextureData(9, 0, 10, 6, 1);
    EXPECT_EQ(MP_UI_GetTexturePointer(9), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(9), -1);
    MP_UI_AllocTextureData(9, 10, -3, 6, 1);
    EXPECT_EQ(MP_UI_GetTexturePointer(9), nullptr);
}

// The loader's flow for an 8-bit texture: allocate RGB48, fill, convert into a
// block of 3 bytes per texel, free the old block and hand the new one over.
TEST_F(TextureTable, LoaderReplacesASlotWithAnEightBitBlockKeepingItsKind)
{
    const int id = 42, w = 3, h = 2;
    MP_UI_SetTextureNeeded(id, 1);
    ASSERT_NE(MP_UI_GetTextureNeeded(id), 0);
    MP_UI_AllocTextureData(id, w, h, 6, 2);
    auto* texels = static_cast<uint16_t*>(MP_UI_GetTexturePointer(id));
    ASSERT_NE(texels, nullptr);
    // Each value is i * 1000 + 255, so the high byte changes from texel to texel. For example, i =
    // 1 gives 1255, which keeps 4 after the shift below.
    for (int i = 0; i < w * h * 3; ++i)
        texels[i] = uint16_t(i * 1000 + 255);
    auto* block = static_cast<uint8_t*>(malloc(size_t(w) * h * 3));
    for (int i = 0; i < w * h * 3; ++i)
        block[i] = uint8_t(texels[i] >> 8);
    // The old block is freed here, by the caller, before the new one is handed over.
    // SetTextureData then stores the new pointer and item size 3 but keeps kind 2. The memory
    // figure becomes 3 * 2 * 3 = 18.
    free(texels);
    MP_UI_SetTextureData(id, w, h, block, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(id), block);
    EXPECT_EQ(MP_UI_GetTextureTyp(id), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(id), 3);
    EXPECT_EQ(MP_UI_GetTextureMemory(), double(w * h * 3));
}

// A new block takes the slot with all its facts and the earlier block goes; an id
// outside the table takes nothing (the caller keeps its block), and a null block
// leaves the slot empty.
TEST_F(TextureTable, ReplacingASlotHandsOverTheNewBlockWithItsFacts)
{
    MP_UI_AllocTextureData(7, 4, 4, 6, 0);
    auto* block = static_cast<uint8_t*>(malloc(5 * 2 * 3));
    // ReplaceTextureData sets pointer, sizes, item size and kind in one call. The memory figure
    // then counts only the new block: 5 * 2 * 3 = 30.
    MP_UI_ReplaceTextureData(7, 5, 2, block, 3, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), block);
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), 5);
    EXPECT_EQ(MP_UI_GetTextureSizeY(7), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(7), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(7), 3);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 30.0);

    auto* outside = static_cast<uint8_t*>(malloc(6));
    // Neither out-of-range id takes the block, so the memory figure stays 30 and the test must
    // free the block itself.
    MP_UI_ReplaceTextureData(1024, 1, 1, outside, 6, 0);
    MP_UI_ReplaceTextureData(-1, 1, 1, outside, 6, 0);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 30.0);
    free(outside);

    // A null block leaves slot 7 empty, with its sizes back at -1.
    MP_UI_ReplaceTextureData(7, 5, 2, nullptr, 3, 1);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), -1);
}

} // namespace
