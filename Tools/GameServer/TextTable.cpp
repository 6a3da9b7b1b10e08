/*
 * Parses a tab-separated table into text cells kept by row id, and turns them into numbers, text
 * or times when asked. Load checks the two heading lines, then row after row, and stops at the
 * first fault; what it stored up to there stays, so a table is fit for use only after Load
 * returned true. Int, Text and ReadTimeWindow read through Cell, which gives nullptr alike for a
 * missing row, a missing column and an empty cell. Callers therefore use RequireColumns first, or
 * a misspelt column would look like blank cells.
 */
#include "Tools/GameServer/TextTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace gameserver
{

namespace
{

// Gives one cell more than the line has tabs: "a", tab, tab, "b" makes three, the middle one
// empty. Even an empty line makes one cell, so index 0 may be read unchecked.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    size_t start = 0;
    while (true)
    {
        size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

bool ParseInt(const std::string& text, int32_t& value)
{
    char* end = nullptr;
    errno = 0;
    long long parsed = std::strtoll(text.c_str(), &end, 10);
    // The end pointer catches "12x", errno a number beyond 64 bits and the range test one beyond
    // 32. Empty text needs its own test, since its end is the terminator too. The value is written
    // only on success, so a caller's fallback survives.
    if (text.empty() || *end != '\0' || errno != 0 || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

std::string Unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Other backslashes stay as written, one at the end of the text included.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't'))
        {
            out += text[i + 1] == 'n' ? '\n' : '\t';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}

} // namespace

bool TextTable::RequireColumns(const std::string& name, const std::vector<std::string>& columns, std::string& error) const
{
    for (const std::string& column : columns)
        if (!HasColumn(column))
        {
            error = "the table " + name + " has no column " + column;
            return false;
        }
    return true;
}

bool ParseTimeCell(const std::string& text, int64_t& seconds)
{
    std::tm parts{};
    char rest = 0;
    // The final %c is there to fail: a character after the seconds makes seven fields instead of
    // six, and the cell is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec, &rest) != 6)
        return false;
    // A tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. timegm then
    // reads it as UTC, whatever the machine's time zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    seconds = timegm(&parts);
    return seconds >= 0;
}

bool TextTable::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file)
    {
        error = "cannot read the table " + path;
        return false;
    }
    auto where = [&](size_t line, size_t column) {
        return path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
    };
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
    {
        // A file with CRLF line ends would otherwise carry the '\r' into the last column's name,
        // type and cells.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 2)
    {
        error = where(lines.size() + 1, 1) + "a table needs a line of column names and a line of types";
        return false;
    }
    std::vector<std::string> names = SplitTabs(lines[0]);
    m_Types = SplitTabs(lines[1]);
    for (size_t c = 0; c < names.size(); ++c)
    {
        if (names[c].empty() || m_Columns.count(names[c]))
        {
            error = where(1, c + 1) + "the column name '" + names[c] + "' is empty or repeated";
            return false;
        }
        m_Columns[names[c]] = c;
    }
    if (m_Types.size() != names.size())
    {
        error = where(2, 1) + "there are " + std::to_string(names.size()) + " columns but " +
                std::to_string(m_Types.size()) + " types";
        return false;
    }
    for (size_t c = 0; c < m_Types.size(); ++c)
        if (m_Types[c] != "int" && m_Types[c] != "float" && m_Types[c] != "text")
        {
            error = where(2, c + 1) + "unknown type '" + m_Types[c] + "' (int, float or text)";
            return false;
        }
    if (m_Types[0] != "int")
    {
        error = where(2, 1) + "the id column must be of type int";
        return false;
    }
    for (size_t l = 2; l < lines.size(); ++l)
    {
        if (lines[l].empty())
            continue;
        std::vector<std::string> cells = SplitTabs(lines[l]);
        if (cells.size() > names.size())
        {
            error = where(l + 1, names.size() + 1) + "the row has more cells than the table has columns";
            return false;
        }
        for (size_t c = 0; c < cells.size(); ++c)
        {
            int32_t ignored;
            if (m_Types[c] == "int" && !cells[c].empty() && !ParseInt(cells[c], ignored))
            {
                error = where(l + 1, c + 1) + "'" + cells[c] + "' is no 32-bit integer";
                return false;
            }
            // Done after the split, so a tab written as an escape stays inside its cell.
            if (m_Types[c] == "text")
                cells[c] = Unescaped(cells[c]);
        }
        int32_t id = 0;
        // An empty int cell passes the check above as null; the id is the one cell that may not be
        // empty.
        if (!ParseInt(cells[0], id))
        {
            error = where(l + 1, 1) + "the row has no id";
            return false;
        }
        if (m_Rows.count(id))
        {
            error = where(l + 1, 1) + "the id " + std::to_string(id) + " is repeated";
            return false;
        }
        m_Rows[id] = std::move(cells);
        m_Ids.push_back(id);
    }
    return true;
}

const std::string* TextTable::Cell(int32_t id, const std::string& column) const
{
    auto row = m_Rows.find(id);
    auto index = m_Columns.find(column);
    // A row that ended early holds fewer cells than there are columns, so the index is checked
    // against the row itself.
    if (row == m_Rows.end() || index == m_Columns.end() || index->second >= row->second.size())
        return nullptr;
    const std::string& cell = row->second[index->second];
    return cell.empty() ? nullptr : &cell;
}

int32_t TextTable::Int(int32_t id, const std::string& column, int32_t fallback) const
{
    const std::string* cell = Cell(id, column);
    int32_t value = fallback;
    // A column of another type gives the fallback even when its text is digits. The at() cannot
    // throw, as Cell has already found the column.
    if (cell && m_Types[m_Columns.at(column)] == "int")
        ParseInt(*cell, value);
    return value;
}

std::string TextTable::Text(int32_t id, const std::string& column) const
{
    const std::string* cell = Cell(id, column);
    return cell ? *cell : std::string();
}

bool TextTable::ReadTimeWindow(int32_t id, const std::string& what, TimeWindow& window, std::string& error) const
{
    window.start = Text(id, "start");
    window.end = Text(id, "end");
    // The ends are compared only once both cells have parsed; an end equal to the start is
    // refused. The window's texts are overwritten even when this fails.
    if (ParseTimeCell(window.start, window.startSeconds) && ParseTimeCell(window.end, window.endSeconds) &&
        window.endSeconds > window.startSeconds)
        return true;
    error = what + " needs a start and a later end as yyyy-MM-dd hh:mm:ss";
    return false;
}

} // namespace gameserver
