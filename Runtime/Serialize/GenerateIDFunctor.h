#pragma once
// The one-operation visitor through which remapping, collecting, cloning and unused-asset
// collection see every object reference: (instance id, meta flags) -> instance id.

#include <cstdint>

#include "Runtime/Serialize/TransferOptions.h"

class GenerateIDFunctor
{
public:
    virtual int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags) = 0;
    virtual ~GenerateIDFunctor() = default;
};
