#pragma once
// One of the game's text tables as the client's table assets are built from it: a tab-separated
// line of column names, a line of types (int, float, text), then one row per line; an empty cell
// is null, a row may end early, the first column is the int id. Cells are read by column name.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gameserver
{

// A time cell "yyyy-MM-dd hh:mm:ss" in UTC as seconds since 1970; false for any other text.
bool ParseTimeCell(const std::string& text, int64_t& seconds);

// A row's time window: its start and end cells as written and as seconds since 1970.
struct TimeWindow
{
    std::string start;
    std::string end;
    int64_t startSeconds = 0;
    int64_t endSeconds = 0;
};

class TextTable
{
public:
    // The error names the file, line and column of the first fault.
    bool Load(const std::string& path, std::string& error);

    bool HasColumn(const std::string& name) const { return m_Columns.count(name) != 0; }
    // False, the error naming the table (by its name) and the first missing column, unless it has all.
    bool RequireColumns(const std::string& name, const std::vector<std::string>& columns, std::string& error) const;
    // Row ids in file order.
    const std::vector<int32_t>& Ids() const { return m_Ids; }
    bool HasRow(int32_t id) const { return m_Rows.count(id) != 0; }

    // The cell, or the fallback when the row, the column or the cell is missing.
    int32_t Int(int32_t id, const std::string& column, int32_t fallback = 0) const;
    std::string Text(int32_t id, const std::string& column) const;
    // The row's "start" and "end" cells; false, the error beginning with what names the row, unless
    // they are a start and a later end.
    bool ReadTimeWindow(int32_t id, const std::string& what, TimeWindow& window, std::string& error) const;

private:
    const std::string* Cell(int32_t id, const std::string& column) const;

    std::map<std::string, size_t> m_Columns;
    std::vector<std::string> m_Types;
    std::map<int32_t, std::vector<std::string>> m_Rows;
    std::vector<int32_t> m_Ids;
};

} // namespace gameserver
