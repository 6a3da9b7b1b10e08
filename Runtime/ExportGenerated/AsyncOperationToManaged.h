#pragma once
// A managed AsyncOperation handle made without its constructor, taking over the creator's reference
// to the operation (released when the handle is collected); null, with the reference released,
// when the engine assembly lacks the class. Null for no operation.

#include "Runtime/Scripting/ScriptingTypes.h"

class AsyncOperation;

ScriptingObject* AsyncOperationToManaged(AsyncOperation* operation);
