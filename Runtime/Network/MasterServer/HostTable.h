#pragma once
// The table messages exchanged with the master server, whose rows hold one announced host each
// (what the kit's table-database client plugin, LightweightDatabaseClient, sends and reads).
// Message numbers: 75 table query, 76 table row update, 78 query reply, 79 unknown table,
// 80 incorrect password. Multi-byte values travel in network byte order; a string is its length
// (8 bits for column names, 16 for table names and passwords, 32 for cell values) and its bytes.
//
//   76: header[3], table, password, update mode (8), has row id (8), [row id (32)], cell count (16),
//       cells: column name, type (8), value (numeric: IEEE double, 64 bits; text and binary: string)
//   75: header[3], table, password, column, filter and row-id counts (16 each, always 0 here)
//   78: column count (16), columns: name, type (8); row count (32); rows: row id (32) and for each
//       column a presence byte followed, when 1, by a value of the column's type

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum HostTableMessageID : uint8_t
{
    kHostTableQuery = 75,
    kHostTableRowUpdate = 76,
    kHostTableQueryReply = 78,
    kHostTableUnknownTable = 79,
    kHostTableIncorrectPassword = 80,
};

enum TableCellType : uint8_t
{
    kTableCellNumeric = 0,
    kTableCellText = 1,
    kTableCellBinary = 2,
};

struct TableCell
{
    static constexpr size_t kMaxColumnName = 64;

    std::string columnName;
    TableCellType type = kTableCellNumeric;
    bool isEmpty = true;
    double number = 0;
    std::string text;
    std::vector<uint8_t> bytes;

    void SetNumber(double value) { number = value; isEmpty = false; }
    void SetText(const std::string& value) { text = value; isEmpty = false; }
    void SetBytes(const uint8_t* data, size_t size) { bytes.assign(data, data + size); isEmpty = false; }
};

struct HostTableRow
{
    uint32_t rowID = 0;
    std::vector<TableCell> cells;   // one per column; isEmpty where the reply had none
};

struct HostTable
{
    std::vector<TableCell> columns;   // name and type of each column
    std::vector<HostTableRow> rows;
};

// The header sent first in every table request.
struct HostTableHeader
{
    uint8_t bytes[3] = { 2, 0, 0 };
};

std::vector<uint8_t> WriteRowUpdate(const HostTableHeader& header, const std::string& table, const std::string& password,
                                    uint8_t updateMode, bool hasRowID, uint32_t rowID,
                                    const TableCell* cells, size_t cellCount);
std::vector<uint8_t> WriteTableQuery(const HostTableHeader& header, const std::string& table, const std::string& password);
std::vector<uint8_t> WriteQueryReply(const HostTable& table);

// Readers of the bytes after the message number; false on truncated or malformed data.
bool ReadRowUpdate(const uint8_t* data, size_t size, std::string& table, bool& hasRowID, uint32_t& rowID,
                   std::vector<TableCell>& cells);
bool ReadQueryReply(const uint8_t* data, size_t size, HostTable& table);
