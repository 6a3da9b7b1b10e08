#include "Runtime/Serialize/DataFolderPath.h"

#include "Runtime/Utilities/PathUtilities.h"

bool IsPathConfinedToDataFolder(const std::string& path)
{
    if (IsAbsolutePath(path))
        return false;
    int depth = 0;
    size_t begin = 0;
    while (begin <= path.size())
    {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        size_t length = end - begin;
        if (length == 2 && path.compare(begin, 2, "..") == 0)
        {
            if (--depth < 0)
                return false;
        }
        else if (length > 0 && !(length == 1 && path[begin] == '.'))
            ++depth;
        begin = end + 1;
    }
    return true;
}
