/*
 * Replays each row of the golden table through the calculator: the row's separator is put in
 * force, its caption and escaped operands are decoded, and the outcome line must equal the
 * recorded one, be it answer or failure.
 */
#include "calc/decimal_separator.h"
#include "golden_table.h"
#include "tools/escapes.h"
#include "tools/evaluation.h"

#include <gtest/gtest.h>

namespace {

TEST(GoldenTableTest, EveryRowShowsItsAnswer)
{
    for (const GoldenRow& row : readGoldenTable()) {
        SCOPED_TRACE("edge_cases.tsv line " + std::to_string(row.line));
        calc::setCurrentDecimalSeparator(calc::DecimalSeparator(row.separator));
        const auto operation = tools::operationOf(row.caption);
        const auto first = tools::unescape(row.first);
        const auto second = tools::unescape(row.second);
        ASSERT_TRUE(operation && first && second);
        EXPECT_EQ(tools::outcomeLine(*operation, *first, *second), row.shown);
    }
    calc::setCurrentDecimalSeparator({});
}

} // namespace
