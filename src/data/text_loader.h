#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {

// One line of a master table. It remembers where it came from, so that a field that is missing or is not a number
// stops the game with the table, row and column. Columns count from 0 here and from 1 in messages, as in an editor.
class TableRow {
public:
    TableRow(std::string table, int number, std::vector<std::string> fields);

    const std::vector<std::string>& fields() const { return fields_; }

    const std::string& text(int column) const;
    // The text with every "@" turned into a line break.
    std::string paragraph(int column) const;
    int integer(int column) const;
    double real(int column) const;

    // The field in double quotes, for a message: quotes, backslashes and what cannot be printed are escaped, and so are
    // characters that would reorder the line.
    std::string quoted(int column) const;
    [[noreturn]] void fail(int column, std::string_view problem) const;
    // The same for a record that is checked after its row is gone. Rows count from 1.
    [[noreturn]] static void fail(std::string_view table, int row, int column, std::string_view problem);

private:
    std::string table_;
    int number_;
    std::vector<std::string> fields_;
};

using TableRows = std::vector<TableRow>;

// Reads the files <assets>/CSV/<Table>.tsv and cuts them into rows. They have no header, quoting or comments.
class TextLoader {
public:
    explicit TextLoader(const std::filesystem::path& assets);

    // Stops the game when the table is missing or has fewer than `minRows` rows.
    TableRows loadCSVData(const std::string& fileName, std::string_view delim, int minRows = 0) const;

    // Every file of CSV/ cut at commas, and of TEXT/ at tabs. The master tables do not come this way.
    std::map<std::string, TableRows> csvDic;
    std::map<std::string, TableRows> textDic;

private:
    std::map<std::string, std::string> csvSource;
};

} // namespace kelp
