/*
 * Adds the same four lines to a sorted and a plain list box and compares the order in which each
 * keeps them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"

namespace tavelin {
namespace {

TEST(list_box, a_sorted_list_inserts_in_text_order_and_a_plain_one_appends) {
    ui::list_box sorted;
    sorted.sorted = true;
    ui::list_box plain;
    // Two lines share .52, so their last letter alone decides which comes first when sorted.
    for (const char* line : {" .52 b", " .91 a", " .07 c", " .52 a"}) {
        sorted.add_item(line);
        plain.add_item(line);
    }
    EXPECT_EQ(sorted.items, (std::vector<std::string>{" .07 c", " .52 a", " .52 b", " .91 a"}));
    EXPECT_EQ(plain.items, (std::vector<std::string>{" .52 b", " .91 a", " .07 c", " .52 a"}));
}

}  // namespace
}  // namespace tavelin
