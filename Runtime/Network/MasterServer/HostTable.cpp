/*
 * Turns the row update, table query and query reply messages into bytes and back. The Write
 * functions fill a Writer, whose buffer opens with the message number, while the Read functions
 * run a Reader over the bytes after that number. Both sides handle the fields in the same order,
 * so a change on one side needs the same change on the other. Reading stops at the first field
 * that does not fit and reports false, and the output arguments may then be partly filled.
 */
#include "Runtime/Network/MasterServer/HostTable.h"

#include <cstring>

namespace
{
class Writer
{
public:
    explicit Writer(uint8_t message) { m_Bytes.push_back(message); }
    void U8(uint8_t v) { m_Bytes.push_back(v); }
    // The high byte goes first, so 258 is sent as 01 02; U32 and U64 build on this and keep the
    // same order.
    void U16(uint16_t v) { U8(uint8_t(v >> 8)); U8(uint8_t(v)); }
    void U32(uint32_t v) { U16(uint16_t(v >> 16)); U16(uint16_t(v)); }
    void U64(uint64_t v) { U32(uint32_t(v >> 32)); U32(uint32_t(v)); }
    void Bytes(const void* data, size_t size)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        m_Bytes.insert(m_Bytes.end(), p, p + size);
    }
    // The length byte keeps just the low 8 bits of the size while all the bytes are written, so s
    // must not exceed 255 bytes, or a reader would lose its place.
    void String8(const std::string& s) { U8(uint8_t(s.size())); Bytes(s.data(), s.size()); }
    void String16(const std::string& s) { U16(uint16_t(s.size())); Bytes(s.data(), s.size()); }
    void Value(const TableCell& cell)
    {
        if (cell.type == kTableCellNumeric)
        {
            // The double travels as its bit pattern, so 1.0 becomes the bytes 3F F0 and six zeros.
            uint64_t bits;
            std::memcpy(&bits, &cell.number, sizeof(bits));
            U64(bits);
        }
        else if (cell.type == kTableCellText)
        {
            U32(uint32_t(cell.text.size()));
            Bytes(cell.text.data(), cell.text.size());
        }
        else
        {
            U32(uint32_t(cell.bytes.size()));
            Bytes(cell.bytes.data(), cell.bytes.size());
        }
    }
    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<uint8_t> m_Bytes;
};

// Cursor over borrowed bytes, which must outlive it. Each read checks Left first, so m_Position
// never passes m_Size and the subtraction in Left cannot wrap. A failed read of a wider number may
// already have consumed its first half, so callers give up at the first false.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    size_t Left() const { return m_Size - m_Position; }
    bool U8(uint8_t& v) { return Take(&v, 1); }
    bool U16(uint16_t& v)
    {
        uint8_t b[2];
        if (!Take(b, 2))
            return false;
        v = uint16_t(b[0] << 8 | b[1]);
        return true;
    }
    bool U32(uint32_t& v)
    {
        uint16_t hi, lo;
        if (!U16(hi) || !U16(lo))
            return false;
        v = uint32_t(hi) << 16 | lo;
        return true;
    }
    bool U64(uint64_t& v)
    {
        uint32_t hi, lo;
        if (!U32(hi) || !U32(lo))
            return false;
        v = uint64_t(hi) << 32 | lo;
        return true;
    }
    bool Text(size_t length, std::string& out)
    {
        if (length > Left())
            return false;
        out.assign(reinterpret_cast<const char*>(m_Data + m_Position), length);
        m_Position += length;
        return true;
    }
    bool String8(std::string& out)
    {
        uint8_t length;
        return U8(length) && Text(length, out);
    }
    bool String16(std::string& out)
    {
        uint16_t length;
        return U16(length) && Text(length, out);
    }
    // cell.type must be set before the call, because it decides how the bytes are decoded.
    bool Value(TableCell& cell)
    {
        if (cell.type == kTableCellNumeric)
        {
            uint64_t bits;
            if (!U64(bits))
                return false;
            double number;
            std::memcpy(&number, &bits, sizeof(number));
            cell.SetNumber(number);
            return true;
        }
        // Text and binary values share one layout and are read as a counted string, so zero bytes
        // inside a value survive.
        uint32_t length;
        std::string value;
        if (!U32(length) || !Text(length, value))
            return false;
        if (cell.type == kTableCellText)
            cell.SetText(value);
        else
            cell.SetBytes(reinterpret_cast<const uint8_t*>(value.data()), value.size());
        return true;
    }
    bool Type(TableCellType& type)
    {
        uint8_t value;
        if (!U8(value) || value > kTableCellBinary)
            return false;
        type = TableCellType(value);
        return true;
    }

private:
    bool Take(uint8_t* out, size_t count)
    {
        if (count > Left())
            return false;
        std::memcpy(out, m_Data + m_Position, count);
        m_Position += count;
        return true;
    }

    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Position = 0;
};

void WriteRequestStart(Writer& writer, const HostTableHeader& header, const std::string& table, const std::string& password)
{
    writer.Bytes(header.bytes, sizeof(header.bytes));
    writer.String16(table);
    writer.String16(password);
}
}

std::vector<uint8_t> WriteRowUpdate(const HostTableHeader& header, const std::string& table, const std::string& password,
                                    uint8_t updateMode, bool hasRowID, uint32_t rowID,
                                    const TableCell* cells, size_t cellCount)
{
    Writer writer(kHostTableRowUpdate);
    WriteRequestStart(writer, header, table, password);
    writer.U8(updateMode);
    writer.U8(hasRowID ? 1 : 0);
    if (hasRowID)
        writer.U32(rowID);
    writer.U16(uint16_t(cellCount));
    for (size_t i = 0; i < cellCount; ++i)
    {
        // A longer name is cut to 64 bytes, which also keeps it within the limit of String8.
        writer.String8(cells[i].columnName.substr(0, TableCell::kMaxColumnName));
        writer.U8(cells[i].type);
        // An update has no presence byte, so an empty cell is still sent with its stored value, by
        // default 0 or a zero length.
        writer.Value(cells[i]);
    }
    return writer.Take();
}

// A table named "Pong" without a password gives 18 bytes: 1 for the message number, 3 for the
// header, 6 for the table, 2 for the password length and 6 for the counts.
std::vector<uint8_t> WriteTableQuery(const HostTableHeader& header, const std::string& table, const std::string& password)
{
    Writer writer(kHostTableQuery);
    WriteRequestStart(writer, header, table, password);
    writer.U16(0);
    writer.U16(0);
    writer.U16(0);
    return writer.Take();
}

std::vector<uint8_t> WriteQueryReply(const HostTable& table)
{
    Writer writer(kHostTableQueryReply);
    writer.U16(uint16_t(table.columns.size()));
    for (const TableCell& column : table.columns)
    {
        writer.String8(column.columnName);
        writer.U8(column.type);
    }
    writer.U32(uint32_t(table.rows.size()));
    for (const HostTableRow& row : table.rows)
    {
        writer.U32(row.rowID);
        for (size_t c = 0; c < table.columns.size(); ++c)
        {
            // A row may hold fewer cells than there are columns; the missing ones count as empty
            // and take a single zero byte.
            const bool present = c < row.cells.size() && !row.cells[c].isEmpty;
            writer.U8(present ? 1 : 0);
            if (present)
            {
                TableCell cell = row.cells[c];
                // The reader decodes each value by its column's type, so the copy is written with
                // that type even if the cell carries another.
                cell.type = table.columns[c].type;
                writer.Value(cell);
            }
        }
    }
    return writer.Take();
}

bool ReadRowUpdate(const uint8_t* data, size_t size, std::string& table, bool& hasRowID, uint32_t& rowID,
                   std::vector<TableCell>& cells)
{
    Reader reader(data, size);
    uint8_t header[3], updateMode, hasID;
    std::string password;
    // The short-circuit chain fixes the field order. The password and the update mode are read to
    // step over them and are not handed to the caller.
    if (!reader.U8(header[0]) || !reader.U8(header[1]) || !reader.U8(header[2]) || !reader.String16(table) ||
        !reader.String16(password) || !reader.U8(updateMode) || !reader.U8(hasID))
        return false;
    hasRowID = hasID != 0;
    rowID = 0;
    uint16_t count;
    if ((hasRowID && !reader.U32(rowID)) || !reader.U16(count))
        return false;
    cells.assign(count, TableCell());
    for (TableCell& cell : cells)
        if (!reader.String8(cell.columnName) || !reader.Type(cell.type) || !reader.Value(cell))
            return false;
    // Bytes left over after the last cell make the message malformed.
    return reader.Left() == 0;
}

bool ReadQueryReply(const uint8_t* data, size_t size, HostTable& table)
{
    Reader reader(data, size);
    table = HostTable();
    uint16_t columnCount;
    if (!reader.U16(columnCount))
        return false;
    table.columns.resize(columnCount);
    for (TableCell& column : table.columns)
        if (!reader.String8(column.columnName) || !reader.Type(column.type))
            return false;
    uint32_t rowCount;
    if (!reader.U32(rowCount))
        return false;
    // Each row takes at least its id and one presence byte per column: bound the count by the data.
    if (rowCount > reader.Left() / (4 + size_t(columnCount)))
        return false;
    // With 8 columns and 30 bytes left the limit is 30 / 12 = 2 rows, so a claimed 3 never reaches
    // this allocation. Without columns the divisor is still 4.
    table.rows.resize(rowCount);
    for (HostTableRow& row : table.rows)
    {
        if (!reader.U32(row.rowID))
            return false;
        // Copying the columns gives each cell the type that Value needs, and leaves isEmpty true
        // where no value follows.
        row.cells = table.columns;
        for (TableCell& cell : row.cells)
        {
            uint8_t present;
            if (!reader.U8(present) || present > 1 || (present == 1 && !reader.Value(cell)))
                return false;
        }
    }
    return reader.Left() == 0;
}
