#pragma once

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// One row of edge_cases.tsv: what is typed and clicked, and what the calculator shows.
struct GoldenRow {
    int line = 0;
    std::string separator;
    std::string caption;
    std::string first; // escaped, as calc-eval reads it
    std::string second;
    std::string shown; // escaped, as calc-eval prints it
};

// The rows of the golden table, comments and blank lines left out. Throws std::runtime_error when
// the file cannot be read, a row is malformed, or fewer rows than expected are left.
inline std::vector<GoldenRow> readGoldenTable()
{
    std::ifstream file(CALC_GOLDEN_TABLE, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " CALC_GOLDEN_TABLE);
    std::vector<GoldenRow> rows;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#')
            continue;
        std::vector<std::string> fields(1);
        for (const char c : text) {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        if (fields.size() != 5)
            throw std::runtime_error(
                "edge_cases.tsv line " + std::to_string(line) + " needs 5 fields");
        rows.push_back({ line, fields[0], fields[1], fields[2], fields[3], fields[4] });
    }
    // A table that lost its rows would let every test that runs it pass having checked nothing.
    constexpr std::size_t fewestRows = 60;
    if (rows.size() < fewestRows)
        throw std::runtime_error("edge_cases.tsv has " + std::to_string(rows.size())
            + " rows, fewer than the " + std::to_string(fewestRows) + " it should have");
    return rows;
}
