#pragma once
// Which older field names and type names are accepted in place of the current ones when data
// written by an older version of a class is read. A process-wide registry made and freed through
// the runtime start-up and clean-up list; rules hold pointers to constant strings, never copies.

#include <cstring>
#include <map>
#include <set>
#include <utility>

struct CStringLess
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

struct ClassAndFieldLess
{
    bool operator()(const std::pair<const char*, const char*>& a, const std::pair<const char*, const char*>& b) const
    {
        int byClass = std::strcmp(a.first, b.first);
        if (byClass != 0)
            return byClass < 0;
        return std::strcmp(a.second, b.second) < 0;
    }
};

class TransferNameConversions
{
public:
    // Stored type name -> a type name it may be read as; a key may map to several names.
    typedef std::multimap<const char*, const char*, CStringLess> TypeConversions;
    typedef std::set<const char*, CStringLess> OldFieldNames;
    // (class name, current field name) -> accepted old field names.
    typedef std::map<std::pair<const char*, const char*>, OldFieldNames, ClassAndFieldLess> FieldRenames;

    TypeConversions m_TypeConversions;
    FieldRenames m_FieldRenames;
};

// The registry; null before CreateTransferNameConversions and after DestroyTransferNameConversions.
TransferNameConversions* GetTransferNameConversions();
void CreateTransferNameConversions();
void DestroyTransferNameConversions();

// Duplicates are kept.
void AddTypeRenameRule(const char* storedTypeName, const char* currentTypeName);
// An old name already registered for (class, current field) is not added twice.
void AddFieldRenameRule(const char* className, const char* oldFieldName, const char* currentFieldName);

// The old names accepted for a current field; null when there are none.
const TransferNameConversions::OldFieldNames* GetAllowedOldFieldNames(const char* className, const char* currentFieldName);
// The range of current type names a stored type may be read as.
std::pair<TransferNameConversions::TypeConversions::const_iterator, TransferNameConversions::TypeConversions::const_iterator>
GetAllowedTypeConversions(const char* storedTypeName);

// The type conversions the persistent manager registers when it is constructed, in order.
void RegisterSerializedTypeNameConversions();
// The renames a class registers from its initialization callback ("Animation", "Camera",
// "MeshFilter", ...); nothing for a class without renames.
void RegisterClassFieldRenameRules(const char* className);
