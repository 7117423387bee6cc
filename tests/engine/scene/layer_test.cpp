/*
 * Checks how scene layers get their indices, either fixed by number or taken on the first lookup
 * of a new name, and which requests throw.
 */
#include <stdexcept>

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace {

TEST(Layers, AFixedIndexIsKeptAndTheIndicesPassedOverAreTakenFirst) {
    NameLayer(12, "Fixed");
    EXPECT_EQ(LayerNamed("Fixed"), 12);
    EXPECT_EQ(LayerName(12), "Fixed");
    NameLayer(12, "Fixed");  // Again changes nothing.
    // The first lookup gives the name an index: below the fixed 12, and above 0, which Default
    // holds.
    const int first = LayerNamed("First");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 12);
    EXPECT_EQ(LayerNamed("First"), first);
    EXPECT_TRUE(LayerName(13).empty());
    EXPECT_TRUE(LayerName(40).empty());
    EXPECT_EQ(LayerName(0), "Default");

    EXPECT_THROW(NameLayer(12, "Other"), std::logic_error);  // The index has a name.
    EXPECT_THROW(NameLayer(14, "Fixed"), std::logic_error);  // The name has an index.
    EXPECT_THROW(NameLayer(32, "Past"), std::out_of_range);
    EXPECT_THROW(LayerNamed(""), std::invalid_argument);
}

}  // namespace
