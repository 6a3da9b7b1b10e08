/*
 * Brings an input's value into the form its type allows. ClampValue picks one of two paths: an
 * enumeration with items is checked against the item list, and other inputs are handled component
 * by component as the internal type dictates.
 */
#include "Runtime/Graphics/ProceduralMaterial/SubstanceInput.h"

#include <climits>

namespace
{
int ComponentsOfKind(int internalType)
{
    // Indexed by internal type. Zero, also returned for a type outside the table, makes the loop
    // in ClampValue do nothing, and no entry exceeds the four scalars of a value.
    static const int kComponents[11] = {1, 2, 3, 4, 1, 0, 0, 0, 2, 3, 4};
    return internalType >= 0 && internalType <= 10 ? kComponents[internalType] : 0;
}

bool IsIntegerKindType(int internalType)
{
    return internalType == 4 || (internalType >= 8 && internalType <= 10);
}

// Truncation toward zero, saturated to the int range (NaN gives 0), so that values from data
// cannot overflow the conversion.
int TruncateToInt(float value)
{
    // Only NaN differs from itself.
    if (!(value == value))
        return 0;
    // This is the largest float below 2^31; the next one up no longer fits an int.
    if (value >= 2147483520.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

}

int SubstanceInput::ComponentCount() const
{
    return ComponentsOfKind(internalType);
}

bool SubstanceInput::IsIntegerKind() const
{
    return IsIntegerKindType(internalType);
}

void SubstanceInput::ClampValue(const SubstanceInput& input, SubstanceValue& value)
{
    if (input.type == kSubstanceInputTypeEnum && !input.enumValues.empty())
    {
        const int wanted = TruncateToInt(value.scalar[0]);
        for (const SubstanceEnumItem& item : input.enumValues)
        {
            if (item.value == wanted)
                return;
        }
        // No item matched, so the first one is the fallback.
        value.scalar[0] = float(input.enumValues[0].value);
        return;
    }
    const int components = input.ComponentCount();
    const bool integer = input.IsIntegerKind();
    const bool clamp = (input.flags & kSubstanceInputClamp) != 0;
    for (int i = 0; i < components; ++i)
    {
        float& c = value.scalar[i];
        if (integer)
        {
            int n = TruncateToInt(c + 0.5f);
            if (clamp)
            {
                // The limits are truncated too: with a maximum of 3.9, the value 5 becomes 3.
                if (n < TruncateToInt(input.minimum))
                    n = TruncateToInt(input.minimum);
                else if (n > TruncateToInt(input.maximum))
                    n = TruncateToInt(input.maximum);
            }
            c = float(n);
        }
        else if (clamp)
        {
            if (c < input.minimum)
                c = input.minimum;
            else if (c > input.maximum)
                c = input.maximum;
        }
    }
}
