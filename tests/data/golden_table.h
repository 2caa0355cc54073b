#pragma once

#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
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

// The line that ends the golden table: a table without it has been cut short.
inline constexpr const char* goldenTableEnd = "# end of the golden table";

// The rows of the golden table, comments and blank lines left out. Throws std::runtime_error when
// the file cannot be read, when a row is not what a row must be (a decimal separator, a button's
// caption, two fields in calc-eval's escapes, and a number or a failure written as calc-eval
// prints them), or when the end line is missing or not last: so that a cut or damaged table stops
// every test that runs it rather than letting it pass having checked less.
inline std::vector<GoldenRow> readGoldenTable()
{
    std::ifstream file(CALC_GOLDEN_TABLE, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " CALC_GOLDEN_TABLE);
    const auto damaged = [](int line, const std::string& why) {
        return std::runtime_error("edge_cases.tsv line " + std::to_string(line) + ": " + why);
    };
    const std::regex separator("[.,]");
    const std::regex caption("\\+|--|x|/");
    const std::regex field("([^\\\\\\t\\r\\n]|\\\\[tnr\\\\]|\\\\x[0-9A-Fa-f]{2})*");
    const std::regex failure("(EConvertError|EOverflow|EZeroDivide|EInvalidOp): [^\\t\\r\\n]+\\.");
    std::vector<GoldenRow> rows;
    std::string text;
    int endLine = 0;
    for (int line = 1; std::getline(file, text); ++line) {
        if (endLine)
            throw damaged(line, "a line after the end line");
        if (text == goldenTableEnd)
            endLine = line;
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
            throw damaged(line, "needs 5 fields");
        GoldenRow row { line, fields[0], fields[1], fields[2], fields[3], fields[4] };
        if (!std::regex_match(row.separator, separator))
            throw damaged(line, "no decimal separator");
        // An answer: digits, with the row's separator and an exponent where they show.
        const std::regex number("-?[0-9]+([" + row.separator + "][0-9]+)?(E-?[0-9]+)?");
        if (!std::regex_match(row.caption, caption))
            throw damaged(line, "no button's caption");
        if (!std::regex_match(row.first, field) || !std::regex_match(row.second, field))
            throw damaged(line, "a field that calc-eval cannot read");
        if (!std::regex_match(row.shown, number) && !std::regex_match(row.shown, failure))
            throw damaged(line, "neither an answer nor a failure");
        rows.push_back(std::move(row));
    }
    if (!endLine)
        throw std::runtime_error("edge_cases.tsv has no end line: it has been cut short");
    return rows;
}
