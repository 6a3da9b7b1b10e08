/*
 * Joins two boxes through a local result, so out may alias a or b.
 */
#include "Runtime/Math/AABB.h"

void MinMaxBox::Union(MinMaxBox& out, const MinMaxBox& a, const MinMaxBox& b)
{
    MinMaxBox result;
    if (!a.IsEmpty())
        result = a;
    if (!b.IsEmpty())
    {
        result.Encapsulate(b.m_Min);
        result.Encapsulate(b.m_Max);
    }
    out = result;
}
